/*
 * Turns the text of a poll reply into owned strings, so the result does not depend on the received
 * buffer. Both readers split the text at "#", check its shape, and share one copying step; the
 * chat functions then split the chat field again at "*".
 */
#include "online/risposta_avversario.h"

#include <charconv>
#include <vector>

namespace online {
namespace {

// The views point into testo, which must outlive them. Empty pieces count: "a##b" gives three
// fields, and an empty text gives one empty field.
std::vector<std::string_view> campi(std::string_view testo, char separatore) {
    std::vector<std::string_view> out;
    std::size_t inizio = 0;
    for (;;) {
        const std::size_t fine = testo.find(separatore, inizio);
        out.push_back(testo.substr(inizio, fine == std::string_view::npos ? fine : fine - inizio));
        if (fine == std::string_view::npos) return out;
        inizio = fine + 1;
    }
}

// The whole field must be consumed: "-3" passes, while "12a", "+3" and a value too big for long
// long fail.
bool intero(std::string_view s) {
    long long v = 0;
    const char* fine = s.data() + s.size();
    const auto r = std::from_chars(s.data(), fine, v);
    return !s.empty() && r.ec == std::errc() && r.ptr == fine;
}

// Indexes without checking, so callers must ensure at least four fields.
risposta_avversario mosse(const std::vector<std::string_view>& f) {
    risposta_avversario r;
    r.tipo = tipo_risposta::mosse;
    r.combinazioni = std::string(f[0]);
    r.chat = std::string(f[1]);
    r.scarto = std::string(f[2]);
    r.pesca = std::string(f[3]);
    return r;
}

}  // namespace

risposta_avversario leggi_risposta_due_giocatori(std::string_view testo) {
    if (testo.empty()) return {};
    if (testo == "abbandono") return {tipo_risposta::abbandono, {}, {}, {}, {}};
    const auto f = campi(testo, '#');
    // The fifth field is only validated; its value is not carried into the result.
    if (f.size() != 5 || !intero(f[4])) return {tipo_risposta::malformata, {}, {}, {}, {}};
    return mosse(f);
}

risposta_avversario leggi_risposta_quattro_giocatori(std::string_view testo) {
    if (testo.empty()) return {};
    const auto f = campi(testo, '#');
    // Fields past the fourth are ignored.
    if (f.size() < 4) return {tipo_risposta::malformata, {}, {}, {}, {}};
    return mosse(f);
}

std::optional<std::string> riga_chat_due_giocatori(std::string_view campo) {
    const std::size_t stella = campo.find('*');
    if (stella == std::string_view::npos) return std::nullopt;
    std::string_view resto = campo.substr(stella + 1);
    // "x*ciao*y" gives "ciao"; "x*" gives an empty line, which is still a value.
    return std::string(resto.substr(0, resto.find('*')));
}

std::optional<std::array<std::string, 4>> righe_chat_quattro_giocatori(std::string_view campo) {
    const auto parti = campi(campo, '*');
    if (parti.size() < 4) return std::nullopt;
    return std::array<std::string, 4>{std::string(parti[0]), std::string(parti[1]),
                                      std::string(parti[2]), std::string(parti[3])};
}

bool scarto_da_replicare(std::string_view campo) {
    return campo.size() >= 3 && campo != "1";
}

}  // namespace online
