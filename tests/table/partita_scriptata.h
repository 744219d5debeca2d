#pragma once
// A whole match against the computer played headless: a scripted local
// player who taps the stock and discards a card (laying a meld when the
// computer's own search finds one in its hand), and the table's invariants
// after every frame: each card of the deal in exactly one place, the local
// hand model equal to the hand's cards whenever no card is on its way, and
// no turn longer than a frame budget. Used by the tests and the benchmark.
//
// It can skip the frames in which nothing is due (Engine::step_to_next_due):
// the script then also says from which frame on its own waits may end, and
// it acts in the same frames, so a seed plays the same match either way.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/codice_carta.h"
#include "common/mazzo.h"
#include "computer/passata_combinazioni.h"
#include "platform/button.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "table/dragable.h"
#include "table/game_manager.h"
#include "table/selectable_vek.h"

namespace table_test {

struct esito_partita {
    bool finita = false;              // a side reached the target and the match ended
    bool bloccata = false;            // a turn outlasted the frame budget
    bool abbandono = false;           // the table gave up (warning, menu)
    int smazzate = 0;                 // hands started
    int turni = 0;                    // local discards made
    int combinazioni = 0;             // local melds laid
    std::int64_t frame = 0;           // frames played (skipped ones too)
    std::int64_t frame_eseguiti = 0;  // frames stepped
    std::string guasto;               // the first broken invariant, empty if none
};

class partita_scriptata {
  public:
    // `budget_turno`: the frames one seat may hold the turn (the end of a
    // hand and the wait for the next count as one turn).
    partita_scriptata(platform::Engine& engine, std::uint64_t seme, bool controlla_ogni_frame,
                      std::int64_t budget_turno, bool posa_combinazioni = true,
                      bool salta_frame_vuoti = false)
        : engine_(engine),
          caso_(seme),
          controlla_(controlla_ogni_frame),
          budget_(budget_turno),
          posa_(posa_combinazioni),
          salta_(salta_frame_vuoti) {}

    esito_partita gioca(std::int64_t frame_massimi) {
        esito_partita e;
        const std::int64_t inizio = engine_.clock().frame();
        while (engine_.clock().frame() - inizio < frame_massimi) {
            if (salta_) {
                engine_.step_to_next_due(std::min(inizio + frame_massimi, prossimo_frame_utile()));
            } else {
                engine_.step();
            }
            ++e.frame_eseguiti;
            // f: the frame just played, counted from 0 as the loop began.
            const std::int64_t f = engine_.clock().frame() - inizio - 1;
            e.frame = f + 1;
            GameManager* gm = controller();
            if (gm == nullptr) {
                e.abbandono = true;
                return e;
            }
            if (controlla_ && e.guasto.empty()) e.guasto = invarianti(*gm);
            if (!e.guasto.empty()) return e;
            if (gm->smazzata != ultima_smazzata_) {
                ultima_smazzata_ = gm->smazzata;
                ++e.smazzate;
                if (a_ogni_smazzata) a_ogni_smazzata(*gm);
            }
            if (GameManager::is_gameover) {
                // A match that ended at its target shows the score panel and
                // stays; an abandonment shows the warning and leaves.
                if (gm->scena.panel_warning.active_self()) {
                    e.abbandono = true;
                    return e;
                }
                if (fine_vista_ < 0) fine_vista_ = f;
                if (f - fine_vista_ >= 60) {
                    e.finita = true;
                    if (controlla_) e.guasto = invarianti(*gm);
                    return e;
                }
                continue;
            }
            fine_vista_ = -1;
            const auto turno = std::pair{gm->smazzata, GameManager::giocatore_attivo};
            if (turno != turno_ || gm->in_corso.smazzata_terminata != fine_mano_) {
                turno_ = turno;
                fine_mano_ = gm->in_corso.smazzata_terminata;
                inizio_turno_ = f;
                inizio_turno_abs_ = engine_.clock().frame();
            } else if (f - inizio_turno_ > budget_) {
                e.bloccata = true;
                return e;
            }
            rivedi_ = false;
            gioca_sud(*gm, e);
        }
        e.bloccata = true;
        return e;
    }

    // Called in the first frame of every hand, the deal just begun.
    std::function<void(GameManager&)> a_ogni_smazzata;

  private:
    enum class fase {
        attesa,
        pescato,
        scegli,
        combinazione_alzata,
        combinazione_posata,
        alzata,
        scartata
    };

    GameManager* controller() const {
        if (engine_.scene().name() != "level1") return nullptr;
        platform::SceneObject* o = engine_.scene().find_with_tag("GameController");
        return o != nullptr ? o->get_component<GameManager>() : nullptr;
    }

    void tocca_carta(const platform::SceneObject& c) {
        const auto a = c.rect().world_corners();
        engine_.input().tap({a[0].x + 12, (a[0].y + a[1].y) / 2});
    }
    // A tap where the object shows: other objects may lie over parts of it
    // (in landscape the hand's strip reaches up over the stock's lower
    // part), so the first point of a grid over the object that hits it (or,
    // if asked, one of its cards) takes the tap.
    void tocca_centro(const platform::SceneObject& o, bool anche_figli = true) {
        const auto a = o.rect().world_corners();
        for (int j = 4; j >= 0; --j) {
            for (int i = 0; i <= 4; ++i) {
                const platform::Vec2 p{a[0].x + (a[2].x - a[0].x) * (0.1f + 0.2f * i),
                                       a[0].y + (a[2].y - a[0].y) * (0.1f + 0.2f * j)};
                const platform::SceneObject* h = platform::Input::hit_test(engine_.scene(), p);
                if (h != nullptr && (h == &o || (anche_figli && h->is_descendant_of(o)))) {
                    engine_.input().tap(p);
                    return;
                }
            }
        }
        engine_.input().tap(o.rect().world_position());
    }
    static bool alzata(const platform::SceneObject& c) {
        const dragable* d = c.get_component<dragable>();
        return d != nullptr && d->cliccked;
    }
    static bool pronta(const platform::SceneObject& c) {
        const dragable* d = c.get_component<dragable>();
        return d != nullptr && d->enabled();
    }

    // The first frame (of the clock) in which this script may act though
    // nothing of the table changed: when the wait of its phase ends, when a
    // turn outlasts its budget, when the match has stood ended long enough,
    // or when the hand model has disagreed with the hand for too long. One
    // frame early, for the rounding of times; the engine's own due frames
    // cover every change of the table.
    std::int64_t prossimo_frame_utile() const {
        const platform::Clock& clock = engine_.clock();
        const std::int64_t prossimo = clock.frame() + 1;
        auto al_tempo = [&](double t) { return std::max(prossimo, clock.first_frame_at(t) - 1); };
        std::int64_t utile = std::numeric_limits<std::int64_t>::max();
        // A phase just begun looks at the table again in the next frame, and
        // the match's last frames are counted one by one.
        if (rivedi_ || fine_vista_ >= 0) return prossimo;
        if (turno_.first >= 0) utile = std::min(utile, inizio_turno_abs_ + budget_ + 1);
        // A wait already over leaves the phase waiting for the table.
        if (clock.time() - da_ < soglia(fase_))
            utile = std::min(utile, al_tempo(da_ + soglia(fase_)));
        if (controlla_ && diverso_da_valido_)
            utile = std::min(utile, al_tempo(diverso_da_ + 3 + 20 * clock.step()));
        return std::max(prossimo, utile);
    }
    // How long each phase waits before it acts (it may wait for the table too).
    static double soglia(fase f) {
        switch (f) {
            case fase::attesa:
                return 0.2;
            case fase::pescato:
                return 0.4;
            case fase::scegli:
                return 0.6;
            case fase::combinazione_alzata:
            case fase::alzata:
                return 0.01;
            case fase::combinazione_posata:
                return 2;
            case fase::scartata:
                return 1.5;
        }
        return 0;
    }

    void gioca_sud(GameManager& gm, esito_partita& e) {
        platform::SceneObject* mano = &gm.scena.carte_mano_giocatore_tavolo;
        // While another seat plays, the phase starts over in every frame; the
        // frames skipped before this one were such frames too.
        if (GameManager::giocatore_attivo != 1) {
            altro_di_turno_ = true;
        } else if (altro_di_turno_) {
            altro_di_turno_ = false;
            da_ = engine_.clock().time_of(engine_.clock().frame() - 1);
        }
        const bool mio = GameManager::partita_puo_iniziare && GameManager::giocatore_attivo == 1 &&
                         !gm.in_corso.smazzata_terminata && !gm.pozzetti.pozzetto_in_movimento;
        if (!mio) {
            if (GameManager::giocatore_attivo != 1) {
                fase_ = fase::attesa;
                da_ = engine_.clock().time();
            }
            return;
        }
        const double trascorso = engine_.clock().time() - da_;
        switch (fase_) {
            case fase::attesa: {
                const platform::Button* b =
                    gm.scena.btn_deck_tavolo.get_component<platform::Button>();
                if (GameManager::giocatore_ha_pescato_o_raccolto || !b->interactable ||
                    trascorso < 0.2)
                    return;
                carte_prima_ = mano->child_count();
                tentata_ = false;
                tocca_centro(gm.scena.btn_deck_tavolo);
                cambia(fase::pescato);
                return;
            }
            case fase::pescato:
                // The drawn card has landed and the hand takes taps.
                if (mano->child_count() != carte_prima_ + 1 || trascorso < 0.4) return;
                cambia(fase::scegli);
                return;
            case fase::scegli: {
                // A pot joins the hand card by card: act once the hand has
                // stood still for a moment, as a player would.
                if (mano->child_count() != carte_viste_) {
                    carte_viste_ = mano->child_count();
                    cambia(fase::scegli);
                    return;
                }
                if (trascorso < 0.6 || mano->child_count() == 0 || !pronta(*mano->child(0))) return;
                if (posa_ && !tentata_ && alza_una_combinazione(gm)) {
                    tentata_ = true;
                    cambia(fase::combinazione_alzata);
                    return;
                }
                tentata_ = true;
                scelta_ =
                    static_cast<std::size_t>(caso_.range(0, static_cast<int>(mano->child_count())));
                tocca_carta(*mano->child(scelta_));
                cambia(fase::alzata);
                return;
            }
            case fase::combinazione_alzata:
                if (trascorso < 0.01) return;
                carte_prima_ = mano->child_count();
                tocca_centro(gm.scena.giocate_sud_nord, /*anche_figli=*/false);
                cambia(fase::combinazione_posata);
                return;
            case fase::combinazione_posata:
                // Laid or bounced back: either way the hand is still again.
                if (trascorso < 2) return;
                if (mano->child_count() < carte_prima_) ++e.combinazioni;
                abbassa_tutte(*mano);
                cambia(fase::scegli);
                return;
            case fase::alzata:
                if (trascorso < 0.01) return;
                if (scelta_ >= mano->child_count() || !alzata(*mano->child(scelta_))) {
                    cambia(fase::scegli);
                    return;
                }
                tocca_centro(gm.scena.carte_in_terra_tavolo);
                ++e.turni;
                cambia(fase::scartata);
                return;
            case fase::scartata:
                // Refused (the card just taken, a close without its
                // burraco): lower what is raised and choose again.
                if (trascorso < 1.5) return;
                abbassa_tutte(*mano);
                cambia(fase::scegli);
                return;
        }
    }

    void abbassa_tutte(const platform::SceneObject& mano) {
        for (const auto& c : mano.children())
            if (alzata(*c)) tocca_carta(*c);
    }

    // The first new run (or set) the computer's own search finds in the hand,
    // if laying it leaves a hand that can still discard; its cards raised.
    bool alza_una_combinazione(const GameManager& gm) {
        const platform::SceneObject& mano = gm.scena.carte_mano_giocatore_tavolo;
        std::vector<carta> carte;
        for (const auto& c : mano.children()) carte.push_back(GameManager::carta_di(*c));
        computer::stato_nord stato{carte, gm.pozzetti.giocatore_sud_pozzetto_preso, false};
        computer::esito_ricerca r =
            computer::ottobre22_computer_cerca_sequenza(stato, GameManager::burracoreale);
        if (r.giocate.empty()) {
            stato = {carte, gm.pozzetti.giocatore_sud_pozzetto_preso, false};
            r = computer::ottobre22_computer_cerca_combinazioni(stato, GameManager::burracoreale);
        }
        for (const computer::giocata_nord& g : r.giocate) {
            if (g.lista_esistente) continue;
            const auto posti = computer::trova_carte_in_mano(carte, g.carte);
            if (!posti) continue;
            const std::size_t restano = carte.size() - posti->size();
            // With the pot taken the hand must keep two cards, one to discard
            // and one to hold, unless it can close (which this script never
            // aims at).
            if (gm.pozzetti.giocatore_sud_pozzetto_preso && restano < 2) continue;
            for (std::size_t i : *posti) tocca_carta(*mano.child(i));
            return true;
        }
        return false;
    }

    void cambia(fase f) {
        rivedi_ = true;
        fase_ = f;
        da_ = engine_.clock().time();
    }

    // Every card object of the deal exactly once, each in a place of the
    // table; the local hand model equal to the hand when nothing flies; a
    // pile that nord takes taken whole.
    std::string invarianti(GameManager& gm) {
        if (gm.deck_copia.size() < 104) return "";
        // Nord's draw lands: with the stock unchanged it took the pile, and
        // sud's discard, made before, must have gone with it.
        const bool pescata_nord = gm.in_corso.carta_pescata_da_nord;
        const std::size_t nel_mazzo = gm.scena.deck_tavolo.child_count();
        const bool presa_pila = pescata_nord && !pescata_nord_ && nel_mazzo == nel_mazzo_;
        pescata_nord_ = pescata_nord;
        nel_mazzo_ = nel_mazzo;
        if (presa_pila && (gm.scena.carte_in_terra_tavolo.child_count() > 0 ||
                           gm.scarto_giocatore_in_volo.in_corso()))
            return "nord took the pile without the discard flying to it";
        if (deck_visto_ != gm.deck_copia) {
            deck_visto_ = gm.deck_copia;
            indice_.clear();
            // The last code of the deck stays aside and is never a card.
            for (std::size_t i = 0; i + 1 < deck_visto_.size(); ++i)
                indice_.emplace(deck_visto_[i], indice_.size());
        }
        viste_.assign(indice_.size(), 0);
        int fuori_posto = 0, sconosciute = 0, trovate = 0;
        conta(engine_.scene().root(), gm, fuori_posto, sconosciute, trovate, false);
        // Between the clearing of a hand and the new stock (one frame) the
        // table holds no cards at all.
        if (trovate == 0) return "";
        if (fuori_posto > 0) return "card outside the table's places";
        if (sconosciute > 0) return "card not of this deal";
        for (int v : viste_)
            if (v != 1) return "cards lost or doubled";

        const double ora = engine_.clock().time();
        if (!GameManager::partita_puo_iniziare || gm.in_corso.smazzata_terminata) {
            diverso_da_ = ora;
            diverso_da_valido_ = false;
            return "";
        }
        std::vector<std::string> modello, oggetti;
        for (const carta& c : gm.in_corso.ottobre22_carte_mano_giocatore)
            modello.push_back(common::codice_carta(c));
        for (const auto& c : gm.scena.carte_mano_giocatore_tavolo.children())
            oggetti.push_back(c->name());
        std::sort(modello.begin(), modello.end());
        std::sort(oggetti.begin(), oggetti.end());
        // The model leads the flights: it may differ only while a card is
        // on its way, which no move of the script lets last 3 s.
        if (modello == oggetti) diverso_da_ = ora;
        diverso_da_valido_ = modello != oggetti;
        // A pot joins the hand one card per frame, so the window is counted
        // in frames as well as in seconds.
        if (ora - diverso_da_ > 3 + 20 * engine_.clock().step()) {
            std::string d = "hand model and hand disagree: model";
            for (const auto& m : modello) d += " " + m;
            d += " / hand";
            for (const auto& o : oggetti) d += " " + o;
            return d;
        }
        return "";
    }
    void conta(const platform::SceneObject& o, const GameManager& gm, int& fuori_posto,
               int& sconosciute, int& trovate, bool sul_tavolo) {
        const bool luogo =
            &o == &gm.scena.deck_tavolo || &o == &gm.scena.carte_mano_giocatore_tavolo ||
            &o == &gm.scena.carte_mano_nord_tavolo || &o == &gm.scena.carte_mano_est_tavolo ||
            &o == &gm.scena.carte_mano_ovest_tavolo || &o == &gm.scena.carte_in_terra_tavolo ||
            &o == &gm.scena.pozzetto1_tavolo || &o == &gm.scena.pozzetto2_tavolo ||
            &o == &gm.scena.giocate_sud_nord || &o == &gm.scena.giocate_est_ovest ||
            &o == gm.scena.giocate_sud_nord.parent();
        const bool qui = sul_tavolo || luogo;
        for (const auto& c : o.children()) {
            if (c->tag() == "Card") {
                ++trovate;
                const auto it = indice_.find(c->name());
                if (it == indice_.end())
                    ++sconosciute;
                else
                    ++viste_[it->second];
                if (!qui) ++fuori_posto;
            }
            conta(*c, gm, fuori_posto, sconosciute, trovate, qui);
        }
    }

    platform::Engine& engine_;
    platform::Random caso_;
    bool controlla_;
    std::int64_t budget_;
    bool posa_;
    bool salta_;
    fase fase_ = fase::attesa;
    double da_ = 0;
    std::size_t carte_prima_ = 0;
    std::size_t scelta_ = 0;
    bool tentata_ = false;  // a meld was tried this turn
    std::size_t carte_viste_ = 0;
    std::pair<int, int> turno_{-1, -1};
    bool fine_mano_ = false;
    std::int64_t inizio_turno_ = 0;
    std::int64_t inizio_turno_abs_ = 0;  // the same, as a frame of the clock
    int ultima_smazzata_ = -1;
    std::int64_t fine_vista_ = -1;  // the first frame seen with the match over
    bool altro_di_turno_ = false;   // the last frame seen was another seat's turn
    bool rivedi_ = false;           // the script changed its phase in the last frame
    double diverso_da_ = 0;
    bool diverso_da_valido_ = false;  // the model and the hand disagree since diverso_da_
    bool pescata_nord_ = false;       // nord's draw had landed in the last frame checked
    std::size_t nel_mazzo_ = 0;       // the stock's cards then
    std::vector<std::string> deck_visto_;
    std::unordered_map<std::string, std::size_t> indice_;
    std::vector<int> viste_;
};

}  // namespace table_test
