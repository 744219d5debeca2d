#pragma once
// Reading the game server's replies and writing its fields: the record
// splitting of the list replies, the id rule for local file names, the
// server date format.
#include <string>
#include <string_view>
#include <vector>

namespace lobby {

// The pieces of `testo` between the separators; empty pieces are kept only
// when `vuoti` is set.
std::vector<std::string> dividi(std::string_view testo, char separatore, bool vuoti);

// An id from the server names a local file (and goes into a picture's
// address) only when it is 1 to 64 letters, digits, '-' or '_'.
bool id_per_file(std::string_view id);

// The current local time as "yyyy-MM-dd HH:mm:ss", the server's date format.
std::string data_server();

// A whole decimal number, sign allowed; false for anything else.
bool intero(std::string_view testo, int& valore);

}  // namespace lobby
