// The score history as the settings store gives it back, and records made of
// names a player or the server chose. Beyond crashes and undefined
// behaviour: a field's escape comes back as the field, and a new record put
// in front of any history (as stored: empty or from a ";") reads back first
// with every field as written.
//
// Input: bytes up to the first 0x00 are the names of a record, split at
// 0x01 (so names may hold ',', ';' and '%'); the rest is an old history.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "platform/log.h"
#include "rules/storico_punteggi.h"

namespace {
using fuzz::fault;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::fresh_quiet_log();
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\0');
    const std::string_view names_part = input.substr(0, split);
    const std::string_view history =
        split == std::string_view::npos ? input : input.substr(split + 1);

    for (const auto& record : rules::leggi_storico(history))
        if (record.empty()) fault("a record without fields");

    std::vector<std::string> names;
    for (std::size_t start = 0;;) {
        const std::size_t end = names_part.find('\x01', start);
        names.emplace_back(
            names_part.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    for (const auto& name : names)
        if (rules::decodifica_campo(rules::codifica_campo(name)) != name)
            fault("a field's escape does not come back");

    const std::string date = "05/11/2024 21:07";
    const std::string record = rules::local_history_record(-120, 2005, date, names);
    // A stored history is empty or starts with a record's ";".
    const std::string old = history.empty() || history.front() == ';' ? std::string(history)
                                                                      : ";" + std::string(history);
    const auto read = rules::leggi_storico(record + old);
    if (read.empty()) fault("the new record was lost");
    std::vector<std::string> expected = {"-120", "2005", date};
    expected.insert(expected.end(), names.begin(), names.end());
    if (read.front() != expected) fault("the new record reads back changed");
    return 0;
}
