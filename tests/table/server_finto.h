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
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~server_finto() {
        server_.stop();
        thread_.join();
    }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }
    int post(const std::string& script) {
        std::lock_guard lock(mutex_);
        return post_[script];
    }

  private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::map<std::string, int> post_;
};

}  // namespace table_test
