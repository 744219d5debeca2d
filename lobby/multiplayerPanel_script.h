#pragma once
// The lobby panel (the menu's MultiPlayerPanel): the six rooms of tables
// with their lists polled from the game server every 4 s, the seated
// players' names, points and pictures (cached on the device), the room,
// target and variant choices, the ways out of the lobby, and the launch of
// an online match when the player's table fills up or a random opponent is
// found.
//
// Rooms 0 to 2 hold 2-seat tables, rooms 3 to 5 4-seat tables. The statics
// are the lobby's choices and the record of the player's seat, shared with
// the table objects, the challenge confirmation and the single-player
// launch; they live for the whole process.
//
// The scene builder sets the references before the panel is first shown;
// they name objects of the menu scene and die with it.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/listeners.h"
#include "platform/picture.h"
#include "platform/routine.h"

namespace platform {
class AudioSource;
class Button;
class Dropdown;
class SceneObject;
class Text;
}  // namespace platform

class multiplayerPanel_script : public platform::Component {
  public:
    using SceneObject = platform::SceneObject;

    // ---- The lobby's choices and the seat record (process-wide) ----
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
    // The settings-store key of the player's name.
    static constexpr const char* playerNamePrefKey = "PlayerName";

    // ---- Scene references ----
    platform::Text* inputFieldMultiPlayerP = nullptr;
    SceneObject* NamePlayerPanel = nullptr;
    SceneObject* notification_panel = nullptr;
    platform::Dropdown* myDropdown_stanze = nullptr;
    platform::Dropdown* myDropdown_stanze_4_players = nullptr;
    platform::Dropdown* myDropdown_punteggio_obbiettivo = nullptr;
    platform::Dropdown* myDropdown_variante_gioco = nullptr;
    // The templates of the table objects (detached, owned by the panel).
    std::shared_ptr<const SceneObject> tavolo_prefab;
    std::shared_ptr<const SceneObject> tavolo_prefab_4player;
    // The list's container: its children are the table objects, in order.
    SceneObject* panel_tavoli_da_gioco_content = nullptr;
    // A taken seat without a cached picture; a free seat.
    platform::PictureRef anonymous, chair;
    platform::Button* scelgo_a_caso = nullptr;
    SceneObject* search_btn_2_players = nullptr;
    SceneObject* search_btn_4_players = nullptr;
    SceneObject* Single_player_btn = nullptr;
    platform::AudioSource* ding_dong = nullptr;
    // The new-table button; a created table joins room 0, so it shows there.
    SceneObject* crea_tavolo_btn = nullptr;
    // Where the lobby shows a warning for a few seconds (a bad deck).
    platform::Text* avviso = nullptr;

    // ---- Kept at run time ----
    int stanza_in_uso = 0;
    std::optional<std::string> my_playerid;
    // The text of the last table-list reply drawn.
    std::optional<std::string> previous;
    std::optional<std::string> defaultName;
    bool in_attesa_di_giocatore_a_caso = false;

    multiplayerPanel_script() = default;
    multiplayerPanel_script(const multiplayerPanel_script&) = delete;

    static bool stanza_da_4(int stanza) { return stanza >= 3 && stanza <= 5; }
    // The player counts as seated while the record names a table.
    static bool seduto() {
        return tavolo_scelto_passw.has_value() && !tavolo_scelto_passw->empty();
    }

    // ---- Buttons and choices ----
    // "BackButton", "Singleplayer_btn" and "Continue_button" pass their own
    // object; the challenge confirmation its continue button.
    void alza_dal_tavolo_se_seduto(SceneObject& name_btn);
    // The leave of the recorded seat: 0 back, 1 single player, 2 continue,
    // 3 leave only.
    platform::Routine alza_dal_tavolo_se_seduto_cour(int mode);
    void OnMyValueChange(platform::Dropdown& dd);
    void OnMyValueChange_4players(platform::Dropdown& dd);
    void OnMyValueChange_punteggio_obbiettivo(platform::Dropdown& dd_p);
    void OnMyValueChange_variante_gioco(platform::Dropdown& dd_p);
    void attiva_pulsante_invito();
    void disattiva_pulsante_invito();

    // ---- The table list (lista_tavoli.cpp) ----
    void aggiorna_tavoli();
    platform::Routine aggiorna_tavoli_cour(int stanza);
    void aggiorna_tavoli_stanza(int stanza);
    // Draws one list reply of `stanza` (the reply's text as it came).
    void disegna_lista(int stanza, const std::string& risposta);
    void setta_prefab_size(SceneObject& tavolo);
    // The list's gaps for tables like `modello` at this screen's scale.
    void spazia_lista(const SceneObject& modello);

    // ---- Seat pictures (immagini_giocatori.cpp) ----
    void aggiorna_avatar_giocatori();
    platform::Routine aggiorna_avatar_giocatori_cour();
    platform::Routine ReadPNG_couroutine(std::string user_sql_Id);
    // Writes a downloaded picture into the cache; false when nothing was
    // written.
    bool save_picked_image(const platform::PictureRef& tex, const std::string& player_id);
    // "avatar_giocatori/<id>.png", or none for an id that names no file.
    static std::optional<std::string> file_in_cache(const std::string& id);

    // ---- The launch (lancio_partita.cpp) ----
    platform::Routine generate_deck(std::string password);
    platform::Routine generate_deck_4_players(std::string password);
    platform::Routine scarica_mazzo(std::string password_game);
    platform::Routine scarica_mazzo_4_players(std::string password_game);
    void scelgo_utente_a_caso();
    platform::Routine scelgo_utente_a_caso_cour(int del);
    void blocca_utente_a_caso();
    // The name of the table whose launch is under way, none while none is.
    const std::optional<std::string>& lancio_in_corso() const { return lancio_in_corso_; }

    // The lobby's own phrases, in the four languages (frasi_lobby.cpp).
    static void registra_frasi_lobby();

  protected:
    void on_created() override;
    void on_enabled() override;
    void on_disabled() override;
    void on_destroyed() override;

  private:
    friend struct disegno_tavolo;
    // The launch test of a drawn table (lancio_partita.cpp).
    void prova_lancio_2(SceneObject& tavolo, const std::vector<std::string>& campi);
    // False when the launch must stop the redraw (a target that is no number).
    bool prova_lancio_4(SceneObject& tavolo, const std::vector<std::string>& campi, int presi);
    platform::Routine scarica_mazzo_di(std::string password_game, int giocatori);
    platform::Routine genera_mazzo_di(std::string password, int giocatori);
    // The hand-over's deck from a reply, when it is a full deck of the
    // match's variant; otherwise the warning and false.
    bool accetta_mazzo(const std::string& risposta);
    void lancio_fallito();
    void mostra_avviso(const std::string& chiave);
    void mostra_lobby(bool si);
    // The rooms' options, named in the language in use.
    void nomina_stanze();
    // Sets the room in use and what shows with it.
    void usa_stanza(int stanza);
    // The seat's picture from the cache, read once per file written.
    platform::PictureRef foto_in_cache(const std::string& id);
    // A seat just drawn shows at once what it showed before the redraw: its
    // picture when one is already read, else the chair or the anonymous one.
    void foto_gia_nota(SceneObject& seduta, int k);

    bool gia_mostrato_ = false;
    bool scelte_attive_ = false;
    std::optional<std::string> lancio_in_corso_;
    platform::ListenerList<>::Id ascolto_avvenuta_ = 0, ascolto_rimossa_ = 0;
    std::map<std::string, platform::PictureRef> foto_lette_;
};
