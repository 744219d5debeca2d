#pragma once
// Card codes: the text form of a card ("07_cuori_blue", "15_jolly2_rosso")
// that names every card object and travels in deck strings, meld strings and
// move notices.
#include <optional>
#include <string>
#include <string_view>

#include "common/carta.h"

namespace common {

// What a card object learns from its name. A name that is not a card code
// still gets a defined result: `value` stays 0 unless the first two characters
// are "01".."13" or "15", and `codice_valido` is false.
struct nome_carta {
    int value = 0;
    std::string suit;
    std::string colore;
    std::string valueString;  // the first two characters of the name
    bool codice_valido = false;
};

nome_carta leggi_nome_carta(std::string_view name);

// The record of a well-formed card code, or nothing.
std::optional<carta> carta_da_codice(std::string_view code);

// The code of a card record. An ace placed above the king (14) keeps the code
// of its card ("01_..."). A record that is no card gives the empty string.
std::string codice_carta(const carta& c);

// True for the fields of a real card: a natural value with a suit word, or a
// joker (15) with "jolly1"/"jolly2", and a deck colour. 14 counts as an ace.
bool e_carta_valida(const carta& c);

}  // namespace common
