// Nord's melding pass on the table: the four searches of the pure pass, one
// phase after the other, each called again 1 s after it laid something; the
// melds found fly from nord's hand to the table, face up.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "common/codice_carta.h"
#include "computer/game_manager/lettura_tavolo.h"
#include "computer/passata_combinazioni.h"
#include "platform/log.h"
#include "table/game_manager.h"

namespace {

// The searches work on the pure side state; the hand model and the flags
// stay the controller's fields.
struct lato_nord {
    GameManager& gm;
    std::vector<carta>& mano;
    computer::stato_nord stato;

    lato_nord(GameManager& g, std::vector<carta>& m) : gm(g), mano(m) {
        stato.ottobre22_carte_mano_computer = std::move(m);
        stato.giocatore_nord_pozzetto_preso = g.pozzetti.giocatore_nord_pozzetto_preso;
        stato.burraco_nord_fatto = g.in_corso.burraco_nord_fatto;
    }
    ~lato_nord() {
        mano = std::move(stato.ottobre22_carte_mano_computer);
        gm.in_corso.burraco_nord_fatto = stato.burraco_nord_fatto;
    }
    lato_nord(const lato_nord&) = delete;
    lato_nord& operator=(const lato_nord&) = delete;
};

}  // namespace

namespace computer_scena {

std::vector<platform::SceneObject*> mano_nord_disponibile(const GameManager& gm) {
    std::vector<platform::SceneObject*> r = oggetti_carta(gm.scena.carte_mano_nord_tavolo);
    std::erase_if(r, [&gm](const platform::SceneObject* o) {
        return std::find(gm.carte_nord_in_volo.begin(), gm.carte_nord_in_volo.end(), o->id()) !=
               gm.carte_nord_in_volo.end();
    });
    return r;
}

// Turns the laid records' card objects face up, groups them under the first
// and sends the group on the meld flight; the pass does not wait for it.
void posa_giocate(GameManager& gm, const std::vector<computer::giocata_nord>& giocate,
                  const std::vector<platform::SceneObject*>& pannelli) {
    for (const computer::giocata_nord& g : giocate) {
        const std::vector<platform::SceneObject*> mano = mano_nord_disponibile(gm);
        const auto posizioni = computer::trova_carte_in_mano(carte_di(mano), g.carte);
        if (!posizioni || posizioni->empty()) {
            platform::log::write("computer: carte della giocata non trovate in mano");
            continue;
        }
        std::vector<platform::SceneObject*> oggetti;
        for (const std::size_t p : *posizioni) oggetti.push_back(mano[p]);
        platform::SceneObject& radice = *oggetti.front();
        for (platform::SceneObject* o : oggetti) GameManager::gira_carta(*o, true);
        for (std::size_t i = 1; i < oggetti.size(); ++i) oggetti[i]->set_parent(radice, true);
        gm.carte_nord_in_volo.push_back(radice.id());

        platform::SceneObject* lista = g.lista_esistente && *g.lista_esistente < pannelli.size()
                                           ? pannelli[*g.lista_esistente]
                                           : nullptr;
        std::string codici;
        for (const carta& c : g.carte) codici += common::codice_carta(c) + " ";
        platform::log::write("computer posa " + codici + (lista ? "su una giocata" : "nuova"));
        gm.start_routine(gm.ottobre22_muovo_carte_sul_gioco_sud_nord_cour(
            &radice, lista, g.analisi,
            [&gm](platform::SceneObject& l) { gm.callback_carte_arrivate_su_giochi(l); }));
    }
}

}  // namespace computer_scena

std::optional<carta> GameManager::ottobre22_computer_cerca_lista_terra_dove_attaccare(
    std::vector<carta>& mano) {
    const computer_scena::giocate_area giocate =
        computer_scena::giocate_di(scena.giocate_est_ovest);
    computer::esito_ricerca esito;
    {
        lato_nord nord(*this, mano);
        esito = computer::ottobre22_computer_cerca_lista_terra_dove_attaccare(
            nord.stato, giocate.carte, burracoreale);
    }
    computer_scena::posa_giocate(*this, esito.giocate, giocate.pannelli);
    if (!esito.continua) return std::nullopt;
    return esito.giocate.back().carte.front();
}

namespace {

// Runs, sets and wild runs answer the size of the last meld they laid, or 0
// when the pass must move on. A search that found a meld but laid nothing
// answers 0, so a phase never repeats without laying.
template <class Ricerca>
int cerca_e_posa(GameManager& gm, std::vector<carta>& mano, Ricerca ricerca) {
    computer::esito_ricerca esito;
    {
        lato_nord nord(gm, mano);
        esito = ricerca(nord.stato, GameManager::burracoreale);
    }
    computer_scena::posa_giocate(gm, esito.giocate, {});
    if (!esito.continua) return 0;
    return static_cast<int>(esito.giocate.back().carte.size());
}

}  // namespace

int GameManager::ottobre22_computer_cerca_sequenza(std::vector<carta>& mano) {
    return cerca_e_posa(*this, mano, computer::ottobre22_computer_cerca_sequenza);
}

int GameManager::ottobre22_computer_cerca_combinazioni(std::vector<carta>& mano) {
    return cerca_e_posa(*this, mano, computer::ottobre22_computer_cerca_combinazioni);
}

int GameManager::ottobre22_computer_cerca_sequenza_con_pinella(std::vector<carta>& mano) {
    return cerca_e_posa(*this, mano, computer::ottobre22_computer_cerca_sequenza_con_pinella) != 0
               ? 1
               : 0;
}

platform::Routine GameManager::computer_analizza_carte() {
    co_await platform::wait_seconds(2);
    in_corso.ottobre22_carte_mano_computer = computer_scena::carte_di(scena.carte_mano_nord_tavolo);
    carte_nord_in_volo.clear();
    platform::log::write("computer_analizza_carte: " +
                         std::to_string(in_corso.ottobre22_carte_mano_computer.size()) +
                         " carte in mano");

    int tentativi = 0;
    while (ottobre22_computer_cerca_lista_terra_dove_attaccare(
        in_corso.ottobre22_carte_mano_computer)) {
        platform::log::write("computer attacca, tentativo " + std::to_string(++tentativi));
        co_await platform::wait_seconds(1);
    }
    tentativi = 0;
    while (ottobre22_computer_cerca_sequenza(in_corso.ottobre22_carte_mano_computer) != 0) {
        platform::log::write("computer sequenza, tentativo " + std::to_string(++tentativi));
        co_await platform::wait_seconds(1);
    }
    tentativi = 0;
    while (ottobre22_computer_cerca_combinazioni(in_corso.ottobre22_carte_mano_computer) != 0) {
        platform::log::write("computer combinazione, tentativo " + std::to_string(++tentativi));
        co_await platform::wait_seconds(1);
    }
    tentativi = 0;
    while (ottobre22_computer_cerca_sequenza_con_pinella(in_corso.ottobre22_carte_mano_computer) !=
           0) {
        platform::log::write("computer sequenza con pinella, tentativo " +
                             std::to_string(++tentativi));
        co_await platform::wait_seconds(1);
    }

    co_await platform::wait_seconds(1);
    if (in_corso.smazzata_terminata) co_return;
    start_routine(computer_scarta_carta());
}
