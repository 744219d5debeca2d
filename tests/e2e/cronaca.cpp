/*
 * Watches the table frame by frame and turns its changes into report lines: a new hand, a hand
 * settled, a turn passed. A call to frame compares the game's state with the values kept from
 * earlier calls and writes at most one line. A new hand is checked first because it resets the
 * turn state, then the hand's end, then the change of player. A passed turn is counted at once but
 * written later, when its cards have stopped moving. What the device knows as its own side and the
 * other is translated to table sides before writing, so lines from different devices can be
 * compared.
 */
#include "tests/e2e/cronaca.h"

#include <algorithm>
#include <vector>

#include "common/stringa_combinazioni.h"
#include "platform/scene.h"
#include "table/game_manager.h"

namespace e2e {
namespace {

std::string o_trattino(std::string s) {
    return s.empty() ? "-" : s;
}

// Each child of the area is one meld and its children tagged "Card" are the cards; other children
// are skipped, and a meld without cards is left out.
std::string combinazioni(const platform::SceneObject& area) {
    std::vector<std::vector<std::string>> m;
    for (const auto& p : area.children()) {
        std::vector<std::string> carte;
        for (const auto& c : p->children())
            if (c->tag() == "Card") carte.push_back(c->name());
        if (!carte.empty()) m.push_back(std::move(carte));
    }
    return o_trattino(common::scrivi_stringa_combinazioni(m));
}

bool lato_uno(int posizione) {
    return posizione % 2 == 1;
}

// The table position to move.
int mover(const GameManager& gm) {
    // With two seats giocatore_attivo is relative to this device, 1 being its own player: at
    // position 2, a value of 1 gives 2 and another value gives 1.
    const int p = GameManager::posizione_al_tavolo;
    if (GameManager::numero_di_giocatori_totali == 4) return gm.player_di_mano;
    return GameManager::giocatore_attivo == 1 ? p : (p == 1 ? 2 : 1);
}

}  // namespace

void cronaca::scrivi(const std::string& riga) {
    // Flushed line by line, so a reader sees each event while the process still runs.
    std::fprintf(out_, "%s\n", riga.c_str());
    std::fflush(out_);
}

std::string cronaca::punti(const GameManager& gm) const {
    // Sud is this device's side: at position 2 with sud 80 and nord 120 the text is punti1=120
    // punti2=80.
    const bool uno = lato_uno(GameManager::posizione_al_tavolo);
    const int mio = gm.punti_giocatore_sud, loro = gm.punti_giocatore_nord;
    return " punti1=" + std::to_string(uno ? mio : loro) +
           " punti2=" + std::to_string(uno ? loro : mio);
}

bool cronaca::frame(GameManager& gm) {
    if (!GameManager::partita_puo_iniziare && gm.smazzata == mano_) return false;
    if (gm.smazzata != mano_) {
        // mano_ keeps the old number until play may start, so the new hand is tried again on the
        // next frame.
        if (!GameManager::partita_puo_iniziare) return false;
        mano_ = gm.smazzata;
        turno_ = 0;
        terminata_ = false;
        in_sospeso_ = false;
        // The opening player is stored here, so the first turn is not taken for a change of
        // player; if it is the local one, its turn has to be counted here too.
        giocatore_ = GameManager::giocatore_attivo;
        if (giocatore_ == 1) ++turni_propri_;
        std::string primi;
        for (std::size_t i = 0; i < 3 && i < gm.deck_copia.size(); ++i)
            primi += (i ? "," : "") + gm.deck_copia[i];
        scrivi("mano n=" + std::to_string(mano_) + " mazzo=" + primi +
               " primo=" + std::to_string(mover(gm)));
        return true;
    }
    // A hand that ends the match is settled too, but no next one begins.
    if (gm.in_corso.smazzata_terminata || GameManager::is_gameover) {
        // Once the hand is settled nothing more is written for it, not even a turn still pending,
        // until a new hand clears the flag.
        if (terminata_) return false;
        terminata_ = true;
        ++mani_finite_;
        scrivi("fine_mano mano=" + std::to_string(mano_) + punti(gm));
        return true;
    }
    if (GameManager::giocatore_attivo != giocatore_) {
        giocatore_ = GameManager::giocatore_attivo;
        if (giocatore_ == 1) ++turni_propri_;
        ++turno_;
        in_sospeso_ = true;
    }
    // The turn's cards have all landed: the discard, a pot on its way.
    if (!in_sospeso_ || gm.voli_mano_giocatore.in_corso() || gm.pozzetti.pozzetto_in_movimento)
        return false;
    in_sospeso_ = false;
    const platform::SceneObject& pila = gm.scena.carte_in_terra_tavolo;
    const std::string cima =
        pila.child_count() > 0 ? pila.child(pila.child_count() - 1)->name() : "-";
    const bool uno = lato_uno(GameManager::posizione_al_tavolo);
    const std::string nostre = combinazioni(gm.scena.giocate_sud_nord);
    const std::string loro = combinazioni(gm.scena.giocate_est_ovest);
    std::vector<std::string> mia;
    for (const auto& c : gm.scena.carte_mano_giocatore_tavolo.children()) mia.push_back(c->name());
    // Sorted so that the order of the cards on screen does not change the line.
    std::sort(mia.begin(), mia.end());
    std::string m;
    for (const auto& c : mia) m += (m.empty() ? "" : ",") + c;
    ++turni_scritti_;
    // The player has already changed by now, so mover is who plays next: after position 1's
    // opening turn the line has n=1 mover=2.
    scrivi("turno mano=" + std::to_string(mano_) + " n=" + std::to_string(turno_) +
           " mover=" + std::to_string(mover(gm)) +
           " stock=" + std::to_string(gm.scena.deck_tavolo.child_count()) + " cima=" + cima +
           " lato1=" + (uno ? nostre : loro) + " lato2=" + (uno ? loro : nostre) + punti(gm) +
           " mia=" + o_trattino(m));
    return true;
}

void cronaca::fine_partita(GameManager& gm) {
    scrivi("fine_partita" + punti(gm));
}

void cronaca::uscita(GameManager* gm, int pannello, const std::string& avviso) {
    (void)gm;
    std::string a = avviso;
    std::replace(a.begin(), a.end(), ' ', '_');
    scrivi("uscita pannello=" + std::to_string(pannello) + " avviso=" + o_trattino(a));
}

}  // namespace e2e
