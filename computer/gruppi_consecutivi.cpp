/*
 * One pass over the values tracks the open run by its first value and length, and the list of
 * values is built when the run closes.
 */
#include "computer/gruppi_consecutivi.h"

#include "platform/log.h"

namespace computer {

gruppi_consecutivi GroupConsecutive(std::span<const int> list) {
    gruppi_consecutivi out;
    if (list.empty()) return out;

    int inizio = list.front();
    int lunghezza = 1;
    int precedente = inizio;
    auto chiudi = [&] {
        std::vector<int> run(static_cast<std::size_t>(lunghezza));
        for (int i = 0; i < lunghezza; ++i) run[static_cast<std::size_t>(i)] = inizio + i;
        out.gruppi.push_back(std::move(run));
    };
    for (std::size_t i = 1; i < list.size(); ++i) {
        const int c = list[i];
        if (c < precedente) {
            out.errore = "List is not sorted.";
            platform::log::write("GroupConsecutive: List is not sorted. (list)");
            return out;
        }
        // Widened so that adding 1 to the largest int cannot overflow.
        if (static_cast<long long>(c) == static_cast<long long>(precedente) + 1) {
            ++lunghezza;
        } else {
            chiudi();
            inizio = c;
            lunghezza = 1;
        }
        precedente = c;
    }
    // The loop closes a run only when a later value breaks it, so the last one is closed here.
    chiudi();
    return out;
}

}  // namespace computer
