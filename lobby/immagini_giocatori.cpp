// The seated players' pictures: downloaded from the game server at each
// redraw of the list into the device's cache "avatar_giocatori", and shown
// on the seats from that cache every 2 s.
#include "lobby/multiplayerPanel_script.h"
#include "lobby/testo_server.h"
#include "online/server_gioco.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/image.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/png.h"
#include "platform/scene.h"

namespace {
// Relative to Folder::data. ReadPNG_couroutine spells the same name out in the label it gives the
// decoder, so a change here should be made there too.
constexpr const char* cartella_cache = "avatar_giocatori";
}

// The one place where an id becomes a file name. An id refused by lobby::id_per_file gives
// nullopt, which callers treat as having no picture; an accepted id 42 gives
// "avatar_giocatori/42.png".
std::optional<std::string> multiplayerPanel_script::file_in_cache(const std::string& id) {
    if (!lobby::id_per_file(id)) return std::nullopt;
    return std::string(cartella_cache) + "/" + id + ".png";
}

// Downloads, decodes and stores one picture; a failure at any step ends the routine and leaves the
// earlier picture in place. The id is taken by value because it is used again after the co_await,
// when the caller's string may be gone.
platform::Routine multiplayerPanel_script::ReadPNG_couroutine(std::string user_sql_Id) {
    // An id that could name no cache file is never asked for: it could not
    // be kept, and it goes into no address.
    if (!file_in_cache(user_sql_Id)) co_return;
    const std::string indirizzo =
        "images_profile/" + platform::http::percent_encode(user_sql_Id) + ".png";
    const platform::Pending<platform::HttpReply> richiesta = server_gioco::scarica(indirizzo);
    const platform::HttpReply risposta = co_await richiesta;
    if (!risposta.ok()) co_return;
    platform::png::Decoded d =
        platform::png::decode(risposta.bytes(), "avatar_giocatori/" + user_sql_Id,
                              platform::png::server_picture_max_side);
    if (!d.ok()) {
        platform::log::write("picture of " + user_sql_Id + " not kept: " + d.message);
        co_return;
    }
    save_picked_image(d.picture, user_sql_Id);
}

// Writes the file first and updates foto_lette_ only after the write succeeded, so a false return
// leaves the remembered picture as it was.
bool multiplayerPanel_script::save_picked_image(const platform::PictureRef& tex,
                                                const std::string& player_id) {
    const std::optional<std::string> file = file_in_cache(player_id);
    if (!file || tex == nullptr) return false;
    using platform::files::Folder;
    if (!platform::files::exists(Folder::data, cartella_cache)) {
        platform::log::write("Creating subdirectory");
        platform::files::create_folder(Folder::data, cartella_cache);
    }
    const std::vector<std::uint8_t> png = platform::png::encode(*tex);
    if (png.empty()) return false;
    if (platform::files::write_bytes(Folder::data, *file, png) != platform::files::FileStatus::ok)
        return false;
    platform::log::write("writing /" + *file);
    // Also replaces a null that foto_in_cache may have remembered for this id; without this line
    // the new picture would stay hidden behind that miss.
    foto_lette_[player_id] = tex;
    return true;
}

// Reads the disk at most once for an id. A missing or undecodable file is remembered as null too,
// and only save_picked_image changes that entry later.
platform::PictureRef multiplayerPanel_script::foto_in_cache(const std::string& id) {
    auto it = foto_lette_.find(id);
    if (it != foto_lette_.end()) return it->second;
    platform::PictureRef p;
    if (const std::optional<std::string> file = file_in_cache(id)) {
        const platform::files::BytesRead letto =
            platform::files::read_bytes(platform::files::Folder::data, *file);
        if (letto.status == platform::files::FileStatus::ok) {
            platform::png::Decoded d =
                platform::png::decode(letto.bytes, *file, platform::png::server_picture_max_side);
            if (d.ok()) p = d.picture;
        }
    }
    foto_lette_[id] = p;
    return p;
}

// Dresses a seat from memory alone, with no disk access. Here k is the number in the chair's name:
// with k = 1, "sedia1" is an empty chair and any other name is a player without a known picture.
void multiplayerPanel_script::foto_gia_nota(SceneObject& seduta, int k) {
    auto* img = seduta.get_component<platform::Image>();
    if (img == nullptr) return;
    const std::string& nome = seduta.name();
    auto it = foto_lette_.find(nome);
    if (it != foto_lette_.end() && it->second != nullptr) {
        img->picture = it->second;
    } else {
        img->picture = nome != "sedia" + std::to_string(k) ? anonymous : chair;
    }
}

void multiplayerPanel_script::aggiorna_avatar_giocatori() {
    start_routine(aggiorna_avatar_giocatori_cour());
}

platform::Routine multiplayerPanel_script::aggiorna_avatar_giocatori_cour() {
    if (panel_tavoli_da_gioco_content == nullptr) co_return;
    // Handles rather than pointers, because the routine pauses between pictures and a redraw may
    // destroy the tables meanwhile.
    std::vector<platform::ObjectHandle> tavoli;
    for (const auto& t : panel_tavoli_da_gioco_content->children()) tavoli.emplace_back(t.get());
    for (const platform::ObjectHandle& h : tavoli) {
        for (std::size_t k = 0; k < 4; ++k) {
            SceneObject* tavolo = h.get();
            // A redraw replaced the tables: the next refresh starts over.
            if (tavolo == nullptr) co_return;
            if (tavolo->child_count() <= k) break;
            platform::ObjectHandle seduta = tavolo->child(k);
            const std::string nome = seduta->name();
            const std::optional<std::string> file = file_in_cache(nome);
            platform::PictureRef foto;
            if (file && platform::files::exists(platform::files::Folder::data, *file))
                foto = foto_in_cache(nome);
            if (foto != nullptr) {
                // At most one cached picture is shown per frame, which spreads the reading and
                // decoding. The seat is checked again afterwards since it may have gone during
                // that frame.
                co_await platform::next_frame();
                if (seduta.get() == nullptr) co_return;
            } else {
                // The loop counts from 0 but chair names from 1, so the seat at k = 0 is empty
                // when it is called "sedia1".
                foto = nome != "sedia" + std::to_string(k + 1) ? anonymous : chair;
            }
            if (auto* img = seduta->get_component<platform::Image>()) img->picture = foto;
        }
    }
}
