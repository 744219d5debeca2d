#pragma once
// The app's two folders: the persistent data folder (profile photo, messages,
// the settings store) and the cache folder (files that may be thrown away,
// such as the shared screenshot). Game code names files by paths relative to
// one of them; those names are often built from server data, so a path that
// could leave its folder ("..", absolute, empty) is refused, never resolved.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::files {

enum class Folder { data, cache };

enum class FileStatus {
    ok,
    not_found,  // the file (or, on write, its folder) does not exist
    bad_path,   // the relative path would leave its folder
    io_error,   // the file exists but could not be read or written
};

std::string_view status_name(FileStatus status);

// Defaults: $XDG_DATA_HOME/burraco or ~/.local/share/burraco, and
// $XDG_CACHE_HOME/burraco or ~/.cache/burraco. The folders are created on
// first write, not here.
std::filesystem::path folder(Folder which);
std::filesystem::path data_folder();
std::filesystem::path cache_folder();
void set_folder(Folder which, std::filesystem::path path);

// Points both folders at a fresh, unique place for one test:
// $BURRACO_TEST_ROOT (or the system temp folder) / <name>-<pid>-<n> / data|cache.
// Returns that place.
std::filesystem::path use_test_folders(std::string_view test_name);

// The full path of a file inside a folder, or nothing when the relative path
// is empty, absolute, or has a ".." part.
std::optional<std::filesystem::path> resolve(Folder which, std::string_view relative);

struct TextRead {
    FileStatus status = FileStatus::not_found;
    std::string text;
};
struct BytesRead {
    FileStatus status = FileStatus::not_found;
    std::vector<std::uint8_t> bytes;
};

bool exists(Folder which, std::string_view relative);
TextRead read_text(Folder which, std::string_view relative);
BytesRead read_bytes(Folder which, std::string_view relative);

// Whole-file writes replace the file in one step (written beside it, then
// renamed), so a crash leaves either the old or the new content. The file's
// folder must exist (create_folder); the root folder itself is made on demand.
FileStatus write_text(Folder which, std::string_view relative, std::string_view text);
FileStatus write_bytes(Folder which, std::string_view relative,
                       const std::vector<std::uint8_t>& bytes);

// Creates the folder and any missing parents; ok when it already exists.
FileStatus create_folder(Folder which, std::string_view relative);

}  // namespace platform::files
