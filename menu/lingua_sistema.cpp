/*
 * Takes the first locale variable that is set and is not a plain "C" or "POSIX" locale, cuts out
 * its language code and looks that up in a fixed table.
 */
#include "menu/lingua_sistema.h"

#include <array>
#include <cstdlib>
#include <string_view>
#include <utility>

std::string lingua_di_sistema() {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 16> nomi{{
        {"it", "Italian"},
        {"en", "English"},
        {"es", "Spanish"},
        {"pt", "Portuguese"},
        {"fr", "French"},
        {"de", "German"},
        {"nl", "Dutch"},
        {"ru", "Russian"},
        {"pl", "Polish"},
        {"ro", "Romanian"},
        {"el", "Greek"},
        {"tr", "Turkish"},
        {"ar", "Arabic"},
        {"zh", "Chinese"},
        {"ja", "Japanese"},
        {"sv", "Swedish"},
    }};
    for (const char* variabile : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* valore = std::getenv(variabile);
        if (valore == nullptr || *valore == '\0') continue;
        const std::string_view v(valore);
        // "C" and "POSIX" name no language; the next variable may.
        if (v == "C" || v == "POSIX" || v.rfind("C.", 0) == 0) continue;
        // "it_IT.UTF-8" gives "it"; a bare "it" has no separator, so substr gets npos and keeps it
        // whole.
        const std::string_view codice = v.substr(0, v.find_first_of("_.@"));
        for (const auto& [c, nome] : nomi)
            if (codice == c) return std::string(nome);
        // An unlisted code ends the search: with LC_ALL at "fi_FI", LANG is not read.
        return "Unknown";
    }
    return "Unknown";
}
