/*
 * Runs the server binary as a child process and talks to it as an HTTP client. TestDatabase::make
 * prepares a folder and a database, ServerProcess starts the server on them and reads the chosen
 * port from its output, and Client sends requests to that port. The remaining functions encode
 * form fields, split replies and supply the engine names and secrets that the tests use.
 */
#include "tests/server/server_harness.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <pqxx/pqxx>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <random>
#include <stdexcept>
#include <thread>

namespace servertest {

// Works byte by byte, so UTF-8 letters become several escapes. A space, 0x20, gives "%20": the
// high four bits pick the first digit, the low four the second. The unsigned type keeps bytes
// above 127 from becoming negative indexes.
std::string url_encode(const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

std::string form_body(const Fields& fields) {
    std::string out;
    for (const auto& [k, v] : fields) {
        if (!out.empty()) out += '&';
        out += url_encode(k) + "=" + url_encode(v);
    }
    return out;
}

std::optional<TestDatabase> TestDatabase::make(const std::string& engine, const std::string& test) {
    static std::atomic<int> counter{0};
    const char* root = std::getenv("BURRACO_TEST_ROOT");
    std::filesystem::path base = root ? root : std::filesystem::temp_directory_path();
    // A process id is used again by later runs on the same PostgreSQL (the
    // plain and the sanitizer builds share one), whose databases are kept for
    // a look after a failure: a random part keeps the names apart.
    static const std::string run = [] {
        std::random_device source;
        char text[9];
        // Eight hexadecimal digits and the closing zero fill the nine characters.
        std::snprintf(text, sizeof text, "%08x", source());
        return std::string(text);
    }();
    // The counter separates databases within one process, where the process id and the random part
    // stay the same.
    std::string name =
        "srv_" + std::to_string(::getpid()) + "_" + run + "_" + std::to_string(counter++);
    TestDatabase db;
    db.engine = engine;
    db.folder = base / "server" / (test + "_" + name);
    std::filesystem::remove_all(db.folder);
    std::filesystem::create_directories(db.folder);
    if (engine == "sqlite") {
        db.target = (db.folder / "server.sqlite").string();
        return db;
    }
    const char* admin = std::getenv("BURRACO_TEST_POSTGRES");
    // Without a PostgreSQL to connect to there is no database; the fixture turns the empty result
    // into a skipped test.
    if (!admin) return std::nullopt;
    pqxx::connection conn(std::string(admin) + " dbname=postgres");
    // PostgreSQL refuses CREATE DATABASE inside a transaction block, hence nontransaction. The
    // name has only lower-case letters, digits and underscores, so it needs no quotes.
    pqxx::nontransaction(conn).exec("CREATE DATABASE " + name);
    db.target = std::string(admin) + " dbname=" + name;
    return db;
}

// Returns only once the server has printed its port, so a client may connect at once. On failure
// it throws.
ServerProcess::ServerProcess(const TestDatabase& db, std::vector<std::string> extra) {
    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("pipe");
    // Port 0 lets the system choose a free port, so several servers can run side by side.
    std::vector<std::string> args = {BURRACO_SERVER_BINARY,
                                     "--port",
                                     "0",
                                     "--database",
                                     db.target,
                                     "--pictures",
                                     (db.folder / "pictures").string(),
                                     "--workers",
                                     "4",
                                     "--threads",
                                     "2"};
    args.insert(args.end(), extra.begin(), extra.end());
    pid_ = fork();
    if (pid_ == 0) {
        // The kernel kills the server if the thread that started it ends, so a crashed test run
        // leaves no server behind.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The server's standard output becomes the pipe that the parent reads.
        dup2(out[1], 1);
        close(out[0]);
        close(out[1]);
        // The pointers lead into the strings of args, which must stay alive until execv; execv
        // needs the null pointer at the end.
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        // Reached only if execv failed. _exit leaves without running the exit handlers copied from
        // the test process.
        _exit(127);
    }
    // The parent must close its copy of the write end: otherwise, if the server died before
    // printing, the read below would never see the end of the pipe and would hang.
    close(out[1]);
    FILE* in = fdopen(out[0], "r");
    unsigned port = 0;
    if (!in || std::fscanf(in, "listening %u", &port) != 1) {
        if (in) std::fclose(in);
        // A constructor that throws gets no destructor call, so the child has to be killed and
        // reaped here.
        kill_hard();
        throw std::runtime_error("the server did not start");
    }
    std::fclose(in);
    port_ = static_cast<unsigned short>(port);
}

// Asks the server to stop and waits until it has, which also reaps the process.
ServerProcess::~ServerProcess() {
    if (pid_ > 0) {
        ::kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
    }
}

void ServerProcess::kill_hard() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
    // Marks the process as gone, so the destructor does not signal an id the system may have given
    // to another process.
    pid_ = -1;
}

Client::Client(unsigned short port, std::string base)
    : http_("127.0.0.1", port), base_(std::move(base)) {
    http_.set_keep_alive(true);
    // A request without an answer fails after 20 seconds instead of blocking the test.
    http_.set_read_timeout(20, 0);
}

Reply Client::post(const std::string& script, const Fields& fields,
                   const std::optional<std::string>& secret) {
    return post_raw(script, form_body(fields), "application/x-www-form-urlencoded", secret);
}

Reply Client::post_raw(const std::string& script, const std::string& body, const std::string& type,
                       const std::optional<std::string>& secret) {
    httplib::Headers headers;
    if (secret) headers.emplace("X-Burraco-Secret", *secret);
    auto res = http_.Post((base_ + "/" + script).c_str(), headers, body, type.c_str());
    // No response at all gives a default Reply with status 0, which no HTTP answer has.
    if (!res) return {};
    return {res->status, res->body};
}

Reply Client::get(const std::string& path) {
    auto res = http_.Get((base_ + "/" + path).c_str());
    if (!res) return {};
    return {res->status, res->body};
}

// "a,,b," split at commas gives "a", "", "b", "" with keep_empty and "a", "b" without. An empty
// text gives one empty piece or none.
std::vector<std::string> split(const std::string& text, char separator, bool keep_empty) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        size_t end = text.find(separator, start);
        std::string piece =
            text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (keep_empty || !piece.empty()) out.push_back(piece);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return out;
}

// Both names are listed whatever the environment holds, so a run without PostgreSQL shows those
// tests as skipped.
std::vector<std::string> engines() {
    return {"sqlite", "postgresql"};
}

// Pads with x to 40 characters: "s3cret-p1-" has 10 and gets 30 more. The same seed gives the same
// secret, so a test can ask for it again.
std::string secret_for(const std::string& seed) {
    std::string s = "s3cret-" + seed + "-";
    while (s.size() < 40) s += "x";
    return s;
}

}  // namespace servertest
