#pragma once
// The settlement of a hand: the hand score of each side, the match totals,
// the score sheet shown on the score panel and the running score lines that
// follow it. One routine for a hand closed by a seat, one for a hand ended by
// the exhausted stock. "sud" is always the own side (sud, or the sud-nord
// pair) and "nord" the other side (nord, or the est-ovest pair).
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rules {

// The sheet's texts in the app's current language.
struct testi_punteggio {
    std::string punti_in_terra;
    std::string mancato_pozzetto;
    std::string punti_mano_str;
    std::string totale_smazzata;
    std::string precedenti_smazzate;
    std::string totale_partita;
    std::string hai_chiuso_str;
    std::string ha_chiuso_str;
    std::string sud_nord_str;
    std::string est_ovest_str;
    std::string carte_nel_mazzo_esaurite_str;
    std::string hai_vinto_str;
    std::string hai_perso_str;
    // A name as the sheet's markup must hold it to show it as it is (names
    // come from other players); none leaves names as they are.
    std::function<std::string(std::string_view)> nome_nel_foglio;
};

// The names the sheet, the title and the history record use.
struct nomi_al_tavolo {
    std::string playername;
    std::string enemyname;
    // Texts of the name labels nome_avatar_nord, nome_avatar_ovest, nome_avatar_est.
    std::string nome_avatar_nord;
    std::string nome_avatar_ovest;
    std::string nome_avatar_est;
};

// One side as the settlement sees it.
struct lato_da_contare {
    int punti_in_terra = 0;  // the side's table points, counted once
    bool pozzetto_preso = false;
    // Values of every card left in the side's hand area, or in both hand areas
    // of a pair. Read only when another seat closed.
    std::vector<int> valori_in_mano;
    int precedenti_smazzate = 0;  // the side's total of the hands settled before
};

// One side's block of the sheet, as numbers.
struct conto_lato {
    int punti_in_terra = 0;
    bool chiusura = false;          // +100: this side closed
    bool mancato_pozzetto = false;  // -100: this side never took its pot
    std::optional<int> punti_mano;  // the cards left in hand, when another seat closed
    int totale_smazzata = 0;        // the hand score
    int precedenti_smazzate = 0;
    int totale_partita = 0;  // precedenti_smazzate + totale_smazzata
};

struct foglio_punteggio {
    // False for a seat or player count outside the table: the panel shows an
    // empty sheet with no title and no total changes.
    bool conteggiata = false;
    std::string titolo;  // the first child of panel_punteggio
    std::string testo;   // punteggi_parziali_giocatore (rich text)
    conto_lato sud;
    conto_lato nord;
    // Running score lines: punti_giocatore, and the other side's line, which
    // is punti_avversario with 4 players and the third child of
    // panel_giocatore_nord (the total alone) with 2 players.
    std::string riga_punti_giocatore;
    std::string riga_punti_avversario;
    // punti_giocatore_sud / _nord, and the previous totals of the next hand.
    int punti_giocatore_sud = 0;
    int punti_giocatore_nord = 0;
};

// A hand closed by seat `giocatore_che_ha_chiuso` (1 sud, 2 ovest, 3 nord,
// 4 est; 1 and 3 with 2 players).
foglio_punteggio calcolo_punteggi(int giocatore_che_ha_chiuso, int numero_di_giocatori_totali,
                                  const lato_da_contare& sud, const lato_da_contare& nord,
                                  const nomi_al_tavolo& nomi, const testi_punteggio& testi);

// A hand ended by the exhausted stock: table points and the missed pots only.
foglio_punteggio calcolo_punteggi_fine_carte(int numero_di_giocatori_totali,
                                             const lato_da_contare& sud,
                                             const lato_da_contare& nord,
                                             const nomi_al_tavolo& nomi,
                                             const testi_punteggio& testi);

}  // namespace rules
