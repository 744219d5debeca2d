/*
 * Starts a game server, a proxy in front of it and one child process per device, then judges the
 * match from the text files the devices write. The constructor brings up the server and then the
 * proxy, avvia forks the devices against the proxy's address, and attendi_tutti collects their
 * exit statuses. The devices send nothing back directly: righe and nel_log read their files afresh
 * at every call, and disaccordo and turni_comuni work on those lines. Since devices know just the
 * proxy's port, the server can be replaced during a match.
 */
#include "tests/e2e/regia.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <fstream>
#include <sstream>
#include <thread>

namespace e2e {
namespace {

// Empty pieces are dropped, so "a##b" split at '#' gives "a" and "b". Positions in the result
// therefore shift when a piece is empty.
std::vector<std::string> dividi(const std::string& s, char sep) {
    std::vector<std::string> out;
    std::stringstream in(s);
    std::string p;
    while (std::getline(in, p, sep))
        if (!p.empty()) out.push_back(p);
    return out;
}

void attesa(double secondi) {
    std::this_thread::sleep_for(std::chrono::duration<double>(secondi));
}

servertest::Reply posta(int porta, const std::string& script, const servertest::Fields& campi) {
    servertest::Client c(static_cast<unsigned short>(porta));
    return c.post(script, campi);
}

}  // namespace

// The first word is the line's type and the rest are key=value pairs: "turno mano=1 n=3" gives
// tipo "turno" with mano "1" and n "3". A file that does not exist yet gives no lines.
std::vector<riga> dispositivo::righe() const {
    std::vector<riga> out;
    std::ifstream in(cronaca());
    std::string linea;
    while (std::getline(in, linea)) {
        const std::vector<std::string> parti = dividi(linea, ' ');
        if (parti.empty()) continue;
        riga r;
        r.tipo = parti[0];
        for (std::size_t i = 1; i < parti.size(); ++i) {
            // Cut at the first '=', so a value may hold further ones. A word without '=' is
            // ignored.
            const std::size_t uguale = parti[i].find('=');
            if (uguale != std::string::npos)
                r.campi[parti[i].substr(0, uguale)] = parti[i].substr(uguale + 1);
        }
        out.push_back(std::move(r));
    }
    return out;
}

// Counts lines and not occurrences: a line that holds the fragment twice adds one.
int dispositivo::nel_log(const std::string& frammento) const {
    std::ifstream in(log());
    std::string linea;
    int n = 0;
    while (std::getline(in, linea)) n += linea.find(frammento) != std::string::npos;
    return n;
}

regia::regia(const std::string& nome, double speedup) : speedup_(speedup) {
    db_ = servertest::TestDatabase::make("sqlite", "e2e_" + nome);
    cartella_ = db_->folder;
    // The match timings of the server are in real seconds; the devices' game
    // seconds pass `speedup` times faster.
    const int guardia = std::max(1, static_cast<int>(std::ceil(12 / speedup)));
    // The guard is passed in whole seconds, rounded up: speedup 5 gives 12 / 5 = 2.4, so 3, and
    // speedup 20 gives 0.6, so 1.
    server_ = std::make_unique<servertest::ServerProcess>(
        *db_, std::vector<std::string>{"--hand-guard", std::to_string(guardia)});
    proxy_ = std::make_unique<proxy_guasti>(server_->port());
}

regia::~regia() {
    for (auto& d : dispositivi_) {
        // A failed fork leaves pid at -1, and kill with -1 would signal every process this user
        // may signal. A device with `uscito` set has been reaped already, and its pid may belong
        // to another process by now.
        if (d->pid > 0 && !d->uscito) {
            ::kill(d->pid, SIGKILL);
            int status = 0;
            ::waitpid(d->pid, &status, 0);
        }
    }
    // The proxy stops while its server is still there, so requests in progress can still be
    // answered before its thread is joined.
    proxy_.reset();
    server_.reset();
}

// For two seats the table is created under a new name; for any other number an existing one is
// looked up. The result is what avvia takes as `tavolo`, and it is empty when no table is wholly
// free.
std::string regia::tavolo(int posti) {
    static std::atomic<int> contatore{0};
    if (posti == 2) {
        // The process id keeps parallel test programs apart and the counter keeps tables of one
        // program apart: process 4242 makes "e2e4242x0", then "e2e4242x1".
        const std::string nome =
            "e2e" + std::to_string(::getpid()) + "x" + std::to_string(contatore++);
        posta(proxy_->porta(), "createnotification4.php",
              {{"author", "regia"}, {"password_game", nome}, {"date_game", "2026-01-01 10:00:00"}});
        return nome;
    }
    // Rooms 3 to 5 always hold tables with every seat free.
    const servertest::Reply r = posta(proxy_->porta(), "getallnotifications4players.php",
                                      {{"author", "regia"}, {"stanza", "3"}});
    for (const std::string& rec : dividi(r.body, '#')) {
        const std::vector<std::string> f = servertest::split(rec, ',', true);
        // A seat that still carries its placeholder name "sedia1" to "sedia4" is free. The size
        // test comes first so that short records are not read past their end.
        if (f.size() >= 18 && f[2] == "sedia1" && f[3] == "sedia2" && f[4] == "sedia3" &&
            f[5] == "sedia4")
            return f[1];
    }
    return {};
}

dispositivo& regia::avvia(const std::string& id, const std::string& nome, const std::string& tavolo,
                          int posto, int posti, const std::string& copione,
                          const std::vector<std::string>& extra) {
    auto d = std::make_unique<dispositivo>();
    d->id = id;
    d->nome = nome;
    d->posto = posto;
    d->cartella = cartella_ / ("dispositivo_" + id);
    std::filesystem::create_directories(d->cartella);
    // The first entry is also the path given to execv. The seed depends on the order of starting
    // and the seat, so a run can be repeated: the first device at seat 1 gets 1001, the second at
    // seat 2 gets 1000 + 17 + 2 = 1019.
    std::vector<std::string> args = {BURRACO_GIOCATORE_BINARY,
                                     "--data",
                                     d->cartella.string(),
                                     "--server",
                                     base(),
                                     "--id",
                                     id,
                                     "--name",
                                     nome,
                                     "--table",
                                     tavolo,
                                     "--seat",
                                     std::to_string(posto),
                                     "--players",
                                     std::to_string(posti),
                                     "--speedup",
                                     std::to_string(speedup_),
                                     "--seed",
                                     std::to_string(1000 + dispositivi_.size() * 17 + posto),
                                     "--script",
                                     copione,
                                     "--report",
                                     d->cronaca().string()};
    args.insert(args.end(), extra.begin(), extra.end());
    const std::string log = d->log().string();
    d->pid = ::fork();
    if (d->pid == 0) {
        // The kernel kills the device when the thread that forked it ends, so a crashed test
        // leaves no devices behind. For the same reason avvia must be called from a thread that
        // outlives the match.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        const int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            ::dup2(fd, 2);
            ::dup2(fd, 1);
            ::close(fd);
        }
        // execv needs a null-terminated array of pointers into `args`. If it fails, the child
        // leaves with 127, which attendi_tutti then stores in `uscito`.
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    // The vector holds pointers, so the returned reference stays valid when later devices make it
    // grow.
    dispositivi_.push_back(std::move(d));
    return *dispositivi_.back();
}

// The condition is tested before the clock, so one that already holds gives true even with
// `secondi` at 0.
bool regia::attendi(const std::function<bool()>& condizione, double secondi) {
    const auto fine = std::chrono::steady_clock::now() + std::chrono::duration<double>(secondi);
    while (!condizione()) {
        if (std::chrono::steady_clock::now() > fine) return false;
        attesa(0.02);
    }
    return true;
}

bool regia::attendi_tutti(double secondi) {
    // Goes through the whole list without stopping at the first running device, so each one that
    // has ended is reaped in the same pass.
    auto raccogli = [this] {
        bool tutti = true;
        for (auto& d : dispositivi_) {
            // A process can be reaped once: another waitpid would fail and the device would count
            // as running until the time-out.
            if (d->uscito) continue;
            int status = 0;
            // A device ended by a signal is stored as a shell reports it, 128 plus the signal, so
            // a SIGKILL reads 137.
            if (::waitpid(d->pid, &status, WNOHANG) == d->pid)
                d->uscito = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            else
                tutti = false;
        }
        return tutti;
    };
    if (attendi(raccogli, secondi)) return true;
    for (auto& d : dispositivi_) {
        if (d->uscito) continue;
        ::kill(d->pid, SIGKILL);
        int status = 0;
        ::waitpid(d->pid, &status, 0);
        d->uscito = 128 + SIGKILL;
    }
    return false;
}

void regia::riavvia_server() {
    server_->kill_hard();
    // The database object is kept, so the new process finds the tables and matches of the old one.
    server_.reset();
    const int guardia = std::max(1, static_cast<int>(std::ceil(12 / speedup_)));
    server_ = std::make_unique<servertest::ServerProcess>(
        *db_, std::vector<std::string>{"--hand-guard", std::to_string(guardia)});
    // The new server may listen on another port. Until this call the proxy still uses the old one,
    // while the devices keep the address they were started with.
    proxy_->punta_a(server_->port());
}

namespace {

struct linee {
    std::map<std::pair<int, int>, riga> turni;  // (hand, turn)
    std::map<int, riga> mani, fine_mani;
};

// Indexes a device's lines by hand and turn; other types of line are left out. When a key comes
// twice the first line stays, since emplace does not overwrite.
linee raccogli(const dispositivo& d) {
    linee l;
    for (riga& r : d.righe()) {
        if (r.tipo == "turno") {
            // The key is taken before `r` is moved from. Its fields must be numbers, because
            // std::stoi throws on the empty text campo gives for a missing one.
            const std::pair<int, int> k{std::stoi(r.campo("mano")), std::stoi(r.campo("n"))};
            l.turni.emplace(k, std::move(r));
        } else if (r.tipo == "mano") {
            l.mani.emplace(std::stoi(r.campo("n")), std::move(r));
        } else if (r.tipo == "fine_mano") {
            l.fine_mani.emplace(std::stoi(r.campo("mano")), std::move(r));
        }
    }
    return l;
}

// Returns the first field that differs, as in "hand 1 turn 3: stock 40 / 39 (a vs b)". A field
// missing on one side counts as empty, so it differs from any value and agrees with another
// missing one.
std::string confronta(const std::string& cosa, const riga& a, const riga& b,
                      std::initializer_list<const char*> campi, const std::string& chi) {
    for (const char* c : campi)
        if (a.campo(c) != b.campo(c))
            return cosa + ": " + c + " " + a.campo(c) + " / " + b.campo(c) + " (" + chi + ")";
    return {};
}

}  // namespace

std::string regia::disaccordo() const {
    if (dispositivi_.size() < 2) return {};
    std::vector<linee> tutte;
    for (const auto& d : dispositivi_) tutte.push_back(raccogli(*d));
    // The first device is the reference for all the others, which is enough for the keys it has,
    // since equality carries over.
    const linee& primo = tutte[0];
    for (std::size_t i = 1; i < tutte.size(); ++i) {
        const std::string chi = dispositivi_[0]->id + " vs " + dispositivi_[i]->id;
        for (const auto& [n, r] : tutte[i].mani) {
            auto it = primo.mani.find(n);
            // A hand that the reference did not write is skipped, as are turns and hand ends
            // below. An empty result therefore also comes from devices with nothing in common;
            // turni_comuni tells how many turns could be compared.
            if (it == primo.mani.end()) continue;
            if (auto e =
                    confronta("hand " + std::to_string(n), it->second, r, {"mazzo", "primo"}, chi);
                !e.empty())
                return e;
        }
        for (const auto& [k, r] : tutte[i].turni) {
            auto it = primo.turni.find(k);
            if (it == primo.turni.end()) continue;
            const std::string cosa =
                "hand " + std::to_string(k.first) + " turn " + std::to_string(k.second);
            if (auto e = confronta(cosa, it->second, r,
                                   {"mover", "stock", "cima", "lato1", "lato2", "punti1", "punti2"},
                                   chi);
                !e.empty())
                return e;
        }
        for (const auto& [n, r] : tutte[i].fine_mani) {
            auto it = primo.fine_mani.find(n);
            if (it == primo.fine_mani.end()) continue;
            if (auto e = confronta("end of hand " + std::to_string(n), it->second, r,
                                   {"punti1", "punti2"}, chi);
                !e.empty())
                return e;
        }
    }
    return {};
}

// Counts the first device's turns that are found in all the others. With a single device that is
// all its turns.
int regia::turni_comuni() const {
    if (dispositivi_.empty()) return 0;
    std::vector<linee> tutte;
    for (const auto& d : dispositivi_) tutte.push_back(raccogli(*d));
    int n = 0;
    for (const auto& [k, r] : tutte[0].turni) {
        bool in_tutti = true;
        for (std::size_t i = 1; i < tutte.size(); ++i)
            in_tutti = in_tutti && tutte[i].turni.count(k) > 0;
        n += in_tutti;
    }
    return n;
}

}  // namespace e2e
