#pragma once
// Reading the game server's list replies and naming local files from the
// ids in them, for the friends, the messages and the score lists.
#include <string>
#include <string_view>
#include <vector>

namespace social {

// The pieces of `testo` between the separators, empty pieces dropped.
std::vector<std::string> pezzi(std::string_view testo, char separatore);
// The same with a separator of several characters ("##").
std::vector<std::string> pezzi(std::string_view testo, std::string_view separatore);

// A database id names a local file only when it is a run of decimal digits
// (1 to 18 of them).
bool id_database(std::string_view id);

// A player id goes into a picture's address (and names a cached file) only
// when it is 1 to 64 letters, digits, '-' or '_'.
bool id_giocatore(std::string_view id);

// A whole decimal number, sign allowed; false for anything else.
bool intero(std::string_view testo, int& valore);

// The text without the blanks, tabs and line breaks around it.
std::string senza_spazi(std::string_view testo);

}  // namespace social
