/*
 * Turns the program's arguments into flags or a one-line refusal, and builds the usage text that
 * names the place of the debug log.
 */
#include "app/linea_di_comando.h"

namespace avvio {

opzioni leggi_linea_di_comando(int argc, const char* const* argv) {
    opzioni o;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "-h" || a == "--help") {
            o.aiuto = true;
        } else if (a == "-v" || a == "--verbose") {
            o.verbose = true;
        } else {
            // The first argument not recognised ends the reading, but flags set before it stay
            // set: "-v foo -h" gives verbose true, aiuto false and "unexpected argument 'foo'".
            o.errore = a.starts_with('-') ? "unknown option '" + std::string(a) + "'"
                                          : "unexpected argument '" + std::string(a) + "'";
            return o;
        }
    }
    return o;
}

std::string uso(std::string_view programma, std::string_view registro) {
    std::string u = "Usage: " + std::string(programma) + " [--verbose] [--help]\n";
    u += "Burraco, the Italian rummy with pots, in a window: against the computer or online.\n";
    u += "\n";
    u += "  -v, --verbose  write the debug log to the terminal (standard output) as well\n";
    u += "  -h, --help     print this help and exit\n";
    u += "\n";
    u += "The debug log is kept in " + std::string(registro) + "\n";
    u += "(the last few files beside it). BURRACO_SERVER_BASE names the game server.\n";
    return u;
}

}  // namespace avvio
