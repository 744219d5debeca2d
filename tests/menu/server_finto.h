#pragma once
// A game server on a loopback port for the menu's polls: it answers the
// badge script, the desktop push script and the registration with replies
// the test sets, keeps
// every form it was sent, and can hold its replies back until the test lets
// them go.
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine.h"
#include "platform/http.h"
#include "tests/online/ascolto_loopback.h"

namespace menu_test {

class server_finto {
  public:
    struct richiesta {
        std::string script;
        std::multimap<std::string, std::string> campi;
        std::string segreto;  // the X-Burraco-Secret header, "" without one
        std::string campo(const std::string& nome) const {
            auto it = campi.find(nome);
            return it == campi.end() ? "" : it->second;
        }
    };

    server_finto() {
        auto gestore = [this](const httplib::Request& req, httplib::Response& res) {
            std::unique_lock lock(mutex_);
            richieste_.push_back({req.path.substr(1),
                                  {req.params.begin(), req.params.end()},
                                  req.get_header_value("X-Burraco-Secret")});
            cambiato_.notify_all();
            cambiato_.wait(lock, [this] { return !trattieni_ || chiuso_; });
            auto it = risposte_.find(req.path.substr(1));
            res.set_content(it == risposte_.end() ? "" : it->second, "text/plain");
        };
        server_.Post("/getallnotification.php", gestore);
        server_.Post("/push_desktop.php", gestore);
        server_.Post("/adduser.php", gestore);
        ascolto_.avvia(server_);
    }
    ~server_finto() {
        {
            std::lock_guard lock(mutex_);
            chiuso_ = true;
        }
        cambiato_.notify_all();
        platform::http::reset();
        ascolto_.ferma();
    }

    std::string base() const { return ascolto_.base(); }

    void risposta(const std::string& script, std::string testo) {
        std::lock_guard lock(mutex_);
        risposte_[script] = std::move(testo);
    }
    void trattieni(bool si) {
        {
            std::lock_guard lock(mutex_);
            trattieni_ = si;
        }
        cambiato_.notify_all();
    }
    std::vector<richiesta> richieste(const std::string& script) {
        std::lock_guard lock(mutex_);
        std::vector<richiesta> out;
        for (const auto& r : richieste_)
            if (r.script == script) out.push_back(r);
        return out;
    }

    // Runs frames, with real time passing, until the requests in flight have
    // their answers applied (at most a few seconds).
    static void attendi_risposte(platform::Engine& engine) {
        engine.step_frames(2);
        for (int i = 0; i < 5000 && platform::http::in_flight() > 0; ++i) {
            engine.step_frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        engine.step_frames(2);
    }
    // Moves the transfers on, without game time passing, until the server
    // holds `n` requests of `script` (false after a few seconds).
    bool attendi_richieste(const std::string& script, std::size_t n) {
        for (int i = 0; i < 5000; ++i) {
            if (richieste(script).size() >= n) return true;
            platform::http::poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

  private:
    httplib::Server server_;
    test_http::ascolto_loopback ascolto_;
    std::mutex mutex_;
    std::condition_variable cambiato_;
    std::vector<richiesta> richieste_;
    std::map<std::string, std::string> risposte_;
    bool trattieni_ = false;
    bool chiuso_ = false;
};

}  // namespace menu_test
