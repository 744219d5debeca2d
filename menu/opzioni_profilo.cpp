// The options of the profile's three lists: ages, Italian provinces and
// countries. The province and country names are data files of the project
// (menu/dati_profilo/), one option a line, exactly as the list shows it: the
// stored, posted and preselected values are these texts.
#include <string>
#include <string_view>
#include <vector>

#include "menu/nameplayerpanel_script.h"

namespace dati_profilo {
extern const char* const testo_province;
extern const char* const testo_paesi;
}  // namespace dati_profilo

namespace {

std::vector<std::string> righe(std::string_view testo) {
    std::vector<std::string> out{"-"};
    while (!testo.empty()) {
        const std::size_t fine = testo.find('\n');
        const std::string_view riga = testo.substr(0, fine);
        if (!riga.empty()) out.emplace_back(riga);
        if (fine == std::string_view::npos) break;
        testo.remove_prefix(fine + 1);
    }
    return out;
}

}  // namespace

const std::vector<std::string>& nameplayerpanel_script::opzioni_eta() {
    static const std::vector<std::string> eta = [] {
        std::vector<std::string> out{"-"};
        for (int anni = 13; anni <= 97; ++anni) out.push_back(std::to_string(anni));
        return out;
    }();
    return eta;
}

const std::vector<std::string>& nameplayerpanel_script::opzioni_province() {
    static const std::vector<std::string> province = righe(dati_profilo::testo_province);
    return province;
}

const std::vector<std::string>& nameplayerpanel_script::opzioni_paesi() {
    static const std::vector<std::string> paesi = righe(dati_profilo::testo_paesi);
    return paesi;
}
