/*
 * Reads the JSON text of a notification into its headings, contents and data maps. leggi_payload
 * walks the outer object with one lettore, whose single position moves forward through the text;
 * known members go to oggetto_di_stringhe and the rest to salta. A syntax error found at any depth
 * makes the whole payload none, so a caller never gets a half-read one.
 */
#include "lobby/payload_notifica.h"

#include <cctype>
#include <cstdint>

#include "platform/utf8.h"

namespace social {
namespace {

// Bounds the recursion of salta, so deeply nested input fails instead of using up the stack.
constexpr int profondita_massima = 16;

// A forward-only reader over the text. A method that fails may leave the position in the middle of
// a value, so the caller has to give up rather than try another reading.
class lettore {
  public:
    explicit lettore(std::string_view t) : t_(t) {}

    void spazi() {
        while (i_ < t_.size() &&
               (t_[i_] == ' ' || t_[i_] == '\t' || t_[i_] == '\n' || t_[i_] == '\r'))
            ++i_;
    }
    // Consumes c when it comes next after white space. On a mismatch only the white space is
    // consumed, so another character can be tried at the same place.
    bool carattere(char c) {
        spazi();
        if (i_ < t_.size() && t_[i_] == c) {
            ++i_;
            return true;
        }
        return false;
    }
    bool fine() {
        spazi();
        return i_ == t_.size();
    }
    // Looks without consuming; '\0' stands for the end of the text.
    char prossimo() {
        spazi();
        return i_ < t_.size() ? t_[i_] : '\0';
    }

    // Returns the string with its escapes resolved, or none when the closing quote is missing.
    std::optional<std::string> stringa() {
        if (!carattere('"')) return std::nullopt;
        std::string out;
        while (i_ < t_.size()) {
            const char c = t_[i_++];
            if (c == '"') return out;
            // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative
            // there and be refused as control characters.
            if (static_cast<unsigned char>(c) < 0x20) return std::nullopt;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (i_ >= t_.size()) return std::nullopt;
            const char e = t_[i_++];
            switch (e) {
                case '"':
                case '\\':
                case '/':
                    out += e;
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'u': {
                    std::uint32_t cp = 0;
                    if (!quattro_cifre(cp)) return std::nullopt;
                    if (cp >= 0xD800 && cp <= 0xDBFF) {
                        std::uint32_t basso = 0;
                        if (i_ + 1 < t_.size() && t_[i_] == '\\' && t_[i_ + 1] == 'u') {
                            i_ += 2;
                            if (!quattro_cifre(basso)) return std::nullopt;
                        }
                        // Also catches a high half with no second escape after it, since basso is
                        // then still 0.
                        if (basso < 0xDC00 || basso > 0xDFFF) return std::nullopt;
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (basso - 0xDC00);
                    } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
                        return std::nullopt;
                    }
                    platform::utf8::append(out, static_cast<char32_t>(cp));
                    break;
                }
                default:
                    return std::nullopt;
            }
        }
        return std::nullopt;
    }

    // Any value, read and dropped.
    bool salta(int profondita) {
        // Callers start at 1, so values down to level 16 are read, and one at level 17 fails even
        // when it is a plain number.
        if (profondita > profondita_massima) return false;
        const char c = prossimo();
        if (c == '"') return stringa().has_value();
        if (c == '{' || c == '[') {
            const char chiusa = c == '{' ? '}' : ']';
            ++i_;
            // The empty container is taken here only. After a comma the loop demands another
            // member, so "[1,]" fails.
            if (carattere(chiusa)) return true;
            for (;;) {
                if (c == '{') {
                    if (!stringa() || !carattere(':')) return false;
                }
                if (!salta(profondita + 1)) return false;
                if (carattere(chiusa)) return true;
                if (!carattere(',')) return false;
            }
        }
        // A number, true, false or null.
        const std::size_t inizio = i_;
        // The run is only passed over, not checked as a number or keyword, because its value is
        // dropped.
        while (i_ < t_.size() && (std::isalnum(static_cast<unsigned char>(t_[i_])) ||
                                  t_[i_] == '-' || t_[i_] == '+' || t_[i_] == '.'))
            ++i_;
        // An empty run means that no value stood here, as in {"a":}.
        return i_ > inizio;
    }

    // An object whose string members are kept and the others skipped.
    bool oggetto_di_stringhe(std::map<std::string, std::string>& out) {
        if (!carattere('{')) return false;
        if (carattere('}')) return true;
        for (;;) {
            std::optional<std::string> chiave = stringa();
            if (!chiave || !carattere(':')) return false;
            if (prossimo() == '"') {
                std::optional<std::string> v = stringa();
                if (!v) return false;
                // A key that comes twice keeps its last string.
                out[*chiave] = std::move(*v);
            } else if (!salta(1)) {
                return false;
            }
            if (carattere('}')) return true;
            if (!carattere(',')) return false;
        }
    }

  private:
    bool quattro_cifre(std::uint32_t& v) {
        // Checked once for all four digits, so the loop can read without testing the end.
        if (i_ + 4 > t_.size()) return false;
        v = 0;
        for (int k = 0; k < 4; ++k) {
            const char h = t_[i_++];
            // Each digit moves the earlier ones up by four bits: "00e9" goes 0, 0, 0xE, 0xE9.
            v <<= 4;
            if (h >= '0' && h <= '9') {
                v |= static_cast<std::uint32_t>(h - '0');
            } else if (h >= 'a' && h <= 'f') {
                v |= static_cast<std::uint32_t>(h - 'a' + 10);
            } else if (h >= 'A' && h <= 'F') {
                v |= static_cast<std::uint32_t>(h - 'A' + 10);
            } else {
                return false;
            }
        }
        return true;
    }
    // A view, not a copy: the text has to outlive the reader. The strings handed out are copies
    // and do not depend on it.
    std::string_view t_;
    std::size_t i_ = 0;
};

}  // namespace

std::optional<payload_notifica> leggi_payload(std::string_view json) {
    lettore l(json);
    payload_notifica p;
    if (!l.carattere('{')) return std::nullopt;
    if (!l.carattere('}')) {
        for (;;) {
            std::optional<std::string> chiave = l.stringa();
            if (!chiave || !l.carattere(':')) return std::nullopt;
            std::map<std::string, std::string>* dove = *chiave == "headings"   ? &p.headings
                                                       : *chiave == "contents" ? &p.contents
                                                       : *chiave == "data"     ? &p.data
                                                                               : nullptr;
            // A known member that is not an object, such as "data": null, is skipped like an
            // unknown one and leaves its map as it was.
            if (dove != nullptr && l.prossimo() == '{') {
                // When a member comes twice, the later object replaces the earlier one instead of
                // mixing with it.
                dove->clear();
                if (!l.oggetto_di_stringhe(*dove)) return std::nullopt;
            } else if (!l.salta(1)) {
                return std::nullopt;
            }
            if (l.carattere('}')) break;
            if (!l.carattere(',')) return std::nullopt;
        }
    }
    // Anything but white space after the closing brace makes the payload invalid.
    if (!l.fine()) return std::nullopt;
    return p;
}

}  // namespace social
