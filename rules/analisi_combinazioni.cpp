/*
 * Decides whether laid cards plus the cards of an existing meld form a run or a set, and returns
 * them in order with the wild card's index and the burraco class. The cards become small records
 * sorted from high to low, a carrying suit is picked and its ace may be raised to 14. One pass
 * then counts the figures that a chain of branches tests, runs before sets, and the first match
 * wins. That branch may move the wild card inside the working list, so the output list is built
 * from it last. Cards that match no branch give the untouched result.
 */
#include "rules/analisi_combinazioni.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "common/mazzo.h"
#include "platform/log.h"

namespace rules {
namespace {

constexpr int jolly = 15;
constexpr int nessun_seme = -1;
// One past the suits 0 to 3, so a joker never equals the carrying suit and counts as a card
// outside it.
constexpr int seme_jolly = 4;

// Suits as small numbers, in the order of common::semi: the analysis
// compares them many times per call. -1 marks a record that is no card (a
// name that failed to parse).
int numero_seme(const carta& c) {
    // Value and suit must agree: 15 is accepted only with a joker name, 1 to 14 only with a suit
    // name. A card that arrives as 14 is already a high ace and passes through as it is.
    const std::string_view colore = c.colore;
    if (colore != common::colore[0] && colore != common::colore[1]) return -1;
    const std::string_view seme = c.seme;
    if (c.valore == jolly) return seme == "jolly1" || seme == "jolly2" ? seme_jolly : -1;
    if (c.valore < 1 || c.valore > 14) return -1;
    for (std::size_t i = 0; i < common::semi.size(); ++i)
        if (seme == common::semi[i]) return static_cast<int>(i);
    return -1;
}

// One card of the working list. `src` points into the caller's cards (laid
// cards first, then the meld's); the high ace and the gap card are new records.
struct voce {
    // Stays with the record through every sort and move, so the original card can be found again
    // at the end; -1 for the gap card, which has none.
    std::int32_t src;
    std::int8_t valore;
    std::int8_t seme;
    bool asso_alto = false;
    bool lacuna = false;
};

// Stable, highest first: cards of equal value keep the order they were
// gathered in.
void ordina(std::vector<voce>& w) {
    // Insertion sort. The strict < stops at an equal value, which is what keeps the order stable;
    // <= would reverse equal cards.
    for (std::size_t i = 1; i < w.size(); ++i) {
        const voce x = w[i];
        std::size_t j = i;
        for (; j > 0 && w[j - 1].valore < x.valore; --j) w[j] = w[j - 1];
        w[j] = x;
    }
}

// numeri_mancanti_in_sequenza summarised from value counts (values 1..15):
// the sentinel, or how many values are missing and the lowest of them.
struct lacune {
    // A repeated value rules out a run, and the gaps are then not counted: quante stays 0, so
    // nessuna() and una() both have to test this flag first.
    bool sentinella = false;
    int quante = 0;
    int prima = 0;
    bool nessuna() const { return !sentinella && quante == 0; }
    bool una() const { return !sentinella && quante == 1; }
};

// Counts the holes between the lowest and highest value present. With 3, 4, 6 and 7, lo is 3, hi
// is 7, and the result is quante 1, prima 5. Empty counts give no gap at all, so callers must
// check separately that there are cards.
lacune lacune_di(const std::array<int, 16>& conta) {
    lacune r;
    int lo = 0, hi = 0;
    for (int v = 1; v < 16; ++v) {
        if (conta[v] == 0) continue;
        // A second 2 is tolerated because it can serve as the wild card; a second card of another
        // value has no place in a run.
        if (v != 2 && conta[v] > 1) r.sentinella = true;
        if (lo == 0) lo = v;
        hi = v;
    }
    // One 2 can lie in its natural place and one can be wild; a third has no role.
    if (conta[2] == 3) r.sentinella = true;
    if (r.sentinella || lo == 0) return r;
    for (int v = lo; v <= hi; ++v) {
        if (conta[v] == 0) {
            if (r.quante++ == 0) r.prima = v;
        }
    }
    return r;
}

// Keeps src, so the output can still reach the original ace. The sort puts the new 14 above the
// king and below any joker. Indices into w taken before this call are stale afterwards.
void togli_asso_alto(std::vector<voce>& w, std::size_t i, int seme) {
    voce alto = w[i];
    alto.valore = 14;
    alto.seme = static_cast<std::int8_t>(seme);
    alto.asso_alto = true;
    w.erase(w.begin() + static_cast<std::ptrdiff_t>(i));
    w.push_back(alto);
    ordina(w);
}

// Moves w[i] to the end; returns its new index.
int in_fondo(std::vector<voce>& w, std::size_t i) {
    const voce x = w[i];
    w.erase(w.begin() + static_cast<std::ptrdiff_t>(i));
    w.push_back(x);
    return static_cast<int>(w.size()) - 1;
}

// Puts the first filler of the wanted kind where value g is missing; returns
// the filler's new index.
template <typename Filler>
int riempi(std::vector<voce>& w, int g, int seme, Filler e_filler) {
    // The gap card marks the place while the filler moves. For 6, 5, 3 and a 2 of another suit
    // with g = 4, the list becomes 6, 5, gap, 3, 2; the 2 goes in at index 2 and the gap leaves,
    // giving 6, 5, 2, 3 and index 2.
    w.push_back({-1, static_cast<std::int8_t>(g), static_cast<std::int8_t>(seme), false, true});
    ordina(w);
    const auto pos_lacuna = static_cast<std::size_t>(
        std::find_if(w.begin(), w.end(), [](const voce& v) { return v.lacuna; }) - w.begin());
    // The filler must exist, as the result is dereferenced unchecked, and e_filler must not match
    // the gap card itself. The branches see to both: when a 2 of the carrying suit fills, the
    // missing value cannot be 2.
    const auto f = std::find_if(w.begin(), w.end(), e_filler);
    const voce filler = *f;
    w.erase(f);
    // A joker stands before the gap, so erasing it shifts the gap down one and the joker lands
    // just after it; a 2 from further down lands just before it. Once the gap card is gone, both
    // end in the same place.
    w.insert(w.begin() + static_cast<std::ptrdiff_t>(pos_lacuna), filler);
    const auto lacuna = std::find_if(w.begin(), w.end(), [](const voce& v) { return v.lacuna; });
    w.erase(lacuna);
    for (std::size_t i = 0; i < w.size(); ++i)
        if (!w[i].asso_alto && w[i].src == filler.src) return static_cast<int>(i);
    return -1;
}

// For figures without a wild card: seven cards are enough for the clean class.
std::string classe_P(std::size_t n) {
    return n >= 7 ? burraco_pulito : "";
}
// For a wild card at the end of a run or in a set: with 8 cards, seven others remain beside it and
// the class is higher; with exactly 7 it is sporco.
std::string classe_E(std::size_t n) {
    return n >= 8 ? burraco_semipulito : n == 7 ? burraco_sporco : "";
}
// For a wild card filling a hole inside the run: extra length does not raise the class, so 8 cards
// still give sporco.
std::string classe_G(std::size_t n) {
    return n >= 7 ? burraco_sporco : "";
}

}  // namespace

analisi_combinazione ottobre22_analizzo_combinazioni(std::span<const carta> carte_gettate_da_sud,
                                                     std::span<const carta> lista_esistente,
                                                     bool burracoreale) {
    analisi_combinazione out;
    // Maps a joint index to its card: with two laid cards, src 1 is the second laid card and src 3
    // is lista_esistente[1]. Must not be called with the gap card's -1.
    const auto sorgente = [&](int src) -> const carta& {
        const auto i = static_cast<std::size_t>(src);
        return i < carte_gettate_da_sud.size() ? carte_gettate_da_sud[i]
                                               : lista_esistente[i - carte_gettate_da_sud.size()];
    };
    // Both uses come before any branch has written to out, so the caller gets it as it was
    // constructed.
    const auto nulla = [&out]() {
        platform::log::write("ottobre22 trovato nulla");
        return out;
    };

    // 1. Gather and sort. A record that is no card (a name that failed to
    // parse) can never be part of a meld.
    const std::size_t totale = carte_gettate_da_sud.size() + lista_esistente.size();
    std::vector<voce> w;
    w.reserve(totale + 2);
    for (std::size_t i = 0; i < totale; ++i) {
        const carta& c = sorgente(static_cast<int>(i));
        const int seme = numero_seme(c);
        if (seme < 0) return nulla();
        w.push_back({static_cast<std::int32_t>(i), static_cast<std::int8_t>(c.valore),
                     static_cast<std::int8_t>(seme)});
    }
    ordina(w);

    // 2. Carrying suit: the last of picche, cuori, fiori, quadri with two cards.
    int portante = nessun_seme;
    // A later match overwrites an earlier one, so suit 1 has the highest priority. If two suits
    // have two cards each, no choice gives a run, since runs allow just one card outside the suit.
    for (const int s : {3, 2, 0, 1}) {
        const auto k = std::count_if(
            w.begin(), w.end(), [s](const voce& v) { return v.valore != jolly && v.seme == s; });
        if (k >= 2) portante = s;
    }

    // 3 and 4. The ace goes above the king or the queen.
    if (portante != nessun_seme) {
        const auto conta = [&](int valore) {
            return std::count_if(w.begin(), w.end(), [&](const voce& v) {
                return v.valore == valore && v.seme == portante;
            });
        };
        // Gives w.size() when there is no such ace, so it may be called only after conta(1) has
        // found one.
        const auto primo_asso = [&]() {
            return static_cast<std::size_t>(
                std::find_if(w.begin(), w.end(),
                             [&](const voce& v) { return v.valore == 1 && v.seme == portante; }) -
                w.begin());
        };
        const bool re_o_donna = conta(13) == 1 || conta(12) == 1;
        // A lone ace beside a single king or queen goes high, even if low cards are present too.
        // Two aces are left alone here.
        if (conta(1) == 1 && re_o_donna) togli_asso_alto(w, primo_asso(), portante);
        // With burracoreale, one of two low aces goes up and the other stays at 1, so the suit can
        // hold both ends without a repeated value. A lone ace was already raised above, which
        // leaves conta(1) at 0.
        if (burracoreale && conta(1) >= 1 && (conta(13) == 1 || conta(12) == 1))
            togli_asso_alto(w, primo_asso(), portante);
    }

    // 5. Figures.
    const std::size_t n = w.size();
    // Counts the carrying suit only, natural 2s included. It is taken after the aces moved, so a
    // high ace counts at 14.
    std::array<int, 16> conta_v{};  // values of the suit cards
    std::size_t p = 0;
    int due_propri = 0, due_altrui = 0, jolly_n = 0, due_n = 0;
    std::array<bool, 16> valori_naturali{};
    std::array<bool, 5> semi_naturali{};
    int naturali_distinti = 0, semi_distinti = 0;
    for (const voce& v : w) {
        if (v.valore == jolly) {
            ++jolly_n;
            continue;
        }
        // 2s are kept out of the natural values and suits, so sets treat them purely as wild
        // cards: three 2s alone leave naturali_distinti at 0 and form no set.
        if (v.valore == 2) {
            ++due_n;
            if (v.seme == portante)
                ++due_propri;
            else
                ++due_altrui;
        } else {
            if (!valori_naturali[v.valore]) ++naturali_distinti;
            if (!semi_naturali[v.seme]) ++semi_distinti;
            valori_naturali[v.valore] = true;
            semi_naturali[v.seme] = true;
        }
        if (v.seme == portante) {
            ++p;
            ++conta_v[v.valore];
        }
    }
    int d = 0;
    bool senza_ripetizioni = true;  // R
    for (int v = 1; v < 16; ++v) {
        if (conta_v[v] > 0) ++d;
        if (v != 2 && conta_v[v] > 1) senza_ripetizioni = false;
    }
    const lacune gaps_v = lacune_di(conta_v);
    // The same suit without its 2s, for the case where the 2 is wild. With 2, 5, 6 and 7, the full
    // counts miss 3 and 4, while these show 5 to 7 unbroken.
    auto conta_senza_due = conta_v;
    conta_senza_due[2] = 0;
    const lacune gaps_v2 = lacune_di(conta_senza_due);
    const std::size_t v2_n = p - static_cast<std::size_t>(conta_v[2]);

    // A run needs a carrying suit: without one no card belongs to it.
    const bool run = portante != nessun_seme && senza_ripetizioni;
    const bool tutte_del_seme = n == p;
    const bool una_fuori = n == p + 1;
    const auto e_due_altrui = [portante](const voce& v) {
        return v.valore == 2 && v.seme != portante;
    };
    const auto e_due_proprio = [portante](const voce& v) {
        return v.valore == 2 && v.seme == portante;
    };
    const auto e_jolly = [](const voce& v) { return v.valore == jolly; };
    const auto indice = [&w](auto pred) {
        return static_cast<std::size_t>(std::find_if(w.begin(), w.end(), pred) - w.begin());
    };
    const std::string nome_portante =
        portante == nessun_seme ? std::string() : std::string(common::semi[portante]);

    const char* riga = nullptr;
    // The clean run is tried first, so a 2 that fits naturally, as in 2, 3, 4, is never taken as
    // the wild card. Here p equal to d means that no value occurs twice.
    if (run && tutte_del_seme && p == static_cast<std::size_t>(d) && gaps_v.nessuna() &&
        due_altrui == 0 && due_propri <= 1) {
        riga = "ottobre22 ho trovato sequenza pulita";
        out.tipo_di_burraco = classe_P(n);
    } else if (run && una_fuori && v2_n >= 2 && gaps_v2.nessuna() && due_propri == 0 &&
               due_altrui == 1) {
        riga = "ottobre22 ho trovato sequenza (2 escluso) con pinella altro seme alla fine";
        // The wild 2 must be last even when a natural 2 is present: the stable sort leaves two 2s
        // in gathering order, so either could come first.
        out.posizione_jolly = in_fondo(w, indice(e_due_altrui));
        out.tipo_di_burraco = classe_E(n);
    } else if (run && una_fuori && gaps_v.nessuna() && due_propri == 1 && due_altrui == 1) {
        riga = "ottobre22 ho trovato sequenza (2 incluso) con pinella altro seme alla fine";
        out.posizione_jolly = in_fondo(w, indice(e_due_altrui));
        out.tipo_di_burraco = classe_E(n);
    } else if (run && tutte_del_seme && v2_n >= 2 && gaps_v2.nessuna() && due_propri == 1 &&
               due_altrui == 0) {
        // The only 2 is of the suit but not needed in its natural place: 7, 6, 5, 2 has no gap
        // once the 2 is set aside.
        riga = "ottobre22 ho trovato sequenza (2 escluso) con pinella stesso seme alla fine";
        out.posizione_jolly = in_fondo(w, indice(e_due_proprio));
        out.tipo_di_burraco = classe_E(n);
    } else if (run && tutte_del_seme && gaps_v.nessuna() && due_propri == 2 && due_altrui == 0) {
        riga = "ottobre22 ho trovato sequenza (2 incluso) con pinella stesso seme alla fine";
        // Either 2 of the suit could be the wild one; the first found goes to the end and the
        // other stays as the natural 2.
        out.posizione_jolly = in_fondo(w, indice(e_due_proprio));
        out.tipo_di_burraco = classe_E(n);
    } else if (run && una_fuori && due_altrui == 1 && due_propri == 0 && gaps_v2.una()) {
        riga = "ottobre22 ho trovato sequenza (2 escluso) con pinella integrata altro seme";
        // The card the wild one stands for: with 5, 6, 8 and a 2 of another suit, the 7 of the
        // carrying suit.
        out.carta_mancante = carta(gaps_v2.prima, nome_portante, "");
        out.posizione_jolly = riempi(w, gaps_v2.prima, portante, e_due_altrui);
        out.tipo_di_burraco = classe_G(n);
    } else if (run && una_fuori && gaps_v.una() && due_altrui == 1 && due_propri == 1) {
        riga = "ottobre22 ho trovato sequenza (2 incluso) con pinella integrata altro seme";
        out.carta_mancante = carta(gaps_v.prima, nome_portante, "");
        out.posizione_jolly = riempi(w, gaps_v.prima, portante, e_due_altrui);
        out.tipo_di_burraco = classe_G(n);
    } else if (run && tutte_del_seme && gaps_v2.una() && due_altrui == 0 && due_propri == 1) {
        // The 2 leaves its natural place to close the hole: 5, 3, 2 misses the 4 and becomes 5, 2,
        // 3, with posizione_jolly 1.
        riga = "ottobre22 ho trovato sequenza (2 escluso) con pinella integrata stesso seme";
        out.carta_mancante = carta(gaps_v2.prima, nome_portante, "");
        out.posizione_jolly = riempi(w, gaps_v2.prima, portante, e_due_proprio);
        out.tipo_di_burraco = classe_G(n);
    } else if (run && tutte_del_seme && gaps_v.una() && due_altrui == 0 && due_propri == 2) {
        riga = "ottobre22 ho trovato sequenza (2 compreso) con pinella integrata stesso seme";
        out.carta_mancante = carta(gaps_v.prima, nome_portante, "");
        out.posizione_jolly = riempi(w, gaps_v.prima, portante, e_due_proprio);
        out.tipo_di_burraco = classe_G(n);
        // With the joker, only one 2 of the suit can lie in its natural place;
        // a second one would be a second wild card.
    } else if (run && una_fuori && due_altrui == 0 && gaps_v.una() && jolly_n == 1 &&
               due_propri <= 1) {
        riga = "ottobre22 ho trovato sequenza con jolly integrato";
        out.carta_mancante = carta(gaps_v.prima, nome_portante, "");
        out.posizione_jolly = riempi(w, gaps_v.prima, portante, e_jolly);
        out.tipo_di_burraco = classe_G(n);
    } else if (run && una_fuori && gaps_v.nessuna() && jolly_n == 1 && due_propri <= 1) {
        // The joker stays on top; the laying step moves it to the bottom.
        riga = "ottobre22 ottobre22 ho trovato sequenza con jolly alla fine";
        // 15 is the highest value, so the sort has left the joker at index 0.
        out.posizione_jolly = static_cast<int>(indice(e_jolly));
        out.tipo_di_burraco = classe_E(n);
    } else if (naturali_distinti == 1 && semi_distinti >= 2 && jolly_n == 0 && due_n == 0 &&
               n >= 3) {
        // The same card may occur twice, but at least two suits are needed: three 7s of one suit
        // are refused, two of one suit and one of another pass.
        riga = "ottobre22 ho trovato combinazione pulita";
        out.combinazione = true;
        out.tipo_di_burraco = classe_P(n);
    } else if (naturali_distinti == 1 && jolly_n == 1 && due_n == 0 && n >= 3) {
        // With a wild card the suits are not compared: two 7s of one suit and a joker are a set.
        // The wild card keeps its sorted place, a joker before the others.
        riga = "ottobre22 ho trovato combinazione sporca con jolly";
        out.combinazione = true;
        out.posizione_jolly = static_cast<int>(indice(e_jolly));
        out.tipo_di_burraco = classe_E(n);
    } else if (naturali_distinti == 1 && due_n == 1 && jolly_n == 0 && n >= 3) {
        riga = "ottobre22 ho trovato combinazione sporca con pinella";
        out.combinazione = true;
        out.posizione_jolly = static_cast<int>(indice([](const voce& v) { return v.valore == 2; }));
        out.tipo_di_burraco = classe_E(n);
    } else {
        return nulla();
    }

    platform::log::write(riga);
    // Built in the order of w, after its last change, so posizione_jolly is a valid index into
    // this list as well.
    std::vector<carta> lista;
    lista.reserve(w.size());
    for (const voce& v : w) {
        const carta& c = sorgente(v.src);
        // A raised ace is written out as a new card of value 14 that keeps the original's colore.
        // Other cards, a wild 2 included, are copied with their own value and suit.
        if (v.asso_alto)
            lista.emplace_back(14, nome_portante, c.colore);
        else
            lista.push_back(c);
    }
    out.sorted_list = std::move(lista);
    return out;
}

}  // namespace rules
