#pragma once
// Starts the real burraco-server on a free loopback port, on SQLite or on a
// PostgreSQL database of its own, and speaks HTTP to it.
#include <httplib.h>
#include <sys/types.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace servertest {

using Fields = std::vector<std::pair<std::string, std::string>>;

std::string url_encode(const std::string& text);
std::string form_body(const Fields& fields);

// A database for one test: a SQLite file in a fresh folder, or a new
// PostgreSQL database when the test command started one.
struct TestDatabase {
    std::string engine;  // "sqlite" or "postgresql"
    std::string target;  // the --database value
    std::filesystem::path folder;
    static std::optional<TestDatabase> make(const std::string& engine, const std::string& test);
};

class ServerProcess {
  public:
    ServerProcess(const TestDatabase& db, std::vector<std::string> extra = {});
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    unsigned short port() const { return port_; }
    void kill_hard();  // SIGKILL, as a crash
    bool running() const { return pid_ > 0; }

  private:
    pid_t pid_ = -1;
    unsigned short port_ = 0;
};

struct Reply {
    int status = 0;  // 0 on a network error
    std::string body;
};

class Client {
  public:
    explicit Client(unsigned short port, std::string base = "");
    Reply post(const std::string& script, const Fields& fields,
               const std::optional<std::string>& secret = std::nullopt);
    Reply post_raw(const std::string& script, const std::string& body, const std::string& type,
                   const std::optional<std::string>& secret = std::nullopt);
    Reply get(const std::string& path);

  private:
    httplib::Client http_;
    std::string base_;
};

// Splits like the device does: keep_empty mirrors the callers that keep
// empty fields.
std::vector<std::string> split(const std::string& text, char separator, bool keep_empty);

// The engines the tests run on; PostgreSQL only when the test command gave
// one (BURRACO_TEST_POSTGRES).
std::vector<std::string> engines();

// A secret in the accepted form, distinct per seed.
std::string secret_for(const std::string& seed);

}  // namespace servertest
