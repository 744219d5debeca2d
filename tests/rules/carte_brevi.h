#pragma once
// Short card notation for rule fixtures: value (A, 2..10, J, Q, K, H for an ace
// above the king), suit letter (F fiori, Q quadri, C cuori, P picche), and a
// trailing ' for the blue deck. Jokers are X1 / X2 (X1' blue). "QC KC' X2".
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "common/carta.h"

inline carta carta_breve(const std::string& t) {
    std::string s = t;
    std::string colore = "rosso";
    if (!s.empty() && s.back() == '\'') {
        colore = "blue";
        s.pop_back();
    }
    if (s[0] == 'X') return carta(15, s == "X1" ? "jolly1" : "jolly2", colore);
    const char seme = s.back();
    const std::string v = s.substr(0, s.size() - 1);
    const int valore = v == "A"   ? 1
                       : v == "J" ? 11
                       : v == "Q" ? 12
                       : v == "K" ? 13
                       : v == "H" ? 14
                                  : std::stoi(v);
    const char* nome = seme == 'F'   ? "fiori"
                       : seme == 'Q' ? "quadri"
                       : seme == 'C' ? "cuori"
                                     : "picche";
    return carta(valore, nome, colore);
}

inline std::vector<carta> carte(const std::string& elenco) {
    std::vector<carta> r;
    std::istringstream in(elenco);
    for (std::string t; in >> t;) r.push_back(carta_breve(t));
    return r;
}

inline std::string breve(const carta& c) {
    if (c.valore == 15) return std::string("X") + c.seme.back() + (c.colore == "blue" ? "'" : "");
    static const char* nomi[] = {"?", "A", "2",  "3", "4", "5", "6", "7",
                                 "8", "9", "10", "J", "Q", "K", "H"};
    std::string s = (c.valore >= 1 && c.valore <= 14) ? nomi[c.valore] : "?";
    s += c.seme == "fiori"    ? "F"
         : c.seme == "quadri" ? "Q"
         : c.seme == "cuori"  ? "C"
         : c.seme == "picche" ? "P"
                              : "?";
    if (c.colore == "blue") s += "'";
    return s;
}

inline std::string breve(const std::vector<carta>& cs) {
    std::string s;
    for (const auto& c : cs) s += (s.empty() ? "" : " ") + breve(c);
    return s;
}

// Readable records in test failures.
inline void PrintTo(const carta& c, std::ostream* os) {
    *os << c.valore << "_" << c.seme << "_" << c.colore;
}
