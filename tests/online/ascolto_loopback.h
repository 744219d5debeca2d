#pragma once
// An httplib server answering on a free loopback port from a thread of its
// own, from `avvia` (once its routes are set) until `ferma`.
#include <httplib.h>

#include <chrono>
#include <string>
#include <thread>

namespace test_http {

class ascolto_loopback {
  public:
    ~ascolto_loopback() { ferma(); }

    void avvia(httplib::Server& server) {
        server_ = &server;
        porta_ = server.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([&server] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    void ferma() {
        if (!thread_.joinable()) return;
        server_->stop();
        thread_.join();
    }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(porta_); }

  private:
    httplib::Server* server_ = nullptr;
    std::thread thread_;
    int porta_ = 0;
};

}  // namespace test_http
