#include "menu/nomi_avversari.h"

#include <string_view>

namespace nomi_avversari {
namespace dati {
// Made by the build from the name files (nomi_dati.cpp).
extern const char* const testo_handle;
extern const char* const testi_liste[7];
}  // namespace dati

namespace {

// One name a line; blank lines and surrounding blanks are no names.
std::vector<std::string> righe(std::string_view testo) {
    std::vector<std::string> out;
    while (!testo.empty()) {
        const std::size_t fine = testo.find('\n');
        std::string_view riga = testo.substr(0, fine);
        testo = fine == std::string_view::npos ? std::string_view{} : testo.substr(fine + 1);
        while (!riga.empty() && (riga.back() == '\r' || riga.back() == ' ')) riga.remove_suffix(1);
        while (!riga.empty() && riga.front() == ' ') riga.remove_prefix(1);
        if (!riga.empty()) out.emplace_back(riga);
    }
    return out;
}

}  // namespace

const std::vector<std::string>& handle() {
    static const std::vector<std::string> lista = righe(dati::testo_handle);
    return lista;
}

const std::vector<std::vector<std::string>>& liste() {
    static const std::vector<std::vector<std::string>> tutte = [] {
        std::vector<std::vector<std::string>> out;
        for (const char* testo : dati::testi_liste) out.push_back(righe(testo));
        return out;
    }();
    return tutte;
}

}  // namespace nomi_avversari
