#pragma once
// The invitations panel and the challenge confirmation of the menu scene,
// built in code.
#include "platform/object.h"

class confirm_play_script;
class content_notification_multip_script;
class content_notification_script;

namespace lobby {

struct pannello_inviti {
    platform::SceneObject& pannello;  // "NotificationPanel", hidden
    content_notification_script& ricevuti;
    content_notification_multip_script& inviati;  // its object holds the sent rows
    platform::SceneObject& indietro;              // the back button
    platform::SceneObject& nuova_partita;         // AddMatchBtn's object
};

// The panel "NotificationPanel" as a child of the menu's root.
pannello_inviti costruisci_inviti(platform::SceneObject& root);

// The panel "confirmplay_panel" (tagged "confirmplayer", hidden) with its
// confirm_play_script; the caller sets its references to the lobby and the
// invitations panel.
confirm_play_script& costruisci_conferma(platform::SceneObject& root);

// The strip that shows a challenge's push while the menu is up; a tap on it
// opens `lobby`.
void costruisci_avviso_invito(platform::SceneObject& root, platform::SceneObject& lobby);

// The two row templates.
std::unique_ptr<platform::SceneObject> modello_invito_ricevuto();
std::unique_ptr<platform::SceneObject> modello_invito_inviato();

}  // namespace lobby
