// Card names, deck strings and the next hand's deck as the game server sends
// them. Beyond crashes and undefined behaviour: a name read as a card code
// gives back the same code, a deck string splits and joins to itself, and the
// next deck holds exactly the codes of the deck it came from, a full deck
// staying a full deck.
//
// Input: the first byte picks the variant (bit 0) and play against the
// computer (bit 1); the rest is a deck string.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "common/codice_carta.h"
#include "common/mazzo.h"
#include "fuzz/fuzz_support.h"
#include "platform/log.h"

namespace {
using fuzz::fault;

void check_name(const std::string& name) {
    const common::nome_carta n = common::leggi_nome_carta(name);
    const auto record = common::carta_da_codice(name);
    if (record.has_value() != n.codice_valido) fault("name parser and record disagree: " + name);
    if (!record) return;
    if (!common::e_carta_valida(*record)) fault("a code gave no real card: " + name);
    // The reader ignores white space at the end of a name.
    std::string_view code = name;
    while (!code.empty() &&
           std::string_view(" \t\n\r\v\f").find(code.back()) != std::string_view::npos)
        code.remove_suffix(1);
    if (common::codice_carta(*record) != code) fault("code round trip changed " + name);
    if (record->valore != n.value || record->seme != n.suit || record->colore != n.colore)
        fault("record and parsed name differ for " + name);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::fresh_quiet_log();
    if (size == 0) return 0;
    const bool reale = data[0] & 1;
    const bool against_computer = data[0] & 2;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    const std::vector<std::string> deck = common::dividi_deck_string(text);
    if (common::unisci_deck_string(deck) != text) fault("deck string split and join differ");
    for (const std::string& name : deck) check_name(name);

    const std::vector<std::string> next = common::Genera_mazzo_mischiato(deck, against_computer);
    std::vector<std::string> before = deck, after = next;
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    if (before != after) fault("the next deck is not a reordering of the deck");
    if (common::e_permutazione_del_mazzo(deck, reale) !=
        common::e_permutazione_del_mazzo(next, reale))
        fault("the next deck of a full deck is not full, or the other way round");
    return 0;
}
