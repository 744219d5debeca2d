/*
 * Loads two sets of pictures from the asset folder and hands out shared references to them. Each
 * public function fills its own function-local static on its first call, through the same loader,
 * and later calls just return or look up the result. A failed read is therefore kept as null and
 * not tried again in the same process.
 */
#include "table/immagini_avatar.h"

#include <map>
#include <string>

#include "assets/asset_names.h"
#include "assets/asset_paths.h"
#include "platform/log.h"
#include "platform/png.h"

namespace {

// A seat shows one of the fixed pictures: they are kept as their files and
// read when shown. A badge is read whole when its panel first opens.
platform::PictureRef leggi(const std::string& path, std::string nome, bool come_file) {
    if (path.empty()) return nullptr;
    platform::png::Decoded d =
        come_file ? platform::png::open_file(path, nome) : platform::png::load_file(path, nome);
    if (!d.ok()) {
        platform::log::write("table picture not loaded: " + path + " (" + d.message + ")");
        return nullptr;
    }
    return d.picture;
}

}  // namespace

const std::vector<platform::PictureRef>& avatar_computer_fissi() {
    static const std::vector<platform::PictureRef> fissi = [] {
        std::vector<platform::PictureRef> v;
        // A picture that fails still takes its slot, as null, so index k keeps meaning avatar k.
        for (int k = 0; k < assets::computer_avatar_count; ++k)
            v.push_back(
                leggi(assets::computer_avatar_path(k), "avatar_" + std::to_string(k), true));
        return v;
    }();
    return fissi;
}

platform::PictureRef immagine_animale(std::string_view animale) {
    static const std::map<std::string, platform::PictureRef, std::less<>> badge = [] {
        std::map<std::string, platform::PictureRef, std::less<>> m;
        for (std::string_view a : assets::badge_names)
            m[std::string(a)] = leggi(assets::badge_path(a), "animali/" + std::string(a), false);
        return m;
    }();
    // The map's transparent comparator, std::less<>, lets find take the string_view without
    // building a std::string.
    auto it = badge.find(animale);
    return it == badge.end() ? nullptr : it->second;
}
