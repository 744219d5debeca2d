/*
 * Converts between card codes and card records, and checks both. One parser splits a name at its
 * underscores into a result that is defined for any input, and the strict reader builds a record
 * only when that result is marked valid. The writer checks the record first, so a bad one yields
 * an empty string. A value of 14 is written as 01 and reads back as 1, so a round trip does not
 * restore it.
 */
#include "common/codice_carta.h"

#include <algorithm>
#include <vector>

#include "common/mazzo.h"

namespace common {
namespace {

bool spazio(char ch) {
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\v' || ch == '\f';
}

bool seme_naturale(std::string_view s) {
    return std::find(semi.begin(), semi.end(), s) != semi.end();
}

bool seme_jolly(std::string_view s) {
    return s == "jolly1" || s == "jolly2";
}

bool colore_mazzo(std::string_view s) {
    return std::find(colore.begin(), colore.end(), s) != colore.end();
}

}  // namespace

nome_carta leggi_nome_carta(std::string_view name) {
    while (!name.empty() && spazio(name.back())) name.remove_suffix(1);

    nome_carta r;
    r.suit = std::string(name);
    r.valueString = std::string(name.substr(0, std::min<std::size_t>(2, name.size())));

    std::vector<std::string_view> parti;
    for (std::size_t start = 0;;) {
        const auto sep = name.find('_', start);
        // At the last part sep is npos, which substr takes as the rest of the name.
        parti.push_back(name.substr(start, sep == std::string_view::npos ? sep : sep - start));
        if (sep == std::string_view::npos) break;
        start = sep + 1;
    }
    if (parti.size() > 1) {
        r.suit = std::string(parti[1]);
        // A name with a single "_" has no colour part; it stays empty.
        r.colore = parti.size() > 2 ? std::string(parti[2]) : std::string();
    }

    const auto& vs = r.valueString;
    if (vs.size() == 2 && vs[0] >= '0' && vs[0] <= '1' && vs[1] >= '0' && vs[1] <= '9') {
        const int v = (vs[0] - '0') * 10 + (vs[1] - '0');
        // 14 is refused here: a raised ace exists in records but not in codes.
        if ((v >= 1 && v <= 13) || v == 15) r.value = v;
    }

    // Comparing the first part with the two-character prefix rejects unpadded values:
    // "7_cuori_blue" has the part "7" but the prefix "7_".
    r.codice_valido = parti.size() == 3 && parti[0] == vs && r.value != 0 &&
                      (r.value == 15 ? seme_jolly(r.suit) : seme_naturale(r.suit)) &&
                      colore_mazzo(r.colore);
    return r;
}

std::optional<carta> carta_da_codice(std::string_view code) {
    auto n = leggi_nome_carta(code);
    if (!n.codice_valido) return std::nullopt;
    return carta(n.value, std::move(n.suit), std::move(n.colore));
}

bool e_carta_valida(const carta& c) {
    if (!colore_mazzo(c.colore)) return false;
    if (c.valore == 15) return seme_jolly(c.seme);
    return c.valore >= 1 && c.valore <= 14 && seme_naturale(c.seme);
}

std::string codice_carta(const carta& c) {
    if (!e_carta_valida(c)) return {};
    const int v = c.valore == 14 ? 1 : c.valore;
    std::string code;
    code.reserve(2 + 1 + c.seme.size() + 1 + c.colore.size());
    code += static_cast<char>('0' + v / 10);
    code += static_cast<char>('0' + v % 10);
    code += '_';
    code += c.seme;
    code += '_';
    code += c.colore;
    return code;
}

}  // namespace common
