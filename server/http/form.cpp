/*
 * Decodes URL-encoded forms into name and value pairs. Form::parse cuts the raw body at '&' and
 * '=' and only then runs percent_decode on each piece, so an encoded "%26" inside a value stays
 * data. Pairs keep their order and may repeat.
 */
#include "server/http/form.h"

namespace bserver {
namespace {

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<std::string> percent_decode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%') {
            // Both hex digits must be present: "%4" at the end is malformed.
            if (i + 2 >= text.size()) return std::nullopt;
            int hi = hex_value(text[i + 1]);
            int lo = hex_value(text[i + 2]);
            if (hi < 0 || lo < 0) return std::nullopt;
            out += static_cast<char>(hi * 16 + lo);
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

std::optional<Form> Form::parse(std::string_view body) {
    Form form;
    size_t start = 0;
    while (start <= body.size()) {
        size_t end = body.find('&', start);
        if (end == std::string_view::npos) end = body.size();
        std::string_view pair = body.substr(start, end - start);
        if (!pair.empty()) {
            size_t eq = pair.find('=');
            auto name = percent_decode(pair.substr(0, eq));
            // A pair without '=' is a name with an empty value. Only the first '=' splits, so
            // "a=b=c" gives the value "b=c".
            auto value = percent_decode(eq == std::string_view::npos ? std::string_view()
                                                                     : pair.substr(eq + 1));
            // One bad escape rejects the whole body, not just its pair.
            if (!name || !value) return std::nullopt;
            form.add(std::move(*name), std::move(*value));
        }
        start = end + 1;
    }
    return form;
}

std::optional<std::string> Form::get(std::string_view name) const {
    for (const auto& [n, v] : fields_) {
        if (n == name) return v;
    }
    return std::nullopt;
}

}  // namespace bserver
