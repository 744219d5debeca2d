/*
 * Runs an HTTP server on a free loopback port that relays requests to the game server and lets
 * rules step in. Each request is handled on one of the server's threads by inoltra, which picks a
 * rule, answers from it or asks the real server, and records the exchange for passaggi. The rules,
 * the target port and the record are shared with the thread that drives the test, so they are
 * guarded by mutex_. The lock is released during the call to the game server, so a slow reply does
 * not hold up other requests.
 */
#include "tests/e2e/proxy_guasti.h"

#include <chrono>

#include "tests/online/campi_modulo.h"

namespace e2e {

std::map<std::string, std::string> campi_del_modulo(const std::string& corpo) {
    std::map<std::string, std::string> campi;
    // A field sent twice keeps its first value, since emplace does not overwrite.
    for (auto& [nome, valore] : test_http::campi_modulo(corpo)) campi.emplace(nome, valore);
    return campi;
}

proxy_guasti::proxy_guasti(int porta_server) : porta_server_(porta_server) {
    // Every device keeps a few connections open: a thread for each.
    server_.new_task_queue = [] { return new httplib::ThreadPool(64); };
    server_.set_keep_alive_timeout(30);
    auto gestore = [this](const httplib::Request& req, httplib::Response& res) {
        inoltra(req, res);
    };
    server_.Post(R"(/(.*))", gestore);
    server_.Get(R"(/(.*))", gestore);
    // Binding before the thread starts makes porta_ known by the time the constructor returns.
    porta_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

proxy_guasti::~proxy_guasti() {
    // stop() makes listen_after_bind return; without it the join would wait for ever.
    server_.stop();
    thread_.join();
}

void proxy_guasti::punta_a(int porta_server) {
    std::lock_guard lock(mutex_);
    porta_server_ = porta_server;
}

void proxy_guasti::aggiungi(regola_guasto r) {
    std::lock_guard lock(mutex_);
    regole_.push_back(std::move(r));
}

std::vector<passaggio> proxy_guasti::passaggi(const std::string& script) {
    std::lock_guard lock(mutex_);
    if (script.empty()) return passaggi_;
    std::vector<passaggio> out;
    for (const auto& p : passaggi_)
        if (p.script == script) out.push_back(p);
    return out;
}

void proxy_guasti::inoltra(const httplib::Request& req, httplib::Response& res) {
    passaggio p;
    p.script = req.matches[1];
    p.campi = campi_del_modulo(req.body);
    regola_guasto* regola = nullptr;
    int porta = 0;
    {
        std::lock_guard lock(mutex_);
        porta = porta_server_;
        for (auto& r : regole_) {
            // A used-up rule stays in the list and is passed over, and an empty `quando` accepts
            // any fields. The first match in order of adding wins.
            if (r.volte <= 0 || r.script != p.script || (r.quando && !r.quando(p.campi))) continue;
            regola = &r;
            break;
        }
        if (regola != nullptr && regola->rispondi) {
            // Counted down under the lock that chose the rule: with volte 1, two simultaneous
            // requests cannot both get the rule's reply.
            --regola->volte;
            p.guasto = true;
            p.risposta = *regola->rispondi;
            p.status = 200;
            passaggi_.push_back(p);
            res.set_content(p.risposta, "text/plain");
            return;
        }
    }

    httplib::Client server("127.0.0.1", porta);
    server.set_connection_timeout(2, 0);
    server.set_read_timeout(20, 0);
    httplib::Headers intestazioni;
    if (req.has_header("X-Burraco-Secret"))
        intestazioni.emplace("X-Burraco-Secret", req.get_header_value("X-Burraco-Secret"));
    std::string percorso = req.path;
    // httplib also puts the fields of a url-encoded body into params, so for a POST they would be
    // sent twice if added here.
    if (!req.params.empty() && req.method == "GET") {
        percorso += "?";
        bool primo = true;
        for (const auto& [k, v] : req.params) {
            percorso += (primo ? "" : "&") + httplib::detail::encode_query_param(k) + "=" +
                        httplib::detail::encode_query_param(v);
            primo = false;
        }
    }
    httplib::Result r = [&] {
        if (req.method == "GET") return server.Get(percorso, intestazioni);
        if (!req.is_multipart_form_data())
            return server.Post(percorso, intestazioni, req.body,
                               req.get_header_value("Content-Type"));
        // The proxy's own server took the parts out of the body: they go on
        // as parts (the picture upload).
        httplib::MultipartFormDataItems parti;
        for (const auto& [nome, f] : req.files)
            parti.push_back({nome, f.content, f.filename, f.content_type});
        return server.Post(percorso, intestazioni, parti);
    }();
    // No reply at all, from a refused connection or a timeout, uses up none of the rule's `volte`.
    if (!r) {
        p.status = 502;
        res.status = 502;
        res.set_content("no server", "text/plain");
    } else {
        p.status = r->status;
        p.risposta = r->body;
        std::lock_guard lock(mutex_);
        // The lock was released during the call, so `volte` is checked again: with volte 1 and two
        // requests holding the rule, the first reply back is rewritten and the second passes
        // unchanged. A rewriter that returns nothing leaves the count alone.
        if (regola != nullptr && regola->riscrivi && regola->volte > 0) {
            if (auto nuova = regola->riscrivi(p.risposta)) {
                --regola->volte;
                p.risposta = *nuova;
                p.guasto = true;
            }
        }
        res.status = r->status;
        res.set_content(p.risposta, r->get_header_value("Content-Type").empty()
                                        ? "text/plain"
                                        : r->get_header_value("Content-Type").c_str());
    }
    std::lock_guard lock(mutex_);
    passaggi_.push_back(std::move(p));
}

}  // namespace e2e
