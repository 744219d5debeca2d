// The opponents' info panels, shown for two seconds when their seat is tapped.
#include <string_view>

#include "platform/image.h"
#include "platform/scene.h"
#include "table/game_manager.h"
#include "table/immagini_avatar.h"

namespace {

// The seating names the badge by its picture's name ("animali/<badge>");
// the art itself is found here, when the panel is first shown.
void disegna_badge(platform::SceneObject& pannello) {
    if (pannello.child_count() < 3) return;
    auto* img = pannello.child(2)->get_component<platform::Image>();
    if (img == nullptr || img->picture == nullptr || !img->picture->blank()) return;
    constexpr std::string_view prefisso = "animali/";
    const std::string_view nome = img->picture->name;
    if (nome.substr(0, prefisso.size()) != prefisso) return;
    if (platform::PictureRef art = immagine_animale(nome.substr(prefisso.size())))
        img->picture = art;
}

}  // namespace

void GameManager::player_nord_info_on() {
    start_routine(player_info_on_cour(&scena.panel_info_player_nord));
}

void GameManager::player_est_info_on() {
    if (contro_computer) return;
    start_routine(player_info_on_cour(&scena.panel_info_player_est));
}

void GameManager::player_ovest_info_on() {
    if (contro_computer) return;
    start_routine(player_info_on_cour(&scena.panel_info_player_ovest));
}

platform::Routine GameManager::player_info_on_cour(platform::ObjectHandle panel) {
    if (SceneObject* p = panel.get()) {
        disegna_badge(*p);
        p->set_active(true);
    }
    co_await platform::wait_seconds(2);
    if (SceneObject* p = panel.get()) p->set_active(false);
}
