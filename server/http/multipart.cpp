/*
 * Splits a multipart/form-data body into its parts. multipart_boundary takes the boundary from the
 * Content-Type header, and parse_multipart uses it to cut the body, reading each part's name and
 * filename with header_parameter. Parsing is all or nothing: a malformed part or a missing closing
 * delimiter discards the parts already read.
 */
#include "server/http/multipart.h"

#include "server/game/text_rules.h"

namespace bserver {
namespace {

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// The value of `key="..."` or `key=...` in a header's parameters.
std::optional<std::string> header_parameter(std::string_view header, std::string_view key) {
    size_t pos = 0;
    // The search starts behind the first ';', so the leading media type or "form-data" is never
    // taken for a parameter. In form-data; name="a"; filename="b", looking for filename passes
    // over name and returns b.
    while ((pos = header.find(';', pos)) != std::string_view::npos) {
        ++pos;
        std::string_view rest = trim(header.substr(pos));
        size_t eq = rest.find('=');
        if (eq == std::string_view::npos) continue;
        // Only the header's side is lowered, so key must be given in lower case.
        if (lower_ascii(trim(rest.substr(0, eq))) != key) continue;
        std::string_view value = trim(rest.substr(eq + 1));
        if (!value.empty() && value.front() == '"') {
            size_t close = value.find('"', 1);
            if (close == std::string_view::npos) return std::nullopt;
            return std::string(value.substr(1, close - 1));
        }
        size_t semi = value.find(';');
        return std::string(trim(value.substr(0, semi)));
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> multipart_boundary(std::string_view content_type) {
    if (lower_ascii(content_type).rfind("multipart/form-data", 0) != 0) return std::nullopt;
    // Reads the original header, not the lowered copy, because boundaries are case-sensitive.
    auto boundary = header_parameter(content_type, "boundary");
    if (!boundary || boundary->empty() || boundary->size() > 200) return std::nullopt;
    return boundary;
}

std::optional<std::vector<MultipartPart>> parse_multipart(std::string_view body,
                                                          std::string_view boundary) {
    std::string delimiter = "--" + std::string(boundary);
    std::vector<MultipartPart> parts;
    // Text before the first delimiter is ignored.
    size_t pos = body.find(delimiter);
    if (pos == std::string_view::npos) return std::nullopt;
    pos += delimiter.size();
    for (;;) {
        // At the top of each round pos stands right after a delimiter: "--" ends the body, a line
        // break opens a part, and anything else is an error.
        if (body.substr(pos, 2) == "--") return parts;  // closing delimiter
        if (body.substr(pos, 2) != "\r\n") return std::nullopt;
        pos += 2;
        size_t headers_end = body.find("\r\n\r\n", pos);
        if (headers_end == std::string_view::npos) return std::nullopt;
        MultipartPart part;
        bool has_disposition = false;
        std::string_view headers = body.substr(pos, headers_end - pos);
        size_t line_start = 0;
        while (line_start <= headers.size()) {
            size_t line_end = headers.find("\r\n", line_start);
            if (line_end == std::string_view::npos) line_end = headers.size();
            std::string_view line = headers.substr(line_start, line_end - line_start);
            size_t colon = line.find(':');
            if (colon != std::string_view::npos &&
                lower_ascii(trim(line.substr(0, colon))) == "content-disposition") {
                std::string_view value = line.substr(colon + 1);
                auto name = header_parameter(value, "name");
                if (!name) return std::nullopt;
                part.name = *name;
                // A part without a filename and one with an empty filename look the same to the
                // caller.
                part.filename = header_parameter(value, "filename").value_or("");
                has_disposition = true;
            }
            line_start = line_end + 2;
        }
        if (!has_disposition) return std::nullopt;
        size_t content_start = headers_end + 4;
        // The line break before the delimiter belongs to the delimiter, so it is searched for too
        // and kept out of the content.
        size_t next = body.find("\r\n" + delimiter, content_start);
        if (next == std::string_view::npos) return std::nullopt;
        part.content = std::string(body.substr(content_start, next - content_start));
        parts.push_back(std::move(part));
        // Steps over that line break (2) and the delimiter, which restores the position the next
        // round expects.
        pos = next + 2 + delimiter.size();
    }
}

}  // namespace bserver
