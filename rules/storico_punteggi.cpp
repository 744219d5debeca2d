/*
 * Builds and reads the score history text. When writing, local_history_record joins the totals,
 * the date and the names, encoding each free-text field; when reading, leggi_storico splits the
 * raw text first and decodes each piece afterwards. That order matters: decoding first would turn
 * an escaped comma inside a name into a field break. The functions share no state, so both
 * directions rely only on the same separators and escapes.
 */
#include "rules/storico_punteggi.h"

#include <cstdio>

#include "rules/conteggio_smazzata.h"

namespace rules {

namespace {

std::string due_cifre(int n) {
    char b[16];
    std::snprintf(b, sizeof b, "%02d", n);
    return b;
}

std::string data_e_ora(const platform::LocalDateTime& t) {
    char anno[16];
    std::snprintf(anno, sizeof anno, "%04d", t.year);
    return due_cifre(t.day) + "/" + due_cifre(t.month) + "/" + anno + " " + due_cifre(t.hour) +
           ":" + due_cifre(t.minute);
}

}  // namespace

std::string data_storico(const platform::LocalDateTime& t) {
    return data_e_ora(t);
}

std::string data_punteggio(const platform::LocalDateTime& t) {
    return data_e_ora(t) + ":" + due_cifre(t.second);
}

std::string codifica_campo(std::string_view campo) {
    std::string r;
    r.reserve(campo.size());
    for (const char c : campo) {
        // '%' must be escaped as well, or a name holding the literal text "%2C" would come back as
        // a comma.
        if (c == '%')
            r += "%25";
        else if (c == ',')
            r += "%2C";
        else if (c == ';')
            r += "%3B";
        else
            r += c;
    }
    return r;
}

std::string decodifica_campo(std::string_view campo) {
    std::string r;
    r.reserve(campo.size());
    for (std::size_t i = 0; i < campo.size(); ++i) {
        // An escape needs two characters after the '%'. A '%' too near the end, or before any
        // other pair, is kept as it is. The text is decoded in a single pass, so "%252C" gives
        // "%2C" and not a comma.
        if (campo[i] == '%' && i + 2 < campo.size()) {
            const char a = campo[i + 1];
            // Lower-case hex digits are accepted too: "%2c" reads like "%2C".
            const char b = campo[i + 2] == 'c' ? 'C' : campo[i + 2] == 'b' ? 'B' : campo[i + 2];
            if (a == '2' && b == '5') {
                r += '%';
                i += 2;
                continue;
            }
            if (a == '2' && b == 'C') {
                r += ',';
                i += 2;
                continue;
            }
            if (a == '3' && b == 'B') {
                r += ';';
                i += 2;
                continue;
            }
        }
        r += campo[i];
    }
    return r;
}

std::vector<std::string> nomi_del_record(int numero_di_giocatori_totali,
                                         const nomi_al_tavolo& nomi) {
    // Any count other than 4 takes the single-name form.
    if (numero_di_giocatori_totali == 4)
        return {nomi.nome_avatar_nord, nomi.nome_avatar_est, nomi.nome_avatar_ovest};
    return {nomi.enemyname};
}

std::string local_history_record(int punti_giocatore_sud, int punti_giocatore_nord,
                                 std::string_view data, const std::vector<std::string>& nomi) {
    std::string r = ";" + std::to_string(punti_giocatore_sud) + "," +
                    std::to_string(punti_giocatore_nord) + "," + codifica_campo(data);
    for (const auto& nome : nomi) r += "," + codifica_campo(nome);
    return r;
}

std::vector<std::vector<std::string>> leggi_storico(std::string_view scores) {
    std::vector<std::vector<std::string>> records;
    std::size_t inizio = 0;
    // With no ';' left, fine becomes the text's size and inizio ends one past it, which stops the
    // loop. Empty input makes one pass and yields no record.
    while (inizio <= scores.size()) {
        std::size_t fine = scores.find(';', inizio);
        if (fine == std::string_view::npos) fine = scores.size();
        const std::string_view record = scores.substr(inizio, fine - inizio);
        if (!record.empty()) {
            std::vector<std::string> campi;
            std::size_t a = 0;
            while (true) {
                const std::size_t b = record.find(',', a);
                const std::size_t e = b == std::string_view::npos ? record.size() : b;
                campi.push_back(decodifica_campo(record.substr(a, e - a)));
                // The last field has no comma after it. Empty fields are kept, so "a,,b" gives
                // three fields and positions stay meaningful.
                if (b == std::string_view::npos) break;
                a = b + 1;
            }
            records.push_back(std::move(campi));
        }
        inizio = fine + 1;
    }
    return records;
}

}  // namespace rules
