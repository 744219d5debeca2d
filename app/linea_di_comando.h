#pragma once
// The desktop program's command line: what it accepts and the usage text.
#include <string>
#include <string_view>

namespace avvio {

struct opzioni {
    bool verbose = false;  // the debug log on the terminal too
    bool aiuto = false;    // print the usage and stop
    // Set when the command line is refused: what was wrong, in one line.
    std::string errore;
};

opzioni leggi_linea_di_comando(int argc, const char* const* argv);

// The usage text, ending with a line break; `registro` is where the debug
// log is kept.
std::string uso(std::string_view programma, std::string_view registro);

}  // namespace avvio
