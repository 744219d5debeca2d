#pragma once
// A small HTTP proxy between the game processes and the game server, which
// can answer or rewrite chosen requests instead of the server: the faults of
// a network or a server that the end-to-end tests inject. It forwards every
// other request as it is (the secret header too) to the server's current
// port, which may change when the server is restarted; while no server
// answers, the proxy answers 502.
#include <httplib.h>

#include <functional>
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace e2e {

// One request as it went through, with the reply the game got.
struct passaggio {
    std::string script;
    std::map<std::string, std::string> campi;
    std::string risposta;
    int status = 0;
    bool guasto = false;  // answered or rewritten by a rule
};

// A rule: for the requests it matches (the script and a test of the fields),
// up to `volte` times, either a reply of its own in place of the server's, or
// the server's reply rewritten.
struct regola_guasto {
    std::string script;
    std::function<bool(const std::map<std::string, std::string>&)> quando;
    int volte = 1;
    std::optional<std::string> rispondi;
    std::function<std::optional<std::string>(const std::string& risposta)> riscrivi;
};

class proxy_guasti {
  public:
    explicit proxy_guasti(int porta_server);
    ~proxy_guasti();
    proxy_guasti(const proxy_guasti&) = delete;
    proxy_guasti& operator=(const proxy_guasti&) = delete;

    int porta() const { return porta_; }
    void punta_a(int porta_server);
    void aggiungi(regola_guasto r);
    std::vector<passaggio> passaggi(const std::string& script = "");

  private:
    void inoltra(const httplib::Request& req, httplib::Response& res);

    httplib::Server server_;
    std::thread thread_;
    int porta_ = 0;
    std::mutex mutex_;
    int porta_server_ = 0;
    std::list<regola_guasto> regole_;  // a rule in use keeps its place
    std::vector<passaggio> passaggi_;
};

// The url-encoded fields of a form body.
std::map<std::string, std::string> campi_del_modulo(const std::string& corpo);

}  // namespace e2e
