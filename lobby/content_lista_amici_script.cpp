/*
 * Lists the friends saved in the settings as rows, and deletes the ones shown. carica_amici
 * rebuilds the rows from the stored text, while cancella_tutto works from the rows and leaves each
 * deletion to the row's swipe_button_friend.
 */
#include "lobby/content_lista_amici_script.h"

#include "lobby/Image_friend_item_script.h"
#include "lobby/amici.h"
#include "lobby/righe.h"
#include "lobby/swipe_button_friend.h"
#include "platform/object.h"
#include "platform/settings_store.h"

void content_lista_amici_script::carica_amici() {
    social::distruggi_righe(object());
    const std::string chiave(social::chiave_amici);
    if (!platform::settings().has_key(chiave) || contentPanel == nullptr || prefab == nullptr)
        return;
    for (const std::vector<std::string>& p :
         social::pezzi_amici(platform::settings().get_string(chiave))) {
        platform::SceneObject& riga = platform::instantiate(*prefab, *contentPanel);
        auto* f = riga.get_component<Image_friend_item_script>();
        // Only a name and an id are saved for a friend, so the remaining texts are dashes.
        if (f != nullptr && p.size() == 2) f->Setup(p[0], p[1], 1, 2, "-", "-", "-", "-", "-");
    }
}

void content_lista_amici_script::cancella_tutto() {
    std::vector<platform::SceneObject*> righe;
    // The pointers are collected first because destroying rows while walking children() could
    // change the list under the loop.
    for (const auto& r : object().children()) righe.push_back(r.get());
    for (platform::SceneObject* r : righe) {
        if (auto* s = r->get_component<swipe_button_friend>()) s->delete_amico();
        // The check covers a row that delete_amico has already destroyed.
        if (!r->destroyed()) platform::destroy(*r);
    }
}
