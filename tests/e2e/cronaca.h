#pragma once
// What one device of the headless game program writes for the test driver:
// one line per event, "kind key=value ...", values without blanks.
//
//   mano    n=2 mazzo=<the deck's first three codes> primo=<table position to move>
//   turno   mano=2 n=5 mover=1 stock=60 cima=07_cuori_rosso lato1=<melds> lato2=<melds>
//           punti1=120 punti2=80 mia=<the local hand, sorted>
//   fine_mano mano=2 punti1=.. punti2=..
//   fine_partita punti1=.. punti2=..
//   uscita pannello=1 avviso=<the warning, blanks as _>
//
// The turn line is written once the turn has passed on this device and the
// cards of the turn have landed; `n` counts the turns of the hand. Sides and
// scores are by table side (1: positions 1 and 3, 2: positions 2 and 4), so
// every device writes the same line for the same moment; "-" stands for an
// empty value.
#include <cstdio>
#include <string>

class GameManager;

namespace e2e {

class cronaca {
  public:
    explicit cronaca(std::FILE* out) : out_(out) {}

    // Every frame; answers whether a line was written.
    bool frame(GameManager& gm);
    // The table has gone back to the menu.
    void uscita(GameManager* gm, int pannello, const std::string& avviso);
    void fine_partita(GameManager& gm);

    int mani_finite() const { return mani_finite_; }
    int turni_scritti() const { return turni_scritti_; }
    int turni_propri() const { return turni_propri_; }

  private:
    void scrivi(const std::string& riga);
    std::string punti(const GameManager& gm) const;

    std::FILE* out_;
    int mano_ = -1;
    int turno_ = 0;
    int giocatore_ = -1;
    bool terminata_ = false;
    bool in_sospeso_ = false;
    int mani_finite_ = 0;
    int turni_scritti_ = 0;
    int turni_propri_ = 0;
};

}  // namespace e2e
