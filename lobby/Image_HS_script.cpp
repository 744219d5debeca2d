/*
 * Fills one row of the high-score table: finds its parts by object name, sets the texts, picks an
 * animal picture from the score and starts loading the player's photo. Setup looks the parts up
 * before it uses them, and a part that is absent is skipped.
 */
#include "lobby/Image_HS_script.h"

#include "lobby/foto_dal_server.h"
#include "lobby/testi_social.h"
#include "platform/image.h"
#include "platform/object.h"
#include "platform/text.h"
#include "table/game_manager.h"
#include "table/immagini_avatar.h"

namespace {

template <class T>
T* parte(platform::SceneObject& riga, const char* nome) {
    // Null both when the object is absent and when it has no T, so callers need one test.
    platform::SceneObject* o = riga.find_descendant(nome);
    return o != nullptr ? o->get_component<T>() : nullptr;
}

}  // namespace

void Image_HS_script::collega() {
    platform::SceneObject& r = object();
    mynameLabel = parte<platform::Text>(r, "mynameLabel");
    scoreText = parte<platform::Text>(r, "scoreText");
    dateText = parte<platform::Text>(r, "dateText");
    _index = parte<platform::Text>(r, "_index");
    animale_img = parte<platform::Image>(r, "animale_img");
    avatar = r.find_descendant("avatar");
}

void Image_HS_script::Setup(const std::string& myname, const std::string& score,
                            const std::string& date, const std::string& playerid, int index) {
    collega();
    if (mynameLabel != nullptr) mynameLabel->set_text(myname);
    if (dateText != nullptr) dateText->set_text(date);
    if (scoreText != nullptr) scoreText->set_text(score);
    // The label keeps the score as given; text that does not parse counts as 0 when the animal is
    // chosen.
    if (!social::intero(score, _punti)) _punti = 0;
    if (_index != nullptr) _index->set_text(std::to_string(index));
    if (animale_img != nullptr) {
        animale_img->picture = immagine_animale(GameManager::individua_animale(_punti));
        animale_img->keep_aspect = true;
    }
    if (!playerid.empty()) carica_avatar(playerid);
}

void Image_HS_script::carica_avatar(const std::string& userid) {
    // Relies on collega() having looked up avatar; an inactive row starts no photo routine.
    if (avatar == nullptr || !object().active()) return;
    start_routine(social::mostra_foto_giocatore(avatar, userid, "ReadPNG_couroutine: ", nullptr));
}
