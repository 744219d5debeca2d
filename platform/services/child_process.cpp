/*
 * Runs programs in the background and collects their standard output without holding up the
 * caller. run() starts a child and returns a Pending at once; poll(), which tick_with() hooks into
 * the engine's service ticks, reads the pipes, notices children that have ended and resolves their
 * Pending. Running children stay in one shared list until poll() sees their end or a reset kills
 * them. Unless poll() is called, the result of a started child does not arrive.
 */
#include "platform/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/reset.h"

extern char** environ;

namespace platform::child_process {
namespace fs = std::filesystem;

namespace {

struct Child {
    pid_t pid = -1;
    int out = -1;  // the read end of its standard output, non-blocking
    bool exited = false;
    int status = 0;
    Outcome outcome;
    Pending<Outcome> pending;
};

std::vector<Child>& children() {
    static std::vector<Child> list;
    return list;
}

// Reads until the pipe is empty for now (EAGAIN, it stays open), ended (0 bytes) or broken. The
// last two close it and set out to -1, after which further calls do nothing. An interrupted read
// is tried again.
void drain(Child& c) {
    char buffer[4096];
    while (c.out >= 0) {
        const ssize_t n = ::read(c.out, buffer, sizeof buffer);
        if (n > 0) {
            c.outcome.output.append(buffer, static_cast<std::size_t>(n));
        } else if (n == 0) {
            ::close(c.out);
            c.out = -1;
        } else if (errno != EINTR) {
            if (errno != EAGAIN && errno != EWOULDBLOCK) {
                ::close(c.out);
                c.out = -1;
            }
            return;
        }
    }
}

void finish(Child& c) {
    c.outcome.started = true;
    // WEXITSTATUS has a meaning only after a normal exit, so a child ended by a signal gets -1.
    c.outcome.exit_code = WIFEXITED(c.status) ? WEXITSTATUS(c.status) : -1;
    c.pending.resolve(std::move(c.outcome));
}

// Children left at a reset are stopped and reaped, so none outlives a test.
void stop_all() {
    for (Child& c : children()) {
        // An exited child is already reaped and its pid may belong to another process, so it must
        // not be signalled.
        if (!c.exited) {
            ::kill(c.pid, SIGKILL);
            ::waitpid(c.pid, nullptr, 0);
        }
        if (c.out >= 0) ::close(c.out);
    }
    children().clear();
}

[[maybe_unused]] const bool hook = [] {
    register_reset_hook("child processes", stop_all);
    return true;
}();

}  // namespace

std::optional<fs::path> find_program(std::string_view name) {
    if (name.empty() || name.find('/') != std::string_view::npos) return std::nullopt;
    const char* path = std::getenv("PATH");
    if (path == nullptr) return std::nullopt;
    std::string_view rest(path);
    while (!rest.empty()) {
        const std::size_t colon = rest.find(':');
        // Without a colon, npos makes substr take the whole rest. For "/usr/bin::bin:/bin" the
        // folders tried are /usr/bin and /bin.
        const std::string_view dir = rest.substr(0, colon);
        rest = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
        if (dir.empty() || dir.front() != '/') continue;  // only absolute folders
        fs::path candidate = fs::path(dir) / name;
        std::error_code ec;
        if (fs::is_regular_file(candidate, ec) && ::access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
    }
    return std::nullopt;
}

Pending<Outcome> run(const fs::path& program, const std::vector<std::string>& args) {
    Pending<Outcome> pending;
    int pipe_fds[2];
    // Close-on-exec keeps both ends out of the child; the dup2 action below gives it a copy as
    // standard output, which stays open.
    if (::pipe2(pipe_fds, O_CLOEXEC) != 0) {
        log::write("child process " + program.filename().string() + " not started: no pipe");
        pending.resolve(Outcome{});
        return pending;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    std::vector<std::string> argv_text;
    argv_text.push_back(program.filename().string());
    argv_text.insert(argv_text.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // Pointers are taken once argv_text is complete, since a later push_back could move the
    // strings.
    for (std::string& a : argv_text) argv.push_back(a.data());
    argv.push_back(nullptr);

    pid_t pid = -1;
    const int rc = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    // The parent then gives up its copy of the write end, or the read end would never report the
    // end of the output.
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe_fds[1]);
    if (rc != 0) {
        ::close(pipe_fds[0]);
        log::write("child process " + program.filename().string() +
                   " not started: " + std::string(std::strerror(rc)));
        pending.resolve(Outcome{});
        return pending;
    }
    ::fcntl(pipe_fds[0], F_SETFL, ::fcntl(pipe_fds[0], F_GETFL) | O_NONBLOCK);
    // The read end is non-blocking by now, so drain() cannot stall a tick, while the child's own
    // writes still block as usual.
    Child c;
    c.pid = pid;
    c.out = pipe_fds[0];
    c.pending = pending;
    children().push_back(std::move(c));
    return pending;
}

void poll() {
    auto& list = children();
    for (Child& c : list) {
        // Comes before the exit check so that a child stuck on a full pipe can go on; the second
        // drain picks up what was written between this read and the exit.
        drain(c);
        if (!c.exited) {
            const pid_t r = ::waitpid(c.pid, &c.status, WNOHANG);
            if (r == c.pid || (r < 0 && errno == ECHILD)) c.exited = true;
        }
        if (c.exited) {
            drain(c);
            // A grandchild may keep the pipe open; once the child itself has
            // ended, what it wrote is all that counts.
            if (c.out >= 0) {
                ::close(c.out);
                c.out = -1;
            }
        }
    }
    for (auto it = list.begin(); it != list.end();) {
        if (it->exited) {
            // Leaves the list before its Pending resolves, so running() no longer counts it by
            // then.
            Child done = std::move(*it);
            it = list.erase(it);
            finish(done);
        } else {
            ++it;
        }
    }
}

void tick_with(Engine& engine) {
    engine.add_service_tick("child processes", poll);
}

std::size_t running() {
    return children().size();
}

}  // namespace platform::child_process
