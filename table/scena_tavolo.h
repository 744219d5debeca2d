#pragma once
// The objects of the "level1" scene that the table controller works with.
// The scene builder (level1_scene.cpp) makes them all before the controller
// and hands them over as one value; they live as long as the scene, and the
// controller with them, so no table code asks whether one is there. Each
// part builder makes one group.
#include "platform/scene.h"

namespace platform {
class AudioSource;
class Image;
class Localisation;
class Text;
}  // namespace platform

// The detached templates the table clones: the card object, the meld panel
// (clones named "panel_lista(Clone)") and the three speech bubbles.
struct modelli_tavolo {
    platform::SceneObject& cardPrefab;
    platform::SceneObject& Panel_lista;
    platform::SceneObject& fumetto_prefab;
    platform::SceneObject& fumetto_prefab_sx;
    platform::SceneObject& fumetto_prefab_dx_alto;
};

// The play area: the table background, the meld areas with their grounds,
// the four hand areas, the stock with its button and counter, the discard
// row with the pick-up button, and the two pots with the own side's pot
// marker.
struct campo_tavolo {
    platform::SceneObject& tavolo_verde;  // the parent of the meld areas' parent
    // The grounds under the two meld areas (tint, frame and the side's name),
    // kept on the areas' boxes.
    platform::SceneObject& fondo_giocate_sud_nord;
    platform::SceneObject& fondo_giocate_est_ovest;
    platform::Text& nome_giocate_sud_nord;
    platform::Text& nome_giocate_est_ovest;
    platform::SceneObject& giocate_sud_nord;
    platform::SceneObject& giocate_est_ovest;
    platform::SceneObject& carte_mano_giocatore_tavolo;
    platform::SceneObject& carte_mano_nord_tavolo;
    platform::SceneObject& carte_mano_est_tavolo;
    platform::SceneObject& carte_mano_ovest_tavolo;
    platform::SceneObject& deck_tavolo;
    platform::SceneObject& btn_deck_tavolo;
    platform::Text& numero_di_carte_mazzo;
    platform::SceneObject& carte_in_terra_tavolo;
    platform::SceneObject& btn_presa_scarti_terra;
    platform::SceneObject& pozzetto1_tavolo;
    platform::SceneObject& pozzetto2_tavolo;
    platform::SceneObject& pozzetto_preso_spia;
    platform::SceneObject& conto_mazzo;  // the stock count with its label
    // The dealer choice destroys its square when it ends.
    platform::ObjectHandle quadretto_centrale_scelta_mazziere;
};

// The seats around the table: the player panels with their pictures, names,
// card counts and score lines, the turn timer, the clock, the button bar,
// the bubble frames and the opponents' info panels.
struct giocatori_tavolo {
    platform::SceneObject& panel_giocatore;
    platform::SceneObject& panel_giocatore_nord;
    platform::SceneObject& panel_giocatore_ovest;
    platform::SceneObject& panel_giocatore_est;
    platform::Image& avatar_giocatore;
    platform::Image& avatar_nord;
    platform::Image& avatar_ovest;
    platform::Image& avatar_est;
    platform::Text& nome_avatar_nord;
    platform::Text& nome_avatar_ovest;
    platform::Text& nome_avatar_est;
    platform::Text& nr_carte_avversario;
    platform::Text& nr_carte_avversario_ovest;
    platform::Text& nr_carte_avversario_est;
    platform::Text& punti_giocatore;
    platform::Text& punti_avversario;
    platform::Text& punti_fine;
    platform::SceneObject& timer;
    platform::Text& data_centro_info;
    platform::SceneObject& abbandona_btn;
    platform::SceneObject& button_msg;
    platform::SceneObject& native_share_btn;
    platform::SceneObject& fumetto_giocatore_prefab_frame;
    platform::SceneObject& fumetto_nord_prefab_frame;
    platform::SceneObject& fumetto_ovest_prefab_frame;
    platform::SceneObject& fumetto_est_prefab_frame;
    platform::SceneObject& panel_info_player_nord;
    platform::SceneObject& panel_info_player_ovest;
    platform::SceneObject& panel_info_player_est;
    platform::Text& debug_text;
};

// The overlays: the warning strip and the warning panel, the score panel,
// the chat and the settings panel.
struct pannelli_tavolo {
    platform::Text& warning_info;
    platform::SceneObject& panel_warning;
    platform::SceneObject& faccia_triste;
    platform::SceneObject& panel_punteggio;
    platform::Text& punteggi_parziali_giocatore;
    platform::SceneObject& Button_continua_panel_punteggio;
    platform::SceneObject& button_rivincita;
    platform::SceneObject& monete_image;
    platform::SceneObject& chat_panel;
    platform::SceneObject& panelsetting;
};

// The table's sound sources.
struct suoni_tavolo {
    platform::AudioSource& audio_music;
    platform::AudioSource& sound;
    platform::AudioSource& sound2;
    platform::AudioSource& suono_rimbalzo;
    platform::AudioSource& burraco_sound;
    platform::AudioSource& voci;  // the spoken prompts
};

struct scena_tavolo : modelli_tavolo,
                      campo_tavolo,
                      giocatori_tavolo,
                      pannelli_tavolo,
                      suoni_tavolo {
    platform::Localisation& loc;  // the scene's localisation table
};
