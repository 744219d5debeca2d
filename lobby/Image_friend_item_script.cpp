/*
 * Fills one row with a player's data and answers a tap on it according to the mode flags of
 * content_findfriends_script. Setup stores the ids, age, province and country, draws the name and
 * the animal and, in messages mode, starts the polling that keeps the unread badge current.
 * ClickedButtonFriend stops that polling and hands the stored data on through static fields: those
 * of chatpanel_script_scene_zero for a conversation, those of confirm_play_script for a challenge.
 * A tap therefore carries useful values only after Setup has run.
 */
#include "lobby/Image_friend_item_script.h"

#include "lobby/chatpanel_script_scene_zero.h"
#include "lobby/confirm_play_script.h"
#include "lobby/content_findfriends_script.h"
#include "lobby/content_messages_script.h"
#include "lobby/conversazioni.h"
#include "lobby/foto_dal_server.h"
#include "lobby/swipe_button_friend.h"
#include "lobby/testi_social.h"
#include "menu/network_manager.h"
#include "platform/button.h"
#include "platform/image.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/scene.h"
#include "platform/text.h"
#include "table/game_manager.h"
#include "table/immagini_avatar.h"

namespace {

// Null both when no descendant has that name and when it lacks the component, so callers need a
// single test.
template <class T>
T* parte(platform::SceneObject& riga, const char* nome) {
    platform::SceneObject* o = riga.find_descendant(nome);
    return o != nullptr ? o->get_component<T>() : nullptr;
}

// The list is recognised by the name of the row's direct parent; Setup and the tap both branch on
// it.
bool nella_lista_amici(const platform::SceneObject& riga) {
    return riga.parent() != nullptr && riga.parent()->name() == "Content_lista_amici";
}

// The menu's panel that holds the row's list: the row's ancestor just under
// the scene's root.
platform::SceneObject* pannello_della_riga(platform::SceneObject& riga) {
    // Climbs until the parent is the root: for root > menu > list > row the result is menu. A row
    // that is the root or sits directly under it gives null, so the caller cannot hide the row in
    // place of a panel.
    platform::SceneObject* p = &riga;
    while (p->parent() != nullptr && p->parent()->parent() != nullptr) p = p->parent();
    return p == &riga ? nullptr : p;
}

// A null panel, a position past the last child or a child without a text is passed over.
void scrivi_figlio(platform::SceneObject* panel, std::size_t i, const std::string& testo) {
    if (panel == nullptr || i >= panel->child_count()) return;
    if (auto* t = panel->child(i)->get_component<platform::Text>()) t->set_text(testo);
}

}  // namespace

void Image_friend_item_script::collega() {
    platform::SceneObject& r = object();
    _user = parte<platform::Text>(r, "_user");
    punti_txt = parte<platform::Text>(r, "punti_txt");
    avatar = r.find_descendant("avatar");
    nr_msg_toRead = parte<platform::Text>(r, "nr_msg_toRead");
    animale_img = parte<platform::Image>(r, "animale_img");
}

void Image_friend_item_script::on_created() {
    collega();
    // The chat and messages panels are looked up here once; the confirmation is searched again in
    // Panel_appear.
    if (platform::Scene* s = scene()) {
        panel = s->find_with_tag("confirmplayer");
        chat_panel = s->find_with_tag("chatpanel");
        messages_panel = s->find_with_tag("Messages");
    }
}

void Image_friend_item_script::on_start() {
    if (auto* b = get_component<platform::Button>()) {
        b->add_listener([this] {
            // Letting go of a long press opens the row's menu, not the row.
            if (auto* s = get_component<swipe_button_friend>(); s != nullptr && s->consuma())
                return;
            ClickedButtonFriend();
        });
    }
}

// A disabled row stops polling; Setup is what schedules the check again.
void Image_friend_item_script::on_disabled() {
    cancel("check_nr_to_read");
}

std::string Image_friend_item_script::nome_mostrato() const {
    return _user != nullptr ? _user->text() : std::string();
}

void Image_friend_item_script::Setup(const std::string& user, const std::string& userid, int index,
                                     int how_many_message_to_read, const std::string& user_sql_id,
                                     const std::string& punti, const std::string& age,
                                     const std::string& provincia, const std::string& paese) {
    // Looked up again so that the lines below write to this row's own children, whatever the
    // pointers held before.
    collega();
    if (_user != nullptr) _user->set_text(social::senza_spazi(user));
    if (!userid.empty()) carica_avatar(userid);
    // In the friends list the points are hidden, the name's right anchor goes to 70% of the width
    // and _punti is left alone, so a new row keeps 0. Elsewhere a text that is no number counts as
    // 0 for the animal below, while the label still shows it as received.
    if (nella_lista_amici(object())) {
        if (punti_txt != nullptr) punti_txt->object().set_active(false);
        if (_user != nullptr) _user->object().rect().anchor_max = {0.7f, 1};
    } else {
        if (!social::intero(punti, _punti)) _punti = 0;
        if (punti_txt != nullptr) punti_txt->set_text(punti);
    }
    _how_many_message_to_read = how_many_message_to_read;
    _userid = userid;
    _user_sql_id = user_sql_id;
    _index = index;
    _age = age;
    _provincia = provincia;
    _paese = paese;
    if (animale_img != nullptr) {
        animale_img->picture = immagine_animale(GameManager::individua_animale(_punti));
        animale_img->keep_aspect = true;
    }
    // The first count is the caller's; the poll then replaces it every 5 s.
    if (content_findfriends_script::using_messages) {
        badge(how_many_message_to_read, true);
        schedule("check_nr_to_read", 5, 5, [this] { check_nr_to_read(); });
    }
    if (platform::SceneObject* azione = object().find_child("azione"))
        azione->set_active(!content_findfriends_script::using_messages);
}

// With tocca_il_segno true, as from Setup, the plain mark is switched too; with false, as from the
// poll, child 2 stays as it is. A count of 3 shows child 1, writes "3" and moves the row before
// its siblings; a count of 0 hides child 1 and leaves the row in its place.
void Image_friend_item_script::badge(int da_leggere, bool tocca_il_segno) {
    platform::SceneObject& r = object();
    if (r.child_count() < 3) return;
    if (da_leggere <= 0) {
        r.child(1)->set_active(false);
        if (tocca_il_segno) r.child(2)->set_active(true);
        return;
    }
    r.child(1)->set_active(true);
    if (tocca_il_segno) r.child(2)->set_active(false);
    if (nr_msg_toRead != nullptr) nr_msg_toRead->set_text(std::to_string(da_leggere));
    r.set_as_first_sibling();
}

void Image_friend_item_script::check_nr_to_read() {
    const int n = content_findfriends_script::chek_nr_message_to_read(_user_sql_id);
    platform::log::write("nr_to_read: " + std::to_string(n));
    badge(n, false);
}

void Image_friend_item_script::carica_avatar(const std::string& userid) {
    // No routine is started on an inactive row: a Setup made while it is hidden asks for no
    // picture.
    if (avatar == nullptr || !object().active()) return;
    start_routine(social::mostra_foto_giocatore(avatar, userid, "ReadPNG_couroutine: ", nullptr));
}

void Image_friend_item_script::ClickedButtonFriend() {
    platform::log::write("friend selected:" + _userid);
    cancel("check_nr_to_read");
    // Tested before using_chat, so messages mode wins if both flags are set. The static fields are
    // filled before messages_Panel_appear, which starts the reading at once.
    if (content_findfriends_script::using_messages) {
        social::togli_da_leggere(_user_sql_id);
        chatpanel_script_scene_zero::friend_to_chat_id = _userid;
        chatpanel_script_scene_zero::friend_to_chat_name = nome_mostrato();
        chatpanel_script_scene_zero::friend_to_chat_mysqlid = _user_sql_id;
        // Found first but hidden last, after the conversation has been brought up.
        platform::SceneObject* p = pannello_della_riga(object());
        messages_Panel_appear();
        if (p != nullptr) p->set_active(false);
        return;
    }
    if (content_findfriends_script::using_chat) {
        chatPanel_appear();
        return;
    }
    // Has to come before the writes below: it renews `panel`, the object they write into.
    Panel_appear();
    if (nella_lista_amici(object())) {
        if (platform::SceneObject* p = pannello_della_riga(object())) p->set_active(false);
    }
    scrivi_figlio(panel, 3, nome_mostrato());
    // An age of "0" means not given. A province or country needs at least three characters to be
    // shown: "Roma" appears as it is, "RM" becomes "-".
    scrivi_figlio(panel, 4, _age == "0" ? "-" : _age);
    scrivi_figlio(panel, 5,
                  _provincia.size() > 3    ? _provincia
                  : _provincia.size() <= 2 ? "-"
                                           : _provincia);
    scrivi_figlio(panel, 6, _paese.size() > 2 ? _paese : "-");
    // The stored values go over unchanged: an age of "0" arrives as "0", not as the dash written
    // on the panel.
    confirm_play_script::friendtoinvite_id = _userid;
    confirm_play_script::friendtoinvite_name = nome_mostrato();
    confirm_play_script::age = _age;
    confirm_play_script::provincia = _provincia;
    confirm_play_script::paese = _paese;
}

void Image_friend_item_script::Panel_appear() {
    // The tag is searched after the callback, so `panel` is what the scene holds once it has run.
    // players_4_tag is written at each opening, so a row outside Content_4p clears what an earlier
    // row set.
    NetworkManager::attiva_panel_confirm.call();
    if (platform::Scene* s = scene()) panel = s->find_with_tag("confirmplayer");
    confirm_play_script::players_4_tag =
        object().parent() != nullptr && object().parent()->name() == "Content_4p";
}

void Image_friend_item_script::Panel_disaappear() {
    NetworkManager::disattiva_panel_confirm.call();
}

void Image_friend_item_script::messages_Panel_appear() {
    if (messages_panel == nullptr) return;
    // The panel is brought up by its scale; its active state is not touched here.
    messages_panel->rect().local_scale = {1, 1};
    if (auto* view = messages_panel->get_component_in_children<content_messages_script>(true)) {
        view->startReading();
        if (view->label_name != nullptr) view->label_name->set_text(nome_mostrato());
    }
}

void Image_friend_item_script::chatPanel_appear() {
    if (chat_panel != nullptr) chat_panel->rect().local_scale = {1, 1};
}
