#pragma once
// The driver of an end-to-end match: the real game server on loopback behind
// the fault-injecting proxy, one burraco-giocatore process per device (each
// with its own data folder, player id and secret, the same speed-up), the
// lines each device writes, and the check that the devices agree after every
// turn. Used by the end-to-end tests and the whole-match benchmark.
#include <sys/types.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/proxy_guasti.h"
#include "tests/server/server_harness.h"

namespace e2e {

// One line of a device (tests/e2e/cronaca.h).
struct riga {
    std::string tipo;
    std::map<std::string, std::string> campi;
    std::string campo(const std::string& k) const {
        auto it = campi.find(k);
        return it == campi.end() ? "" : it->second;
    }
};

struct dispositivo {
    std::string id, nome;
    int posto = 1;
    std::filesystem::path cartella;  // its data folder, report and log
    pid_t pid = -1;
    std::optional<int> uscito;  // the exit status once it has ended

    std::filesystem::path cronaca() const { return cartella / "cronaca.txt"; }
    std::filesystem::path log() const { return cartella / "log.txt"; }
    std::vector<riga> righe() const;
    // Lines of the device's debug log that hold `frammento`.
    int nel_log(const std::string& frammento) const;
};

class regia {
  public:
    // `nome` names the folder of the run under $BURRACO_TEST_ROOT (or the
    // system's temp folder); the server gets its match timings scaled to the
    // speed-up.
    regia(const std::string& nome, double speedup);
    ~regia();
    regia(const regia&) = delete;
    regia& operator=(const regia&) = delete;

    double speedup() const { return speedup_; }
    proxy_guasti& proxy() { return *proxy_; }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(proxy_->porta()); }

    // A fresh lobby table: a 2-seat one made in room 0, or a free 4-seat one.
    std::string tavolo(int posti);

    // Starts a device at a table's seat; `extra` goes on its command line.
    dispositivo& avvia(const std::string& id, const std::string& nome, const std::string& tavolo,
                       int posto, int posti, const std::string& copione,
                       const std::vector<std::string>& extra = {});
    std::vector<std::unique_ptr<dispositivo>>& dispositivi() { return dispositivi_; }

    // Waits (real time) until every device has ended or `secondi` have gone;
    // the ones still running are then killed. False when some were.
    bool attendi_tutti(double secondi);
    // Waits until the condition holds, checking every 20 ms; false on time-out.
    bool attendi(const std::function<bool()>& condizione, double secondi);

    // The server dies as in a crash and comes back on the same database.
    void riavvia_server();

    // The first disagreement between the devices' lines, empty when they
    // agree: the same hands with the same decks, and for every turn written
    // by all the devices still playing it the same mover, stock count, top
    // card, melds of both sides and scores; the same scores at every hand end.
    std::string disaccordo() const;
    // Turns written by every device.
    int turni_comuni() const;

  private:
    std::filesystem::path cartella_;
    double speedup_;
    std::optional<servertest::TestDatabase> db_;
    std::unique_ptr<servertest::ServerProcess> server_;
    std::unique_ptr<proxy_guasti> proxy_;
    std::vector<std::unique_ptr<dispositivo>> dispositivi_;
};

}  // namespace e2e
