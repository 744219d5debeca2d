#pragma once
// A game server that takes every move notice ("ok") and has nothing to tell
// the opponent polls (the empty reply), on a loopback port: for online table
// tests that replay the other seats by hand. It counts the posts per script.
#include <httplib.h>

#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include "tests/online/ascolto_loopback.h"

namespace table_test {

class server_finto {
  public:
    server_finto() {
        server_.Post(R"(/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
            const std::string script = req.matches[1];
            {
                std::lock_guard lock(mutex_);
                ++post_[script];
            }
            res.set_content(script == "controlla_gioco_avversario.php" ? "" : "ok", "text/plain");
        });
        ascolto_.avvia(server_);
    }
    ~server_finto() { ascolto_.ferma(); }
    std::string base() const { return ascolto_.base(); }
    int post(const std::string& script) {
        std::lock_guard lock(mutex_);
        return post_[script];
    }

  private:
    httplib::Server server_;
    test_http::ascolto_loopback ascolto_;
    std::mutex mutex_;
    std::map<std::string, int> post_;
};

}  // namespace table_test
