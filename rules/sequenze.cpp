/*
 * Finds the gaps in a list of card values and cuts such a list into runs. The two functions are
 * independent, and each sorts its own copy, so the caller's order does not matter and its list
 * stays unchanged.
 */
#include "rules/sequenze.h"

#include <algorithm>
#include <functional>

namespace rules {

std::vector<int> numeri_mancanti_in_sequenza(std::span<const int> myList) {
    if (myList.empty()) return {};
    std::vector<int> ordinati(myList.begin(), myList.end());
    std::sort(ordinati.begin(), ordinati.end());
    int due = 0;
    for (std::size_t i = 0; i < ordinati.size(); ++i) {
        // Twos may repeat, yet they still count as the value 2 at the low end: 2, 2, 5 answers 3
        // and 4.
        if (ordinati[i] == 2)
            ++due;
        else if (i > 0 && ordinati[i] == ordinati[i - 1])
            return sentinella_mancanti;
    }
    if (due == 3) return sentinella_mancanti;

    // Wider than int, so that hi - lo cannot overflow on extreme values.
    const long long lo = ordinati.front();
    const long long hi = ordinati.back();
    // Card values span at most 1..15; a wider list is no run of cards, and
    // listing billions of missing values would only exhaust memory.
    if (hi - lo > 64) return sentinella_mancanti;
    std::vector<int> mancanti;
    auto it = ordinati.begin();
    for (long long v = lo; v <= hi; ++v) {
        while (it != ordinati.end() && *it < v) ++it;
        if (it == ordinati.end() || *it != v) mancanti.push_back(static_cast<int>(v));
    }
    return mancanti;
}

std::vector<std::vector<int>> Sequences_interni(std::span<const int> input, bool ascen, int min) {
    const long long ord = ascen ? 1 : -1;
    std::vector<int> valori(input.begin(), input.end());
    if (ascen)
        std::stable_sort(valori.begin(), valori.end());
    else
        std::stable_sort(valori.begin(), valori.end(), std::greater<>());

    std::vector<std::vector<int>> runs;
    for (const int i : valori) {
        std::vector<int>* r = nullptr;
        // A value joins the first run it continues: 3, 3, 4 ascending gives the run 3, 4 and a
        // separate 3.
        for (auto& run : runs) {
            if (run.back() + ord == i) {
                r = &run;
                break;
            }
        }
        // r is tested first because runs is still empty at the first value, where back() would be
        // invalid. A 7 opens a new run even after a 6: 5, 6, 7, 8 ascending gives 5, 6 and 7, 8.
        if (r == nullptr || runs.back().size() == 5 || i == 7 || i == 15 || i == 23) {
            runs.push_back({i});
        } else {
            r->push_back(i);
        }
    }
    if (min < 2) return runs;
    std::vector<std::vector<int>> lunghe;
    for (auto& run : runs)
        if (run.size() >= static_cast<std::size_t>(min)) lunghe.push_back(std::move(run));
    return lunghe;
}

}  // namespace rules
