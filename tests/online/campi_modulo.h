#pragma once
// The fields of a form body (application/x-www-form-urlencoded) in the order
// they were sent, as the test servers read what the game posts.
#include <string>
#include <utility>
#include <vector>

namespace test_http {

inline std::string decodifica(const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '+') {
            out += ' ';
        } else if (s[i] == '%' && i + 2 < s.size()) {
            out += static_cast<char>(std::stoi(s.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

inline std::vector<std::pair<std::string, std::string>> campi_modulo(const std::string& body) {
    std::vector<std::pair<std::string, std::string>> campi;
    std::size_t inizio = 0;
    while (inizio < body.size()) {
        std::size_t fine = body.find('&', inizio);
        if (fine == std::string::npos) fine = body.size();
        const std::string coppia = body.substr(inizio, fine - inizio);
        const std::size_t uguale = coppia.find('=');
        campi.emplace_back(
            decodifica(coppia.substr(0, uguale)),
            uguale == std::string::npos ? "" : decodifica(coppia.substr(uguale + 1)));
        inizio = fine + 1;
    }
    return campi;
}

}  // namespace test_http
