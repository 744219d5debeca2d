#pragma once
// A game server on a loopback port for the lobby's requests: each script
// answers what the test sets (a fixed reply, or replies taken in turn), the
// profile pictures come from a map, every request is kept in arrival order,
// and the replies can be held back until the test lets them go.
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine.h"
#include "platform/http.h"
#include "tests/online/ascolto_loopback.h"

namespace lobby_test {

class server_lobby {
  public:
    struct richiesta {
        std::string script;
        std::vector<std::pair<std::string, std::string>> campi;  // in order
        std::string file_name;                                   // of a multipart file part
        std::string corpo;                                       // of that part
        std::string campo(const std::string& nome) const {
            for (const auto& [n, v] : campi)
                if (n == nome) return v;
            return "";
        }
        bool ha(const std::string& nome) const {
            for (const auto& c : campi)
                if (c.first == nome) return true;
            return false;
        }
    };

    server_lobby() {
        server_.Post(R"(/([A-Za-z0-9_]+\.php))",
                     [this](const httplib::Request& req, httplib::Response& res) {
                         richiesta r{req.matches[1], {}, {}, {}};
                         if (req.is_multipart_form_data()) {
                             for (const auto& [nome, f] : req.files) {
                                 if (f.filename.empty()) {
                                     r.campi.push_back({nome, f.content});
                                 } else {
                                     r.file_name = f.filename;
                                     r.corpo = f.content;
                                 }
                             }
                         } else {
                             r.campi = campi_di(req.body);
                         }
                         rispondi(std::move(r), res);
                     });
        server_.Get(
            R"(/images_profile/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
                std::unique_lock lock(mutex_);
                richieste_.push_back({"images_profile", {{"file", req.matches[1]}}, {}, {}});
                auto it = immagini_.find(req.matches[1]);
                if (it == immagini_.end()) {
                    res.status = 404;
                    return;
                }
                res.set_content(it->second, "image/png");
            });
        ascolto_.avvia(server_);
    }
    ~server_lobby() {
        {
            std::lock_guard lock(mutex_);
            chiuso_ = true;
        }
        cambiato_.notify_all();
        platform::http::reset();
        ascolto_.ferma();
    }

    std::string base() const { return ascolto_.base(); }

    // The reply of every request of `script` from now on.
    void risposta(const std::string& script, std::string testo) {
        std::lock_guard lock(mutex_);
        fisse_[script] = std::move(testo);
        code_.erase(script);
    }
    // Replies taken one per request; the last one stays.
    void risposte(const std::string& script, std::vector<std::string> testi) {
        std::lock_guard lock(mutex_);
        code_[script] = std::deque<std::string>(testi.begin(), testi.end());
    }
    // The reply made from each request of `script` (called on the server's
    // thread, which it may hold up).
    void gestore(const std::string& script, std::function<std::string(const richiesta&)> fn) {
        std::lock_guard lock(mutex_);
        gestori_[script] = std::move(fn);
    }
    void immagine(const std::string& file, std::string png) {
        std::lock_guard lock(mutex_);
        immagini_[file] = std::move(png);
    }
    void trattieni(bool si) {
        {
            std::lock_guard lock(mutex_);
            trattieni_ = si;
        }
        cambiato_.notify_all();
    }
    std::vector<richiesta> richieste(const std::string& script = "") {
        std::lock_guard lock(mutex_);
        std::vector<richiesta> out;
        for (const auto& r : richieste_)
            if (script.empty() || r.script == script) out.push_back(r);
        return out;
    }
    void dimentica() {
        std::lock_guard lock(mutex_);
        richieste_.clear();
    }

    // Until the server holds `n` requests of `script` (false after a few
    // seconds), moving the transfers on without game time passing.
    bool attendi_richieste(const std::string& script, std::size_t n) {
        for (int i = 0; i < 5000; ++i) {
            if (richieste(script).size() >= n) return true;
            platform::http::poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    // Frames, with real time passing, until the requests in flight have
    // their answers applied.
    static void attendi_risposte(platform::Engine& engine) {
        engine.step_frames(1);
        for (int i = 0; i < 5000 && platform::http::in_flight() > 0; ++i) {
            engine.step_frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        engine.step_frames(2);
    }

  private:
    static std::vector<std::pair<std::string, std::string>> campi_di(const std::string& corpo) {
        std::vector<std::pair<std::string, std::string>> out;
        std::size_t i = 0;
        while (i <= corpo.size() && !corpo.empty()) {
            std::size_t fine = corpo.find('&', i);
            if (fine == std::string::npos) fine = corpo.size();
            const std::string coppia = corpo.substr(i, fine - i);
            const std::size_t uguale = coppia.find('=');
            out.push_back({httplib::detail::decode_url(coppia.substr(0, uguale), true),
                           uguale == std::string::npos
                               ? ""
                               : httplib::detail::decode_url(coppia.substr(uguale + 1), true)});
            i = fine + 1;
        }
        return out;
    }
    void rispondi(richiesta r, httplib::Response& res) {
        std::unique_lock lock(mutex_);
        const std::string script = r.script;
        richieste_.push_back(std::move(r));
        cambiato_.wait(lock, [this] { return !trattieni_ || chiuso_; });
        std::string testo;
        if (auto g = gestori_.find(script); g != gestori_.end()) {
            const richiesta copia = richieste_.back();
            auto fn = g->second;
            lock.unlock();
            res.set_content(fn(copia), "text/plain");
            return;
        }
        if (auto c = code_.find(script); c != code_.end() && !c->second.empty()) {
            testo = c->second.front();
            if (c->second.size() > 1) c->second.pop_front();
        } else if (auto f = fisse_.find(script); f != fisse_.end()) {
            testo = f->second;
        }
        res.set_content(testo, "text/plain");
    }

    httplib::Server server_;
    test_http::ascolto_loopback ascolto_;
    std::mutex mutex_;
    std::condition_variable cambiato_;
    std::vector<richiesta> richieste_;
    std::map<std::string, std::string> fisse_;
    std::map<std::string, std::deque<std::string>> code_;
    std::map<std::string, std::string> immagini_;
    std::map<std::string, std::function<std::string(const richiesta&)>> gestori_;
    bool trattieni_ = false;
    bool chiuso_ = false;
};

}  // namespace lobby_test
