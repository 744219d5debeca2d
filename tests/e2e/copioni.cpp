/*
 * Plays the local player's side of a match through taps and typed text, with scripts that are
 * looked up by name. A script is advanced by calls to frame: it reads the scene and the game
 * state, does at most a small step, and returns, so waits are phases with a start time and not
 * loops. giocatore and bravo are full players with their own phase machines, while the other
 * scripts hold a giocatore and decide when to let it act. The hand is read back after a tap,
 * because a tap may miss or the move may be refused. Factories sit in one shared registry, which
 * must be filled before crea_copione can find a name.
 */
#include "tests/e2e/copioni.h"

#include <charconv>
#include <map>
#include <vector>

#include "common/carta.h"
#include "computer/decisione_pesca.h"
#include "computer/passata_combinazioni.h"
#include "computer/scelta_scarto.h"
#include "platform/button.h"
#include "platform/input.h"
#include "platform/scene.h"
#include "table/dragable.h"
#include "table/game_manager.h"

namespace e2e {
namespace {

// The map is built on the first call, so a registration works whatever the order of static
// initialisation. The transparent std::less<> lets find take a string_view without building a
// string.
std::map<std::string, fabbrica_copione, std::less<>>& registro() {
    static std::map<std::string, fabbrica_copione, std::less<>> r;
    return r;
}

// Accepts only a whole, non-negative number: "12" gives 12, while "", "-1", "3x" and a value too
// large for int give nullopt. The r.ptr check is what rejects trailing characters such as the x.
std::optional<int> numero(std::string_view s) {
    int n = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), n);
    if (s.empty() || r.ec != std::errc() || r.ptr != s.data() + s.size() || n < 0)
        return std::nullopt;
    return n;
}

// A tap where the object shows, as partita_scriptata does: the first point
// of a grid over it that hits it or one of its children.
void tocca(platform::Engine& e, const platform::SceneObject& o, bool anche_figli = true) {
    // Corners 0 and 2 are opposite, so the steps below cover the rectangle at 10, 30, 50, 70 and
    // 90 percent of each side.
    const auto a = o.rect().world_corners();
    for (int j = 4; j >= 0; --j) {
        for (int i = 0; i <= 4; ++i) {
            const platform::Vec2 p{a[0].x + (a[2].x - a[0].x) * (0.1f + 0.2f * i),
                                   a[0].y + (a[2].y - a[0].y) * (0.1f + 0.2f * j)};
            // Asking the hit test first skips points where another object lies on top. With
            // anche_figli false a hit on a child is skipped too, which lets a caller aim at the
            // bare part of an area.
            const platform::SceneObject* h = platform::Input::hit_test(e.scene(), p);
            if (h != nullptr && (h == &o || (anche_figli && h->is_descendant_of(o)))) {
                e.input().tap(p);
                return;
            }
        }
    }
    // No grid point reached the object, so the tap goes to its position anyway and whatever lies
    // there receives it.
    e.input().tap(o.rect().world_position());
}
// A hand card shows only its left edge under the next one.
void tocca_carta(platform::Engine& e, const platform::SceneObject& c) {
    // The point is 12 units in from the left edge, halfway between corners 0 and 1. The same tap
    // serves to raise a card and to lower a raised one.
    const auto a = c.rect().world_corners();
    e.input().tap({a[0].x + 12, (a[0].y + a[1].y) / 2});
}
bool alzata(const platform::SceneObject& c) {
    const dragable* d = c.get_component<dragable>();
    return d != nullptr && d->cliccked;
}
// False both for a card without a dragable and for one whose dragable is disabled. The players
// test the first hand card with it before they touch the hand.
bool pronta(const platform::SceneObject& c) {
    const dragable* d = c.get_component<dragable>();
    return d != nullptr && d->enabled();
}

// The player of the cycle tests, online: the turn ends when the server has
// taken the discard, so after the tap on the pile it waits for the turn to
// pass or for the card to come back (a refused discard).
class giocatore : public copione {
  public:
    // One turn runs attesa, pescato, scegli, then optionally combinazione_alzata and
    // combinazione_posata and back to scegli, then alzata and scartata. Nothing leaves scartata
    // for a taken discard except the turn passing, which leads back to attesa.
    void frame(contesto_copione& c) override {
        GameManager& gm = c.gm;
        platform::SceneObject& mano = gm.scena.carte_mano_giocatore_tavolo;
        const bool mio = GameManager::partita_puo_iniziare && GameManager::giocatore_attivo == 1 &&
                         !gm.in_corso.smazzata_terminata && !gm.pozzetti.pozzetto_in_movimento &&
                         !GameManager::is_gameover;
        if (!mio) {
            // The phase is reset only when someone else is active. If play merely pauses during
            // the own turn, as while a pot is moving, the phase is kept and play resumes from it.
            // Repeating the reset also restarts the timer, so the wait in attesa counts from the
            // last frame of the other player's turn.
            if (GameManager::giocatore_attivo != 1) cambia(c, fase::attesa);
            return;
        }
        const double trascorso = c.engine.clock().time() - da_;
        switch (fase_) {
            case fase::attesa: {
                const auto* b = gm.scena.btn_deck_tavolo.get_component<platform::Button>();
                if (GameManager::giocatore_ha_pescato_o_raccolto) {
                    cambia(c, fase::scegli);  // drawn for us by the automatic move
                    return;
                }
                if (!b->interactable || trascorso < 0.3) return;
                // The count is taken before the tap, so that pescato can recognise the drawn card:
                // with 11 cards here it waits for 12.
                carte_prima_ = mano.child_count();
                tentata_ = false;
                tocca(c.engine, gm.scena.btn_deck_tavolo);
                cambia(c, fase::pescato);
                return;
            }
            case fase::pescato:
                if (mano.child_count() < carte_prima_ + 1 || trascorso < 0.5) return;
                cambia(c, fase::scegli);
                return;
            case fase::scegli: {
                // A change in the hand's size restarts the wait, so the 0.6 seconds below run only
                // while the count stays the same. Choosing earlier could use indices of a hand
                // that is still changing.
                if (mano.child_count() != carte_viste_) {
                    carte_viste_ = mano.child_count();
                    cambia(c, fase::scegli);
                    return;
                }
                if (gm.in_corso.scarto_in_attesa_del_server) return;
                if (trascorso < 0.6 || mano.child_count() == 0 || !pronta(*mano.child(0))) return;
                // One meld attempt is made per draw. The flag stays set when the machine comes
                // back to scegli, so a refused meld leads on to the discard and not to the same
                // attempt again.
                if (!tentata_ && alza_una_combinazione(c)) {
                    tentata_ = true;
                    cambia(c, fase::combinazione_alzata);
                    return;
                }
                tentata_ = true;
                scelta_ =
                    static_cast<std::size_t>(c.caso.range(0, static_cast<int>(mano.child_count())));
                tocca_carta(c.engine, *mano.child(scelta_));
                cambia(c, fase::alzata);
                return;
            }
            case fase::combinazione_alzata:
                if (trascorso < 0.05) return;
                // Only the area itself counts as a target here, because a tap on a child would
                // land on a meld already laid while these cards are meant as a new one.
                tocca(c.engine, gm.scena.giocate_sud_nord, /*anche_figli=*/false);
                cambia(c, fase::combinazione_posata);
                return;
            // Two seconds are left for the cards to leave the hand. Those still raised after that
            // are lowered, since they would otherwise be raised together with the card chosen for
            // the discard.
            case fase::combinazione_posata:
                if (trascorso < 2) return;
                abbassa_tutte(c);
                cambia(c, fase::scegli);
                return;
            case fase::alzata:
                if (trascorso < 0.05) return;
                // The tap may have missed or the hand may have shrunk since the choice. Going on
                // without a raised card would tap the pile with nothing to discard, so the choice
                // is made again.
                if (scelta_ >= mano.child_count() || !alzata(*mano.child(scelta_))) {
                    cambia(c, fase::scegli);
                    return;
                }
                carte_prima_ = mano.child_count();
                tocca(c.engine, gm.scena.carte_in_terra_tavolo);
                cambia(c, fase::scartata);
                return;
            // With 12 cards at the tap, a count of 11 keeps this phase waiting for the turn to
            // pass. If 12 are there again after 1.5 seconds and no answer is pending, the discard
            // was refused.
            case fase::scartata:
                // Taken: the card left the hand; the server's answer passes
                // the turn. Refused (the card just taken, a close without its
                // burraco): lower what is raised and choose again.
                if (trascorso < 1.5 || mano.child_count() < carte_prima_ ||
                    gm.in_corso.scarto_in_attesa_del_server)
                    return;
                abbassa_tutte(c);
                cambia(c, fase::scegli);
                return;
        }
    }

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

    // Entering the phase that is already current is meaningful, because it restarts the timer that
    // the waits are measured from.
    void cambia(contesto_copione& c, fase f) {
        fase_ = f;
        da_ = c.engine.clock().time();
    }
    void abbassa_tutte(contesto_copione& c) {
        for (const auto& k : c.gm.scena.carte_mano_giocatore_tavolo.children())
            if (alzata(*k)) tocca_carta(c.engine, *k);
    }
    // The first new run or set the computer's search finds, if laying it
    // leaves a hand that can still discard; its cards raised.
    bool alza_una_combinazione(contesto_copione& c) {
        const GameManager& gm = c.gm;
        const platform::SceneObject& mano = gm.scena.carte_mano_giocatore_tavolo;
        std::vector<carta> carte;
        for (const auto& k : mano.children()) carte.push_back(GameManager::carta_di(*k));
        // With four players the pot belongs to the pair, so the shared flag applies; otherwise it
        // is the player's own flag.
        const bool pozzetto = GameManager::numero_di_giocatori_totali == 4
                                  ? gm.pozzetti.giocatore_sud_nord_pozzetto_preso
                                  : gm.pozzetti.giocatore_sud_pozzetto_preso;
        // The search is written for the computer's seat, so this player's hand and pot are
        // presented to it as that seat's state.
        computer::stato_nord stato{carte, pozzetto, false};
        computer::esito_ricerca r =
            computer::ottobre22_computer_cerca_sequenza(stato, GameManager::burracoreale);
        if (r.giocate.empty()) {
            // The state is rebuilt because the search takes it as a modifiable object, and the
            // search for sets must start from the full hand.
            stato = {carte, pozzetto, false};
            r = computer::ottobre22_computer_cerca_combinazioni(stato, GameManager::burracoreale);
        }
        for (const computer::giocata_nord& g : r.giocate) {
            if (g.lista_esistente) continue;
            // The search names cards, while taps need positions. The hand was copied in child
            // order, so these indices are also child indices.
            const auto posti = computer::trova_carte_in_mano(carte, g.carte);
            if (!posti) continue;
            // Once the pot is taken, two cards must remain, so one is still held after the
            // discard: from 6 cards a meld of 4 is allowed and one of 5 is passed over.
            if (pozzetto && carte.size() - posti->size() < 2) continue;
            for (std::size_t i : *posti) tocca_carta(c.engine, *mano.child(i));
            return true;
        }
        return false;
    }

    fase fase_ = fase::attesa;
    // Game-clock time of the last cambia. carte_prima_ holds the hand size before the move being
    // waited on, carte_viste_ the last size seen while settling, and scelta_ the child index of
    // the card to discard.
    double da_ = 0;
    std::size_t carte_prima_ = 0, carte_viste_ = 0, scelta_ = 0;
    bool tentata_ = false;
};

// A player who plays as the computer would: it takes the pile when the
// computer's draw rule would, runs the computer's whole melding pass
// (extending its side's melds, then runs, sets, runs with a wild card), and
// discards the card the computer would. Its side takes its pot and closes
// hands, so a match reaches its target.
class bravo : public copione {
  public:
    // A turn draws, then loops through passata, posata and atterrata while there are melds to lay,
    // and ends with alzata and scartata. The search phase reached is kept in indice_fase_ across
    // those loops.
    void frame(contesto_copione& c) override {
        GameManager& gm = c.gm;
        platform::SceneObject& mano = gm.scena.carte_mano_giocatore_tavolo;
        const bool mio = GameManager::partita_puo_iniziare && GameManager::giocatore_attivo == 1 &&
                         !gm.in_corso.smazzata_terminata && !gm.pozzetti.pozzetto_in_movimento &&
                         !GameManager::is_gameover;
        if (!mio) {
            if (GameManager::giocatore_attivo != 1) cambia(c, fase::attesa);
            return;
        }
        const double trascorso = c.engine.clock().time() - da_;
        switch (fase_) {
            case fase::attesa: {
                const auto* b = gm.scena.btn_deck_tavolo.get_component<platform::Button>();
                if (GameManager::giocatore_ha_pescato_o_raccolto) {
                    inizia_passata(c);
                    return;
                }
                if (!b->interactable || trascorso < 0.3) return;
                carte_prima_ = mano.child_count();
                const std::vector<carta> pila = carte_di(gm.scena.carte_in_terra_tavolo);
                const auto giocate = combinazioni(gm.scena.giocate_sud_nord);
                const computer::decisione_pesca d = computer::computer_pesca_o_raccoglie(
                    pila, giocate, carte_di(mano), pozzetto_preso(gm), GameManager::burracoreale);
                // The pile is taken only if the rule asks for it and its button is showing; in the
                // other cases the deck is tapped, so the turn still gets a draw.
                if (d.scelta == 1 && gm.scena.btn_presa_scarti_terra.active_self())
                    tocca(c.engine, gm.scena.btn_presa_scarti_terra);
                else
                    tocca(c.engine, gm.scena.btn_deck_tavolo);
                cambia(c, fase::pescato);
                return;
            }
            case fase::pescato:
                // Any growth counts, since taking the pile can add several cards where the deck
                // adds one.
                if (mano.child_count() <= carte_prima_ || trascorso < 0.8) return;
                inizia_passata(c);
                return;
            case fase::passata: {
                if (mano.child_count() != carte_viste_) {
                    carte_viste_ = mano.child_count();
                    cambia(c, fase::passata);
                    return;
                }
                if (trascorso < 0.6 || mano.child_count() == 0 || !pronta(*mano.child(0))) return;
                // Phases that find nothing are passed over within the same call. After a meld the
                // index stays put, so the same phase is searched again on the new table and may
                // lay more.
                while (indice_fase_ < computer::fasi_passata.size()) {
                    if (posa(c, computer::fasi_passata[indice_fase_])) {
                        carte_prima_ = mano.child_count();
                        cambia(c, fase::posata);
                        return;
                    }
                    ++indice_fase_;
                }
                // Reached when every phase is used up. The index stays at the end for the rest of
                // the turn, so a refused discard returns here without a new melding pass.
                scegli_scarto(c);
                return;
            }
            case fase::posata:
                if (trascorso < 0.05 || alzate_ == 0) return;
                // A panel is covered by its own cards, so hits on children are accepted for it.
                // For the whole area they are not, because those children are other melds.
                tocca(c.engine, *bersaglio_.get(),
                      /*anche_figli=*/bersaglio_.get() != &gm.scena.giocate_sud_nord);
                alzate_ = 0;
                cambia(c, fase::atterrata);
                return;
            // The hand size tells whether the meld was taken: 10 cards before and 7 after a run of
            // three means success, and the same phase runs again. Still 10 means a refusal, and
            // moving to the next phase prevents an endless retry.
            case fase::atterrata:
                if (trascorso < 2) return;
                // Refused: that search has nothing more to lay.
                if (mano.child_count() >= carte_prima_) ++indice_fase_;
                abbassa_tutte(c);
                cambia(c, fase::passata);
                return;
            case fase::alzata:
                if (trascorso < 0.05) return;
                if (scelta_ >= mano.child_count() || !alzata(*mano.child(scelta_))) {
                    cambia(c, fase::passata);
                    return;
                }
                carte_prima_ = mano.child_count();
                tocca(c.engine, gm.scena.carte_in_terra_tavolo);
                cambia(c, fase::scartata);
                return;
            case fase::scartata:
                if (trascorso < 1.5 || mano.child_count() < carte_prima_ ||
                    gm.in_corso.scarto_in_attesa_del_server)
                    return;
                // Refused: any other card.
                abbassa_tutte(c);
                // A non-zero count makes scegli_scarto draw a random card, as the computer's rule
                // would give the same refused card for the same hand.
                ++rifiuti_;
                cambia(c, fase::passata);
                return;
        }
    }

  private:
    enum class fase { attesa, pescato, passata, posata, atterrata, alzata, scartata };

    // Keeps child order, so an index into the result is also the child index that taps need.
    static std::vector<carta> carte_di(const platform::SceneObject& area) {
        std::vector<carta> v;
        for (const auto& k : area.children()) v.push_back(GameManager::carta_di(*k));
        return v;
    }
    // One entry per child panel in order, which is what lets posa use lista_esistente as a child
    // index of the same area.
    static std::vector<std::vector<carta>> combinazioni(const platform::SceneObject& area) {
        std::vector<std::vector<carta>> v;
        for (const auto& p : area.children()) v.push_back(carte_di(*p));
        return v;
    }
    static bool pozzetto_preso(const GameManager& gm) {
        return GameManager::numero_di_giocatori_totali == 4
                   ? gm.pozzetti.giocatore_sud_nord_pozzetto_preso
                   : gm.pozzetti.giocatore_sud_pozzetto_preso;
    }
    void cambia(contesto_copione& c, fase f) {
        fase_ = f;
        da_ = c.engine.clock().time();
    }
    // Called once the turn's draw is done. Without the reset, indice_fase_ would still be at the
    // end from the turn before and no meld would be searched for.
    void inizia_passata(contesto_copione& c) {
        indice_fase_ = 0;
        rifiuti_ = 0;
        cambia(c, fase::passata);
    }
    void abbassa_tutte(contesto_copione& c) {
        for (const auto& k : c.gm.scena.carte_mano_giocatore_tavolo.children())
            if (alzata(*k)) tocca_carta(c.engine, *k);
    }
    // Raises the cards of the phase's first meld and aims at its panel or at
    // the own meld area; false when the phase finds nothing to lay.
    bool posa(contesto_copione& c, computer::fase_passata f) {
        GameManager& gm = c.gm;
        const platform::SceneObject& mano = gm.scena.carte_mano_giocatore_tavolo;
        const std::vector<carta> carte = carte_di(mano);
        const auto giocate = combinazioni(gm.scena.giocate_sud_nord);
        // Hand and melds are read afresh from the scene on each attempt, so the search sees what
        // the previous meld left there.
        computer::stato_nord stato{carte, pozzetto_preso(gm), false};
        const computer::esito_ricerca r =
            computer::cerca_nella_fase(f, stato, giocate, GameManager::burracoreale);
        for (const computer::giocata_nord& g : r.giocate) {
            const auto posti = computer::trova_carte_in_mano(carte, g.carte);
            if (!posti) continue;
            // With the pot taken the hand keeps a card to discard.
            if (pozzetto_preso(gm) && carte.size() - posti->size() < 1) continue;
            // A new meld goes to the area as a whole; one that extends an existing meld is
            // redirected to that meld's panel below, provided the index still has a child.
            platform::SceneObject* bersaglio = &gm.scena.giocate_sud_nord;
            if (g.lista_esistente) {
                if (*g.lista_esistente >= gm.scena.giocate_sud_nord.child_count()) continue;
                bersaglio = gm.scena.giocate_sud_nord.child(*g.lista_esistente);
            }
            for (std::size_t i : *posti) tocca_carta(c.engine, *mano.child(i));
            alzate_ = posti->size();
            // The target is tapped in a later call, so it is held through a handle and not as a
            // bare pointer to a scene object.
            bersaglio_ = platform::ObjectHandle(bersaglio);
            return true;
        }
        return false;
    }
    void scegli_scarto(contesto_copione& c) {
        GameManager& gm = c.gm;
        const platform::SceneObject& mano = gm.scena.carte_mano_giocatore_tavolo;
        // The melds passed are those of the opposing side, so the rule avoids discarding a card
        // that would extend them.
        const computer::scelta_scarto s = computer::computer_scarta_carta(
            carte_di(mano), combinazioni(gm.scena.giocate_est_ovest), true, gm.pozzetti,
            GameManager::burracoreale);
        // Leaving the phase unchanged means the next call tries again; the same holds for an index
        // outside the hand below.
        if (s.azione != computer::scelta_scarto::tipo::scarta) return;
        scelta_ =
            rifiuti_ == 0
                ? s.indice
                : static_cast<std::size_t>(c.caso.range(0, static_cast<int>(mano.child_count())));
        if (scelta_ >= mano.child_count()) return;
        tocca_carta(c.engine, *mano.child(scelta_));
        cambia(c, fase::alzata);
    }

    fase fase_ = fase::attesa;
    double da_ = 0;
    std::size_t carte_prima_ = 0, carte_viste_ = 0, scelta_ = 0, alzate_ = 0;
    std::size_t indice_fase_ = 0;
    int rifiuti_ = 0;
    platform::ObjectHandle bersaglio_;
};

// Idle on its first `turni` turns (always when none), then a player.
class inerte : public copione {
  public:
    explicit inerte(std::optional<int> turni) : turni_(turni) {}
    void frame(contesto_copione& c) override {
        // With 2 idle turns it does nothing while turni_propri is 1 or 2 and plays from 3 on.
        // Without a number it never plays, and its giocatore stays in its initial phase.
        if (!turni_ || c.turni_propri <= *turni_) return;
        gioca_.frame(c);
    }

  private:
    std::optional<int> turni_;
    giocatore gioca_;
};

// Plays `turni` turns, then taps the abandon button once its next turn is on.
class abbandona : public copione {
  public:
    explicit abbandona(int turni) : turni_(turni) {}
    void frame(contesto_copione& c) override {
        // The count is compared inclusively: with 2, turns 1 and 2 are played and the button is
        // tapped in turn 3.
        if (c.turni_propri <= turni_) {
            gioca_.frame(c);
            return;
        }
        if (toccato_ || GameManager::giocatore_attivo != 1 || !GameManager::partita_puo_iniziare)
            return;
        // A negative value means the start has not been noted yet. The tap follows half a second
        // later, and toccato_ keeps it from being repeated.
        if (inizio_ < 0) inizio_ = c.engine.clock().time();
        if (c.engine.clock().time() - inizio_ < 0.5) return;
        tocca(c.engine, c.gm.scena.abbandona_btn);
        toccato_ = true;
    }

  private:
    int turni_;
    giocatore gioca_;
    bool toccato_ = false;
    double inizio_ = -1;
};

// A player who, at the start of its turns 2 and 3, writes a chat line from
// the table's chat panel as a person would (the write button, typing, an
// emoji button, send): "ciao a tutti" with emoji 3, then the word that the
// poll once took for a player leaving. Then it plays its turn.
class chatta : public copione {
  public:
    void frame(contesto_copione& c) override {
        const bool mio = GameManager::partita_puo_iniziare && GameManager::giocatore_attivo == 1 &&
                         !GameManager::giocatore_ha_pescato_o_raccolto;
        // Lines due so far: none in turn 1, one from turn 2, two from turn 3. Comparing with
        // inviate_ sends each of them once, even though the turn lasts many calls.
        const std::size_t dovute = c.turni_propri >= 3 ? 2 : c.turni_propri >= 2 ? 1 : 0;
        // A line is started only before the draw, but once passo_ is past 0 it is finished
        // whatever the turn does. The inner player is not advanced meanwhile, so it cannot tap the
        // table behind the panel.
        if (passo_ == 0 && (!mio || inviate_ >= dovute)) {
            gioca_.frame(c);
            return;
        }
        platform::SceneObject& pannello = c.gm.scena.chat_panel;
        const double ora = c.engine.clock().time();
        // Steps are at least 0.2 seconds apart. The time is also renewed when a step only waits,
        // so the panel is checked at that pace.
        if (ora - da_ < 0.2) return;
        da_ = ora;
        switch (passo_) {
            case 0:
                tocca(c.engine, c.gm.scena.button_msg);
                passo_ = 1;
                return;
            case 1:
                if (!pannello.active_self()) return;
                // The first line stops here so that its emoji is tapped in a later step. The
                // second has none and falls through to step 3.
                c.engine.keyboard().type(inviate_ == 0 ? "ciao a tutti " : "abbandonogioco");
                if (inviate_ == 0) {
                    passo_ = 2;
                    return;
                }
                [[fallthrough]];
            case 2:
                if (inviate_ == 0)
                    if (platform::SceneObject* e = pannello.find_descendant("emoji_3"))
                        tocca(c.engine, *e);
                passo_ = 3;
                return;
            case 3:
                if (platform::SceneObject* b = pannello.find_descendant("btn_invia_messaggio"))
                    tocca(c.engine, *b);
                passo_ = 4;
                return;
            case 4:
                // Sent once the server has answered: the panel closes.
                if (pannello.active_self()) return;
                // Counted only after the panel has closed, so the next line cannot start before
                // this one is finished.
                ++inviate_;
                passo_ = 0;
                return;
        }
    }

  private:
    giocatore gioca_;
    std::size_t inviate_ = 0;
    int passo_ = 0;
    double da_ = 0;
};

}  // namespace

// Registering a name again replaces the earlier factory.
void registra_copione(std::string nome, fabbrica_copione fabbrica) {
    registro()[std::move(nome)] = std::move(fabbrica);
}

// Splits at the first colon: "inerte:3" gives the name "inerte" and the argument "3", while
// "gioca" has an empty argument. A null result means either an unknown name or an argument the
// factory refused.
std::unique_ptr<copione> crea_copione(std::string_view richiesta) {
    const std::size_t due_punti = richiesta.find(':');
    const std::string_view nome = richiesta.substr(0, due_punti);
    const std::string_view argomento =
        due_punti == std::string_view::npos ? std::string_view{} : richiesta.substr(due_punti + 1);
    const auto it = registro().find(nome);
    if (it == registro().end()) return nullptr;
    return it->second(argomento);
}

// The map is ordered, so the names come out alphabetically, separated by commas: with the basic
// scripts, "abbandona, bravo, chatta, gioca, inerte".
std::string nomi_copioni() {
    std::string n;
    for (const auto& [nome, f] : registro()) n += (n.empty() ? "" : ", ") + nome;
    return n;
}

// Scripts without a parameter refuse any argument, so a mistyped request yields null and not a
// script that silently ignores part of it.
void registra_copioni_di_base() {
    registra_copione("gioca", [](std::string_view a) -> std::unique_ptr<copione> {
        if (!a.empty()) return nullptr;
        return std::make_unique<giocatore>();
    });
    registra_copione("bravo", [](std::string_view a) -> std::unique_ptr<copione> {
        if (!a.empty()) return nullptr;
        return std::make_unique<bravo>();
    });
    registra_copione("inerte", [](std::string_view a) -> std::unique_ptr<copione> {
        // An empty argument is valid here and means idle for good, while text that is not a number
        // is refused.
        if (a.empty()) return std::make_unique<inerte>(std::nullopt);
        const auto n = numero(a);
        if (!n) return nullptr;
        return std::make_unique<inerte>(*n);
    });
    registra_copione("chatta", [](std::string_view a) -> std::unique_ptr<copione> {
        if (!a.empty()) return nullptr;
        return std::make_unique<chatta>();
    });
    registra_copione("abbandona", [](std::string_view a) -> std::unique_ptr<copione> {
        // The number is required: numero turns an empty argument into nullopt, so a bare
        // "abbandona" gives null.
        const auto n = numero(a);
        if (!n) return nullptr;
        return std::make_unique<abbandona>(*n);
    });
}

}  // namespace e2e
