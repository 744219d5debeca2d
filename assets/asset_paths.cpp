/*
 * Builds the paths of pictures and sounds: a lookup that takes an index or name checks it against
 * the tables of asset_names.h, then join puts the root in front. Nothing here looks at the disk,
 * so a non-empty path means a known name and not an existing file. The root is read anew on each
 * call, so changing it leaves paths already handed out as they were.
 */
#include "assets/asset_paths.h"

#include <cstdlib>
#include <mutex>

#include "assets/asset_names.h"

namespace assets {
namespace {

std::mutex root_mutex;
std::string root_override;

std::string join(const std::string& relative) {
    std::string root = asset_root();
    // The slash is added when missing, so roots "/a" and "/a/" give the same path; an empty root
    // leaves the path relative.
    if (!root.empty() && root.back() != '/') root += '/';
    return root + relative;
}

}  // namespace

std::string asset_root() {
    {
        // The override is copied into the result while the lock is still held, so set_asset_root
        // can replace it from another thread.
        std::lock_guard lock(root_mutex);
        if (!root_override.empty()) return root_override;
    }
    if (const char* env = std::getenv("BURRACO_ASSETS"); env != nullptr && *env != '\0') return env;
    return BURRACO_DEFAULT_ASSETS;
}

void set_asset_root(std::string folder) {
    std::lock_guard lock(root_mutex);
    root_override = std::move(folder);
}

std::string card_face_path(int face_index) {
    if (face_index < 0 || face_index >= face_count) return {};
    return join(face_file(face_index));
}

std::string card_back_path(std::string_view colore) {
    if (colore != "rosso" && colore != "blue") return {};
    return join(back_file(colore));
}

std::string wood_background_path(int index) {
    if (index < 0 || index >= wood_background_count) return {};
    return join(wood_file(index));
}

std::string table_music_path() {
    return sound_path("audio_music");
}

std::string menu_music_path() {
    return sound_path("menu_music");
}

std::string sound_path(std::string_view name) {
    // Matches the clip's name, not its file stem: "è_sua_vez" leads to audio/e_sua_vez.wav.
    for (const SoundEntry& e : sound_entries)
        if (e.name == name) return join(sound_file(e));
    return {};
}

std::vector<std::string_view> sound_names() {
    // The views point into the constant table, so they stay valid for the whole run.
    std::vector<std::string_view> names;
    for (const SoundEntry& e : sound_entries) names.push_back(e.name);
    return names;
}

std::string computer_avatar_path(int index) {
    if (index < 0 || index >= computer_avatar_count) return {};
    return join(computer_avatar_file(index));
}

std::string avatar_part_folder_path(std::string_view folder) {
    for (const AvatarPartFolder& known : avatar_part_folders)
        if (known.name == folder) return join(avatar_part_folder(folder));
    return {};
}

std::string badge_path(std::string_view animal) {
    for (std::string_view known : badge_names)
        if (known == animal) return join(badge_file(animal));
    return {};
}

std::string emoji_sheet_path() {
    return join(std::string(emoji_sheet_file));
}

std::string menu_picture_path(std::string_view name) {
    for (std::string_view known : menu_picture_names)
        if (known == name) return join(menu_picture_file(name));
    return {};
}

std::string menu_icon_path(std::string_view name) {
    for (std::string_view known : menu_icon_names)
        if (known == name) return join(menu_icon_file(name));
    return {};
}

std::string hourglass_path() {
    return join(std::string(hourglass_file));
}

}  // namespace assets
