/*
 * Reads and writes files in two per-user folders, one for data and one for cache, by names
 * relative to them. Each name goes through resolve(), which refuses spellings that lead out of the
 * folder, before the file is touched. Writes fill a temporary file that then replaces the target,
 * so a failed write leaves the old content in place. folder() works out the location anew at each
 * call, so an override from set_folder() or use_test_folders() takes effect at once.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/log.h"

namespace platform::files {
namespace fs = std::filesystem;

namespace {

// A variable that is set but empty counts as unset, and the temporary folder is the last resort.
// With no XDG variable and HOME=/home/me, data goes below /home/me/.local/share.
fs::path home_based(const char* xdg_variable, const char* home_suffix) {
    if (const char* xdg = std::getenv(xdg_variable); xdg && *xdg) return fs::path(xdg) / "burraco";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / home_suffix / "burraco";
    return fs::temp_directory_path() / "burraco";
}

std::optional<fs::path>& override_of(Folder which) {
    static std::optional<fs::path> data, cache;
    return which == Folder::data ? data : cache;
}

// Writes through a descriptor so the data can be flushed to the disk before
// the rename makes it the file's content.
bool write_all(const fs::path& path, const void* data, std::size_t size) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const auto* p = static_cast<const char*>(data);
    while (size > 0) {
        // write() may take fewer bytes than asked: 3000 of 10000 moves p on by 3000 and leaves
        // 7000 for the next round.
        ssize_t n = ::write(fd, p, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return false;
        }
        p += n;
        size -= static_cast<std::size_t>(n);
    }
    bool synced = ::fsync(fd) == 0;
    // close() stands first so that the descriptor is released even when the flush failed; either
    // failure fails the write.
    return ::close(fd) == 0 && synced;
}

// Reads, writes and folder creation log the names they refuse (a question
// like exists() only answers): the names often come from server data.
std::optional<fs::path> resolve_or_log(Folder which, std::string_view relative) {
    auto path = resolve(which, relative);
    if (!path) log::write("files: refused path outside its folder: " + std::string(relative));
    return path;
}

FileStatus replace_file(Folder which, std::string_view relative, const void* data,
                        std::size_t size) {
    auto target = resolve_or_log(which, relative);
    if (!target) return FileStatus::bad_path;
    std::error_code ec;
    // This makes the root folder only. Writing "a/b.txt" without a folder "a" gives not_found, so
    // create_folder() has to come first.
    fs::create_directories(folder(which), ec);
    if (!fs::is_directory(target->parent_path(), ec)) return FileStatus::not_found;
    // The temporary file lies next to the target, normally on the same file system, where a rename
    // replaces the old file in one step.
    fs::path temporary = *target;
    temporary += ".part";
    if (!write_all(temporary, data, size)) {
        fs::remove(temporary, ec);
        log::write("files: could not write " + std::string(relative));
        return FileStatus::io_error;
    }
    fs::rename(temporary, *target, ec);
    if (ec) {
        fs::remove(temporary, ec);
        log::write("files: could not replace " + std::string(relative));
        return FileStatus::io_error;
    }
    return FileStatus::ok;
}

// Out is a string or a byte vector. A folder or other non-regular file gives not_found. A read
// that breaks off can leave part of the content in out, which is why the callers clear it on
// failure.
template <class Out>
FileStatus read_into(Folder which, std::string_view relative, Out& out) {
    auto path = resolve_or_log(which, relative);
    if (!path) return FileStatus::bad_path;
    std::error_code ec;
    if (!fs::is_regular_file(*path, ec)) return FileStatus::not_found;
    std::ifstream in(*path, std::ios::binary);
    if (!in) return FileStatus::io_error;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) return FileStatus::io_error;
    return FileStatus::ok;
}

}  // namespace

std::string_view status_name(FileStatus status) {
    switch (status) {
        case FileStatus::ok:
            return "ok";
        case FileStatus::not_found:
            return "not found";
        case FileStatus::bad_path:
            return "bad path";
        case FileStatus::io_error:
            return "i/o error";
    }
    return "unknown";
}

fs::path folder(Folder which) {
    if (const auto& set = override_of(which)) return *set;
    return which == Folder::data ? home_based("XDG_DATA_HOME", ".local/share")
                                 : home_based("XDG_CACHE_HOME", ".cache");
}
fs::path data_folder() {
    return folder(Folder::data);
}
fs::path cache_folder() {
    return folder(Folder::cache);
}

void set_folder(Folder which, fs::path path) {
    override_of(which) = std::move(path);
}

// Points both folders at a place of their own for one test. The process id and the counter keep
// parallel processes and repeated calls apart: "Suite/Case/0" in process 812 becomes
// "Suite_Case_0-812-1" on the first call.
fs::path use_test_folders(std::string_view test_name) {
    static int counter = 0;
    fs::path root;
    if (const char* r = std::getenv("BURRACO_TEST_ROOT"); r && *r)
        root = r;
    else
        root = fs::temp_directory_path() / "burraco-tests";
    // Test names from the test framework may hold "/" (parameterised cases).
    std::string name(test_name);
    for (char& c : name)
        if (c == '/' || c == '\\') c = '_';
    fs::path place =
        root / (name + "-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::error_code ec;
    // Process ids come round again, so leftovers of an earlier run are removed. The folders
    // themselves are made by later writes.
    fs::remove_all(place, ec);
    set_folder(Folder::data, place / "data");
    set_folder(Folder::cache, place / "cache");
    return place;
}

std::optional<fs::path> resolve(Folder which, std::string_view relative) {
    // A zero byte would end the name early once it reaches the system as a C string.
    if (relative.empty() || relative.find('\0') != std::string_view::npos) return std::nullopt;
    fs::path rel{std::string(relative)};
    // Joining an absolute path with / would drop the folder in front of it.
    if (rel.is_absolute() || rel.has_root_name() || rel.has_root_directory()) return std::nullopt;
    // Whole components are compared, so "a/../b" is refused although it would stay inside, while
    // "a..b" passes.
    for (const auto& part : rel)
        if (part == "..") return std::nullopt;
    return folder(which) / rel;
}

bool exists(Folder which, std::string_view relative) {
    auto path = resolve(which, relative);
    std::error_code ec;
    return path && fs::exists(*path, ec);
}

TextRead read_text(Folder which, std::string_view relative) {
    TextRead r;
    r.status = read_into(which, relative, r.text);
    if (r.status != FileStatus::ok) r.text.clear();
    return r;
}

BytesRead read_bytes(Folder which, std::string_view relative) {
    BytesRead r;
    r.status = read_into(which, relative, r.bytes);
    if (r.status != FileStatus::ok) r.bytes.clear();
    return r;
}

FileStatus write_text(Folder which, std::string_view relative, std::string_view text) {
    return replace_file(which, relative, text.data(), text.size());
}

FileStatus write_bytes(Folder which, std::string_view relative,
                       const std::vector<std::uint8_t>& bytes) {
    return replace_file(which, relative, bytes.data(), bytes.size());
}

FileStatus create_folder(Folder which, std::string_view relative) {
    auto path = resolve_or_log(which, relative);
    if (!path) return FileStatus::bad_path;
    std::error_code ec;
    fs::create_directories(*path, ec);
    // The result is checked rather than ec, so a folder that was already there is ok and a file in
    // its place is an error.
    if (fs::is_directory(*path, ec)) return FileStatus::ok;
    log::write("files: could not create folder " + std::string(relative));
    return FileStatus::io_error;
}

}  // namespace platform::files
