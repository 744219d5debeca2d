#pragma once
// A game server that answers from a script the test writes: per script a
// queue of replies (then a standing one), replies held back until the test
// lets them go, and every post recorded with its fields in the order sent.
// For the table's online behaviour at one device; the real server serves the
// end-to-end tests.
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/online/ascolto_loopback.h"
#include "tests/online/campi_modulo.h"

namespace online_test {

struct post_ricevuto {
    std::string script;
    std::vector<std::pair<std::string, std::string>> campi;  // in the order sent
    std::string segreto;                                     // the X-Burraco-Secret header

    std::optional<std::string> campo(const std::string& nome) const {
        for (const auto& [n, v] : campi)
            if (n == nome) return v;
        return std::nullopt;
    }
    std::vector<std::string> nomi() const {
        std::vector<std::string> n;
        for (const auto& c : campi) n.push_back(c.first);
        return n;
    }
};

class server_copione {
  public:
    server_copione() {
        server_.Post(R"(/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
            std::string script = req.matches[1];
            std::unique_lock lock(mutex_);
            posts_.push_back(
                {script, campi_di(req.body), req.get_header_value("X-Burraco-Secret")});
            if (trattenuti_.count(script) > 0) {
                ++in_attesa_;
                cambiato_.wait_for(lock, std::chrono::seconds(20),
                                   [&] { return trattenuti_.count(script) == 0 || chiuso_; });
                --in_attesa_;
                cambiato_.notify_all();
            }
            std::string risposta = "ok";
            auto& coda = code_[script];
            if (!coda.empty()) {
                risposta = coda.front();
                coda.pop_front();
            } else if (auto it = standing_.find(script); it != standing_.end()) {
                risposta = it->second;
            }
            if (risposta == "<500>") {
                res.status = 500;
                res.set_content("trouble", "text/plain");
                return;
            }
            res.set_content(risposta, "text/plain");
        });
        ascolto_.avvia(server_);
    }
    ~server_copione() {
        {
            std::lock_guard lock(mutex_);
            chiuso_ = true;
        }
        cambiato_.notify_all();
        ascolto_.ferma();
    }

    std::string base() const { return ascolto_.base(); }

    // The next replies of a script, then `sempre` for every later one ("ok"
    // unless set). "<500>" answers with a server error.
    void rispondi(const std::string& script, std::deque<std::string> prossime) {
        std::lock_guard lock(mutex_);
        code_[script] = std::move(prossime);
    }
    void rispondi_sempre(const std::string& script, std::string sempre) {
        std::lock_guard lock(mutex_);
        standing_[script] = std::move(sempre);
    }
    // Holds the script's replies until it is let go; letting go returns once
    // the held replies are on their way.
    void trattieni(const std::string& script, bool si) {
        std::unique_lock lock(mutex_);
        if (si) {
            trattenuti_[script] = true;
            return;
        }
        trattenuti_.erase(script);
        cambiato_.notify_all();
        cambiato_.wait_for(lock, std::chrono::seconds(20), [&] { return in_attesa_ == 0; });
    }
    int in_attesa() {
        std::lock_guard lock(mutex_);
        return in_attesa_;
    }

    std::vector<post_ricevuto> posts(const std::string& script = "") {
        std::lock_guard lock(mutex_);
        std::vector<post_ricevuto> out;
        for (const auto& p : posts_)
            if (script.empty() || p.script == script) out.push_back(p);
        return out;
    }
    void dimentica() {
        std::lock_guard lock(mutex_);
        posts_.clear();
    }
    // Back to a server that has heard nothing and answers "ok" to all.
    void azzera() {
        {
            std::lock_guard lock(mutex_);
            posts_.clear();
            code_.clear();
            standing_.clear();
            trattenuti_.clear();
        }
        cambiato_.notify_all();
    }

  private:
    static std::vector<std::pair<std::string, std::string>> campi_di(const std::string& body) {
        return test_http::campi_modulo(body);
    }

    httplib::Server server_;
    test_http::ascolto_loopback ascolto_;
    std::mutex mutex_;
    std::condition_variable cambiato_;
    std::vector<post_ricevuto> posts_;
    std::map<std::string, std::deque<std::string>> code_;
    std::map<std::string, std::string> standing_;
    std::map<std::string, bool> trattenuti_;
    int in_attesa_ = 0;
    bool chiuso_ = false;
};

}  // namespace online_test
