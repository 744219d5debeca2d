#pragma once
// What the end-to-end cases share: the speed-up their devices run at, the
// real time a run may take, and the report lines of one kind.
#include <string>
#include <vector>

#include "tests/e2e/regia.h"

#ifndef BURRACO_E2E_SPEEDUP
#define BURRACO_E2E_SPEEDUP 10
#endif

namespace e2e {

inline constexpr double speedup = BURRACO_E2E_SPEEDUP;

// Real seconds a run may take: its game seconds at the speed-up, with room.
inline double reali(double secondi_di_gioco) {
    return secondi_di_gioco / speedup * 2 + 20;
}

inline std::vector<riga> di_tipo(const dispositivo& d, const std::string& tipo) {
    std::vector<riga> out;
    for (riga& r : d.righe())
        if (r.tipo == tipo) out.push_back(std::move(r));
    return out;
}

// The launch line a lobby device wrote, empty while there is none.
inline riga lancio(const dispositivo& d) {
    const auto l = di_tipo(d, "lobby");
    return l.empty() ? riga{} : l[0];
}

}  // namespace e2e
