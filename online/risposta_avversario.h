#pragma once
// The opponent poll reply of controlla_gioco_avversario.php as the table
// reads it, and the chat lines it carries. Pure functions of the text: the
// polls (poll_due_giocatori.cpp, poll_quattro_giocatori.cpp) act on them.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace online {

enum class tipo_risposta {
    vuota,       // nothing to report
    abbandono,   // 2 players: the opponent left the match
    malformata,  // not a reply of the poll's shape: ignored whole
    mosse,
};

struct risposta_avversario {
    tipo_risposta tipo = tipo_risposta::vuota;
    std::string combinazioni;  // the mover side's meld string, "timeout" or empty
    std::string chat;          // the chat field as it came
    std::string scarto;        // a card code, "1" (a pot on the fly) or empty
    std::string pesca;         // "1" stock, "2" discard pile, or empty
};

// 2 players: exactly five fields split at "#" (empty ones kept), the fifth a
// decimal integer (the turn number); the whole reply "abbandono".
risposta_avversario leggi_risposta_due_giocatori(std::string_view testo);
// 4 players: at least four fields; "abbandono" has no meaning of its own.
risposta_avversario leggi_risposta_quattro_giocatori(std::string_view testo);

// 2 players: the line after the first "*" of the chat field, up to a second
// "*"; none when the field has no "*".
std::optional<std::string> riga_chat_due_giocatori(std::string_view campo);
// 4 players: the lines of table positions 1 to 4; none with fewer parts.
std::optional<std::array<std::string, 4>> righe_chat_quattro_giocatori(std::string_view campo);

// The discard field names a card to replay: 3 or more characters, and not
// the pot marker "1".
bool scarto_da_replicare(std::string_view campo);

}  // namespace online
