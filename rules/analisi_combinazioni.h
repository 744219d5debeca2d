#pragma once
// The meld analysis: whether cards, alone or with a table meld, form a run of
// one suit or a set, in which order they lie on the table, where the wild card
// goes and which burraco class the meld has.
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/carta.h"

namespace rules {

inline constexpr const char* burraco_pulito = "burraco_pulito";
inline constexpr const char* burraco_semipulito = "burraco_semipulito";
inline constexpr const char* burraco_sporco = "burraco_sporco";

struct analisi_combinazione {
    // True only for a set of equal values; false for a run and for a refusal.
    bool combinazione = false;
    // The meld top first, or none when the cards form no legal meld. The
    // caller's records, except an ace made high: a new record valued 14.
    std::optional<std::vector<carta>> sorted_list;
    // When the wild card fills a gap: the value it stands for and the
    // carrying suit, colour empty. Otherwise valore 0 and empty strings.
    carta carta_mancante;
    // "burraco_pulito", "burraco_semipulito", "burraco_sporco" or empty.
    std::string tipo_di_burraco;
    // Index in sorted_list of the one card that stands in for another value
    // (a joker, or a 2 that is not in its natural place), or -1 when there is
    // none. A 2 of the run's suit in its natural place is never this card.
    int posizione_jolly = -1;

    // The laying step moves the wild card from the top of the meld to its
    // bottom; a natural 2 on top must stay.
    bool jolly_in_cima() const { return posizione_jolly == 0; }
};

// `lista_esistente` is the table meld being extended, empty for a new meld.
// Writes one debug line naming the case found.
analisi_combinazione ottobre22_analizzo_combinazioni(std::span<const carta> carte_gettate_da_sud,
                                                     std::span<const carta> lista_esistente,
                                                     bool burracoreale);

}  // namespace rules
