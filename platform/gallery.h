#pragma once
// The gallery picker of a desktop: the file chooser of the desktop (zenity,
// else kdialog, when one is on $PATH) or, when there is none, a panel over
// the current scene in which the player types the path of a picture. It
// answers once: the permission (a desktop always grants it) and the chosen
// path, or no path when the player cancelled. Nothing waits meanwhile.
//
// Pictures picked so are loaded as PNG and scaled down to a largest side.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/pending.h"
#include "platform/picture.h"
#include "platform/png.h"

namespace platform {
class Engine;
}

namespace platform::gallery {

enum class Permission { granted, denied };
// "Granted", "Denied".
std::string_view permission_name(Permission permission);

struct Pick {
    Permission permission = Permission::granted;
    std::optional<std::filesystem::path> path;  // none: cancelled
};

// One picture of mime_type ("image/png" filters the chooser to PNG files).
// The typed-path panel is the last child of the engine's scene; it answers
// "no path" if it is destroyed first (a scene load).
Pending<Pick> pick_image(Engine& engine, std::string title, std::string mime_type = "image/png");

// The PNG at path, scaled down (each pixel the average of the ones it
// covers, aspect kept) so that neither side exceeds max_size; pictures that
// fit already come back as they are.
png::Decoded load_image(const std::filesystem::path& path, int max_size);
Picture scaled_down(const Picture& picture, int max_size);

}  // namespace platform::gallery
