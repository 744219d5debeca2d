#pragma once
// The menu's panels of the score lists, the friends and the private
// messages, built in code into the menu scene. Each returns its panel
// (hidden), a child of the menu's root.
#include "platform/object.h"

namespace social {

// The high-score panel "HSpanel": it loads the table each time it shows.
platform::SceneObject& costruisci_record(platform::SceneObject& root);
// The score panel "scorepanel": the local history and the online results,
// one shown at a time, with the clear and high-score buttons.
platform::SceneObject& costruisci_punteggi(platform::SceneObject& root,
                                           platform::SceneObject& pannello_record);

// The player search "FindFriendPanel" (the lobby's friend search and the
// main menu's messages), the friend list of the 4-seat tables
// "FindFriend_4_Panel" (rows under "Content_4p") and the saved friends
// "Lista_amici_panel" (rows under "Content_lista_amici"), opened by the
// searches' friends button and drawn over them.
struct pannelli_amici {
    platform::SceneObject& cerca;
    platform::SceneObject& cerca_4;
    platform::SceneObject& lista_amici;
};
pannelli_amici costruisci_amici(platform::SceneObject& root);

// The conversation "Message_panel" (tagged "Messages") and the composer
// "Chat_panel" (tagged "chatpanel"): both stay active and show by their
// scale, hidden (scale 0) at first.
struct pannelli_messaggi {
    platform::SceneObject& conversazione;
    platform::SceneObject& scrivi;
};
pannelli_messaggi costruisci_messaggi(platform::SceneObject& root);

// The main menu's messages button gets its unread badge and its component.
void collega_pulsante_messaggi(platform::SceneObject& pulsante);

// The phrases of these panels, in the four languages.
void registra_frasi_social();

}  // namespace social
