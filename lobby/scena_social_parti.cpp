/*
 * Builds the pieces that the social panels share: rows, photo frames, scroll lists and translated
 * placeholders, and brings the main menu back when a panel closes. The builders hand back objects
 * that are already placed, and the callers add the texts and components. A placeholder follows the
 * language by itself, through a listener that lives as long as its component.
 */
#include "lobby/scena_social_parti.h"

#include "lobby/figure_social.h"
#include "menu/elementi_menu.h"
#include "platform/image.h"
#include "platform/localisation.h"
#include "platform/text_entry.h"
#include "platform/scene.h"
#include "platform/scroll_list.h"

namespace social {
namespace {

class segnaposto : public platform::Component {
  public:
    std::string chiave;
    void aggiorna() {
        if (auto* e = get_component<platform::TextEntry>())
            e->set_placeholder(platform::localisation().text(chiave));
    }

  protected:
    // The listener captures this, so on_destroyed must remove it; otherwise the next change of
    // language would call a destroyed component.
    void on_created() override {
        ascolto_ = platform::localisation().add_language_listener(
            [this](platform::Language) { aggiorna(); });
    }
    void on_enabled() override { aggiorna(); }
    void on_destroyed() override { platform::localisation().remove_language_listener(ascolto_); }

  private:
    platform::Localisation::ListenerId ascolto_ = 0;
};

}  // namespace

namespace ui = menu::ui;

void segnaposto_localizzato(platform::SceneObject& campo, std::string chiave) {
    campo.add_component<segnaposto>().chiave = std::move(chiave);
}

std::unique_ptr<platform::SceneObject> riga_vuota(std::string nome, float altezza) {
    std::unique_ptr<platform::SceneObject> r = platform::SceneObject::make(std::move(nome));
    r->rect().set_anchors({0, 1}, {1, 1});
    r->rect().pivot = {0.5f, 1};
    // The width is relative to the parent, 24 less than the list's, while the height is absolute.
    r->rect().size_delta = {-24, altezza};
    ui::cornice(*r);
    return r;
}

platform::SceneObject& cornice_foto(platform::SceneObject& parent, std::string nome,
                                    platform::Vec2 min, platform::Vec2 max) {
    platform::SceneObject& cornice = ui::riquadro(parent, std::move(nome), min, max);
    ui::sfondo(cornice, {0, 0, 0, 0}).raycast_target = false;
    platform::Image& avatar = ui::figura(cornice, "avatar", {0, 0}, {1, 1}, figura_anonimo());
    avatar.raycast_target = false;
    cornice.set_active(false);
    return cornice;
}

lista_in_riquadro lista_di_righe(platform::SceneObject& parent, std::string nome,
                                 platform::Vec2 min, platform::Vec2 max, float spazio) {
    platform::SceneObject& lista =
        platform::make_scroll_list(parent, std::move(nome), {0, 0}, spazio);
    lista.rect().set_anchors(min, max);
    lista.rect().size_delta = {0, 0};
    lista.rect().anchored_position = {0, 0};
    if (auto* img = lista.get_component<platform::Image>()) img->color = {0, 0, 0, 0.25f};
    // The list must have a child named "Content": the result is dereferenced unchecked.
    return {lista, *lista.find_child("Content")};
}

// If HSpanel closes while scorepanel is still active, the loop finds scorepanel and the main menu
// stays hidden. The message panels must not join this list: they stay active even when hidden by
// their scale, so the menu would not come back.
void torna_al_menu(platform::SceneObject& pannello) {
    platform::Scene* s = pannello.scene();
    if (s == nullptr) return;
    for (const char* altro : {"scorepanel", "HSpanel", "FindFriendPanel", "FindFriend_4_Panel",
                              "Lista_amici_panel", "MultiPlayerPanel"}) {
        platform::SceneObject* o = s->find(altro, true);
        if (o != nullptr && o != &pannello && o->active_self()) return;
    }
    if (platform::SceneObject* m = s->find("MainMenupanel", true)) m->set_active(true);
}

}  // namespace social
