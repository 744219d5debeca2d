/*
 * Shares a text by writing it to a fixed file in the cache folder and, where xdg-open is found,
 * opening that folder. Both entry points do the work before returning, so the Pending they hand
 * back is already resolved. share_file() adds only a check that the named file is there; its name
 * does not enter the written text.
 */
#include "platform/share.h"

#include "platform/child_process.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/log.h"

namespace platform::share {
namespace {

Result failed(std::string_view why) {
    log::write("share: failed: " + std::string(why));
    return Result{false, "Failed", ""};
}

Result write_and_open(Engine& engine, std::string_view subject, std::string_view text) {
    // A subject of "Hi" and a text of "Bye" become Hi, an empty line, then Bye with a line end.
    std::string body(subject);
    body += "\n\n";
    body += text;
    body += "\n";
    const files::FileStatus written = files::write_text(files::Folder::cache, text_file, body);
    if (written != files::FileStatus::ok) {
        return failed("the text could not be written (" + std::string(files::status_name(written)) +
                      ")");
    }
    const auto opener = child_process::find_program("xdg-open");
    if (!opener) {
        log::write("share: written to the cache folder (no opener on this desktop)");
        return Result{true, "Saved", "cache folder"};
    }
    child_process::tick_with(engine);
    // The folder only: nothing that was shared is ever run or opened itself.
    child_process::run(*opener, {files::cache_folder().string()});
    log::write("share: written to the cache folder, opened with xdg-open");
    return Result{true, "Shared", "cache folder"};
}

}  // namespace

Pending<Result> share_file(Engine& engine, std::string_view cache_file, std::string_view subject,
                           std::string_view text) {
    Pending<Result> result;
    // The name is checked first, so one that does not resolve is refused before exists() is asked
    // about it.
    if (!files::resolve(files::Folder::cache, cache_file)) {
        result.resolve(failed("not a name in the cache folder"));
    } else if (!files::exists(files::Folder::cache, cache_file)) {
        result.resolve(failed("the file to share is not there"));
    } else {
        result.resolve(write_and_open(engine, subject, text));
    }
    return result;
}

Pending<Result> share_text(Engine& engine, std::string_view subject, std::string_view text) {
    Pending<Result> result;
    result.resolve(write_and_open(engine, subject, text));
    return result;
}

}  // namespace platform::share
