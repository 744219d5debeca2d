#pragma once
// The lobby's choices for new seats and the record of where the player sits,
// shared by the lobby, its table objects, the challenge confirmation and the
// single-player launch. They are statics, so they live for the whole process
// and outlive the menu scene; a process reset puts back their start values.
#include <optional>
#include <string>

#include "platform/listeners.h"

class multiplayerPanel_script {
  public:
    // The server base path, copied from the menu manager each time the lobby
    // is shown.
    static std::string server_path;
    // The name of the table where the player sits: none, or the empty text,
    // when the player sits nowhere.
    static std::optional<std::string> tavolo_scelto_passw;
    // The player's seat at that table, 1 to 4; 0 when none.
    static int posizione_scelta_al_tavolo;
    // The target chosen for new seats: 0 none chosen, 505 or 1005.
    static int punteggio_obbiettivo;
    // The rule variant chosen for new seats: 1 classic, 2 reale; 0 until the
    // lobby is first shown in the process.
    static int variante_gioco;
    // The player took a seat; gave a seat up.
    static platform::ListenerList<> seduta_avvenuta;
    static platform::ListenerList<> seduta_rimossa;
};

class confirm_play_script {
  public:
    // The room named in a challenge's notification: 1000 until the lobby is
    // first shown after the app starts.
    static int stanza_da_gioco;
};
