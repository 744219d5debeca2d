/*
 * Supplies four configuration strings, each worked out afresh at every call. Three of them go
 * through leggi, which picks a source, checks the value with the function it is given and falls
 * back to the default. The package identifier comes first in the chain: both the default store
 * page and the market address are built from it, so changing it moves them as well.
 */
#include "menu/impostazioni_app.h"

#include <cstdlib>
#include <functional>
#include <string_view>

#include "platform/log.h"
#include "platform/settings_store.h"

namespace menu::impostazioni_app {
namespace {

constexpr std::string_view chiave_predefinita = "00000000";
constexpr std::string_view pacchetto_predefinito = "it.burraco.gioco";

// Capital letters are refused: "0a1b2c3d" passes, "0A1B2C3D" does not.
bool esadecimale_di_8(std::string_view v) {
    if (v.size() != 8) return false;
    for (char c : v)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

bool nome_di_pacchetto(std::string_view v) {
    int parti = 0;
    std::size_t inizio = 0;
    // The "<=" gives an empty last part its own pass. In "it." the second part starts at 3, which
    // equals the size, so it is found empty and refused. An empty string fails in the same way on
    // the first pass.
    while (inizio <= v.size()) {
        const std::size_t punto = v.find('.', inizio);
        const std::string_view parte = v.substr(
            inizio, punto == std::string_view::npos ? std::string_view::npos : punto - inizio);
        if (parte.empty()) return false;
        const char primo = parte.front();
        if (!((primo >= 'a' && primo <= 'z') || (primo >= 'A' && primo <= 'Z'))) return false;
        for (char c : parte)
            if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                  c == '_'))
                return false;
        ++parti;
        if (punto == std::string_view::npos) break;
        inizio = punto + 1;
    }
    return parti >= 2;
}

bool pagina_https(std::string_view v) {
    // The prefix is 8 characters long, so at least one more has to follow.
    if (v.substr(0, 8) != "https://" || v.size() <= 8) return false;
    // Read as unsigned, so bytes above 127 do not turn negative and get refused as control
    // characters.
    for (unsigned char c : v)
        if (c <= ' ' || c == 0x7f) return false;
    return true;
}

std::string leggi(const char* ambiente, const char* chiave, std::string_view predefinito,
                  const std::function<bool(std::string_view)>& valido) {
    std::string valore;
    const char* da = nullptr;
    // An environment variable that is set but empty counts as absent, and the store is asked next.
    if (const char* e = std::getenv(ambiente); e != nullptr && *e != '\0') {
        valore = e;
        da = ambiente;
    } else if (platform::settings().has_key(chiave)) {
        valore = platform::settings().get_string(chiave);
        da = chiave;
    }
    if (da == nullptr) return std::string(predefinito);
    // A refused value leads straight to the default. A malformed environment value does not fall
    // through to the settings store.
    if (!valido(valore)) {
        // The line names the source of the value but leaves the value itself out of the log.
        platform::log::write(std::string("setting ") + da + " refused: not in its form");
        return std::string(predefinito);
    }
    return valore;
}

}  // namespace

std::string chiave_pubblicita() {
    return leggi("BURRACO_ADS_APP_KEY", "ads_app_key", chiave_predefinita, &esadecimale_di_8);
}

std::string identificativo_pacchetto() {
    return leggi("BURRACO_PACKAGE_ID", "package_id", pacchetto_predefinito, &nome_di_pacchetto);
}

std::string pagina_store() {
    // Held in a local string because leggi receives it as a view, which must stay valid during the
    // call.
    const std::string predefinita =
        "https://play.google.com/store/apps/details?id=" + identificativo_pacchetto();
    return leggi("BURRACO_STORE_PAGE", "store_page", predefinita, &pagina_https);
}

std::string indirizzo_market() {
    // Follows the package identifier alone; a custom store page does not change it.
    return "market://details?id=" + identificativo_pacchetto();
}

}  // namespace menu::impostazioni_app
