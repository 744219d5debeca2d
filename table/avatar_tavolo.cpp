// The opponents' pictures at the table: nord's fixed or composed picture,
// est's and ovest's profile pictures from the game server, and the local
// player's own photo.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "platform/http.h"
#include "platform/image.h"
#include "platform/log.h"
#include "platform/png.h"
#include "table/game_manager.h"
#include "table/servizi_menu.h"

namespace {

// Player ids are push subscription ids or made-up numbered ones: letters,
// digits, '-' and '_'. Anything else (a blank, a slash, a query) is no id
// and never reaches an address.
bool id_giocatore_valido(std::string_view id) {
    if (id.empty() || id.size() > 64) return false;
    return std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '-' || c == '_';
    });
}

// The exact texts "0" to "30" select a fixed picture; nothing else does.
int chiave_avatar_fisso(std::string_view chiave) {
    if (chiave.empty() || chiave.size() > 2) return -1;
    if (chiave.size() == 2 && chiave[0] == '0') return -1;
    int k = 0;
    for (char c : chiave) {
        if (c < '0' || c > '9') return -1;
        k = k * 10 + (c - '0');
    }
    return k <= 30 ? k : -1;
}

void adatta(platform::Image& img) {
    menu_del_tavolo().SizeToParent(img, 0);
}

// A profile picture from the server into a seat. A failed request, or a
// reply that is no sane PNG, leaves the seat's picture as it is.
// The seat's picture is found again after each wait: the download can
// outlast anything on the table.
platform::Image* immagine_di(const platform::ObjectHandle& seat) {
    platform::SceneObject* o = seat.get();
    return o != nullptr ? o->get_component<platform::Image>() : nullptr;
}

platform::Routine scarica_avatar(platform::ObjectHandle seat, std::string user_sql_Id,
                                 std::string nome_seat) {
    co_await platform::next_frame();
    if (!id_giocatore_valido(user_sql_Id)) {
        platform::log::write("reading " + nome_seat + ": not a player id, picture kept");
        if (platform::Image* img = immagine_di(seat)) adatta(*img);
        co_return;
    }
    const std::string prefisso = GameManager::server_path + "/images_profile/";
    const std::string url = prefisso + platform::http::percent_encode(user_sql_Id) + ".png";
    platform::log::write("reading " + nome_seat + " in www " + url);
    const platform::Pending<platform::HttpReply> richiesta = platform::http::get(url);
    const platform::HttpReply risposta = co_await richiesta;
    if (!risposta.ok()) {
        platform::log::write(risposta.message);
    } else {
        platform::png::Decoded d =
            platform::png::decode(risposta.bytes(), "images_profile/" + user_sql_Id,
                                  platform::png::server_picture_max_side);
        if (!d.ok()) {
            platform::log::write("reading " + nome_seat + ": not a picture (" + d.message + ")");
        } else if (platform::Image* img = immagine_di(seat)) {
            img->picture = d.picture;
        }
    }
    if (platform::Image* img = immagine_di(seat)) adatta(*img);
}

}  // namespace

void GameManager::ReadPNG_NORD(const std::string& user_sql_Id) {
    platform::log::write("ReadPNG_NORD: " + user_sql_Id);
    std::string chiave = user_sql_Id;
    if (contro_computer) {
        int posizione = -1;
        const std::vector<std::string> handles = menu_del_tavolo().array_bot();
        auto it = std::find(handles.begin(), handles.end(), enemyname);
        if (it != handles.end()) posizione = static_cast<int>(it - handles.begin());
        chiave = std::to_string(posizione);
    }
    start_routine(ReadPNG_couroutineNORD(chiave));
}

platform::Routine GameManager::ReadPNG_couroutineNORD(std::string user_sql_Id) {
    platform::log::write("ReadPNG_couroutineNORD user_sql_Id: " + user_sql_Id);
    PictureRef immagine;
    if (const int k = chiave_avatar_fisso(user_sql_Id); k >= 0) immagine = avatar(k);
    if (immagine == nullptr) immagine = menu_del_tavolo().restituisci_avatar_a_caso();
    if (immagine != nullptr) scena.avatar_nord.picture = immagine;
    adatta(scena.avatar_nord);
    co_return;
}

void GameManager::ReadPNG_EST(const std::string& user_sql_Id) {
    platform::log::write("ReadPNG_EST: " + user_sql_Id);
    start_routine(ReadPNG_couroutineEST(user_sql_Id));
}

platform::Routine GameManager::ReadPNG_couroutineEST(std::string user_sql_Id) {
    co_await scarica_avatar(&scena.avatar_est.object(), std::move(user_sql_Id), "est");
}

void GameManager::ReadPNG_OVEST(const std::string& user_sql_Id) {
    platform::log::write("ReadPNG_OVEST: " + user_sql_Id);
    start_routine(ReadPNG_couroutineOVEST(user_sql_Id));
}

platform::Routine GameManager::ReadPNG_couroutineOVEST(std::string user_sql_Id) {
    co_await scarica_avatar(&scena.avatar_ovest.object(), std::move(user_sql_Id), "ovest");
}

void GameManager::set_image_avatar_giocatore() {
    const char* foto = "profilo/AvatarPhoto.png";
    if (!platform::files::exists(platform::files::Folder::data, foto)) {
        platform::log::write("no imag in datapath");
        return;
    }
    platform::log::write("reading in datapath");
    const auto path = platform::files::resolve(platform::files::Folder::data, foto);
    if (!path) return;
    platform::png::Decoded d = platform::png::load_file(*path);
    if (!d.ok()) {
        platform::log::write("profile photo not read: " + d.message);
        return;
    }
    scena.avatar_giocatore.picture = d.picture;
}
