/*
 * Turns a press held long enough on a friend row into one of the row's two menus, and carries out
 * what that menu offers. The press only records time and place; on_update then watches the pointer
 * until it is released, dragged away or held past the threshold. The name of the row's parent
 * decides which menu opens. Saving and deleting both rewrite one string in the settings, which
 * holds the whole friend list.
 */
#include "lobby/swipe_button_friend.h"

#include <cmath>
#include <functional>

#include "lobby/Image_friend_item_script.h"
#include "lobby/amici.h"
#include "platform/button.h"
#include "platform/engine.h"
#include "platform/image.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/settings_store.h"

void swipe_button_friend::on_created() {
    local_menu = object().find_child("local_menu");
    local_menu_amici_salvati = object().find_child("local_menu_amici_salvati");
    image_friend = get_component<Image_friend_item_script>();
    // The menus' controls, bound here: a copied row must not call its template.
    auto al_tocco = [](platform::SceneObject* menu, const char* nome, std::function<void()> fn) {
        // A missing menu or button is skipped silently, so a row may lack either menu.
        platform::SceneObject* o = menu != nullptr ? menu->find_child(nome) : nullptr;
        if (auto* b = o != nullptr ? o->get_component<platform::Button>() : nullptr)
            b->add_listener(std::move(fn));
    };
    al_tocco(local_menu, "salva", [this] { save_friend(); });
    al_tocco(local_menu, "chiudi", [this] { local_menu->set_active(false); });
    al_tocco(local_menu_amici_salvati, "elimina", [this] { delete_amico(); });
    al_tocco(local_menu_amici_salvati, "chiudi",
             [this] { local_menu_amici_salvati->set_active(false); });
}

void swipe_button_friend::on_pointer_press(const platform::PointerInfo& p) {
    platform::log::write("down");
    timePressStarted = time();
    isPointerDown = true;
    longPressTriggered = false;
    // Drops a long press that nobody consumed, so that it cannot swallow the tap of this new
    // press.
    da_consumare_ = false;
    premuto_a_ = p.position;
}

void swipe_button_friend::on_pointer_release(const platform::PointerInfo&) {
    platform::log::write("up");
    // da_consumare_ is left alone, so the row's tap handling can still ask consuma() after the
    // release.
    isPointerDown = false;
}

void swipe_button_friend::esce() {
    platform::log::write("exit");
    isPointerDown = false;
}

bool swipe_button_friend::consuma() {
    const bool si = da_consumare_;
    da_consumare_ = false;
    return si;
}

double swipe_button_friend::next_update_due(double now) const {
    // Asks for continuous updates only while the row is pressed, since a finger held still sends
    // no event that could end the wait.
    return isPointerDown ? now : not_due;
}

void swipe_button_friend::on_update() {
    if (!isPointerDown) return;
    // The pointer left the row: let go, or dragged away (the list scrolls).
    if (platform::Engine* e = engine()) {
        const platform::Input& in = e->input();
        const platform::Vec2 d = in.pointer_position() - premuto_a_;
        // Checked before the time, so a drag never opens a menu even if the threshold passes in
        // the same update. With a drag_threshold of 10, a move of (6, 8) is exactly 10 away and
        // still counts as holding, while (8, 8), about 11.3, ends it.
        if (!in.pointer_down() || std::hypot(d.x, d.y) > in.drag_threshold) {
            esce();
            return;
        }
    }
    // Fires once per press and only past the threshold: pressed at 10.0 with 1.5 s, the menu opens
    // at the first update after 11.5.
    if (longPressTriggered || time() - timePressStarted <= durationThreshold) return;
    longPressTriggered = true;
    da_consumare_ = true;
    platform::log::write("longpress");
    const platform::SceneObject* genitore = object().parent();
    const std::string nome = genitore != nullptr ? genitore->name() : "";
    // Rows of the searches offer to save the player, and rows of the saved friends to delete the
    // entry. Renaming one of these parents stops its rows' menus from opening.
    if (nome == "Content" || nome == "Content_4p") {
        if (local_menu != nullptr) local_menu->set_active(true);
    } else if (nome == "Content_lista_amici") {
        if (local_menu_amici_salvati != nullptr) local_menu_amici_salvati->set_active(true);
    }
}

void swipe_button_friend::save_friend() {
    start_routine(save_friend_cour());
}

platform::Routine swipe_button_friend::save_friend_cour() {
    platform::log::write("saving friend");
    // Relies on the order of the menu's children: the first is stretched and tinted as
    // confirmation, the second is hidden.
    if (local_menu != nullptr && local_menu->child_count() >= 2) {
        platform::SceneObject& salva = *local_menu->child(0);
        salva.rect().anchor_max = {1, 1};
        if (auto* img = salva.get_component<platform::Image>()) img->color = {1, 0, 1, 1};
        local_menu->child(1)->set_active(false);
    }
    if (image_friend == nullptr) co_return;
    const std::string nome = image_friend->nome_mostrato();
    const std::string voce = social::voce_amico(nome, image_friend->_userid);
    platform::SettingsStore& s = platform::settings();
    const std::string chiave(social::chiave_amici);
    if (s.has_key(chiave)) {
        const std::string prima = s.get_string(chiave);
        platform::log::write("lista amici precedente: " + prima);
        bool gia = false;
        for (const std::vector<std::string>& p : social::pezzi_amici(prima))
            gia = gia || (p.size() == 2 && p[0] == nome && p[1] == image_friend->_userid);
        // A friend already in the list leaves the settings unchanged and closes the menu at once,
        // without the pause below.
        if (gia) {
            if (local_menu != nullptr) local_menu->set_active(false);
            co_return;
        }
        // Nothing is put between the old list and the new entry, so voce_amico has to supply
        // whatever separates them.
        s.set_string(chiave, prima + voce);
        platform::log::write("lista amici aggiornato: " + prima + voce);
    } else {
        s.set_string(chiave, voce);
        platform::log::write("lista amici nuovo: " + voce);
    }
    // The entry is stored before the pause, which only keeps the confirmation visible for 2 s.
    co_await platform::wait_seconds(2);
    if (local_menu != nullptr) local_menu->set_active(false);
}

void swipe_button_friend::delete_amico() {
    platform::log::write("delete_amico ");
    platform::SettingsStore& s = platform::settings();
    const std::string chiave(social::chiave_amici);
    if (!s.has_key(chiave) || image_friend == nullptr) return;
    const std::string nome = image_friend->nome_mostrato();
    platform::log::write("da_eliminare: " + social::voce_amico(nome, image_friend->_userid));
    s.set_string(chiave, social::senza_amico(s.get_string(chiave), nome, image_friend->_userid));
    // Comes last, because it destroys the row that carries this component.
    platform::destroy(object());
}
