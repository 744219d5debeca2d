#pragma once
// multipart/form-data bodies (the picture upload).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bserver {

struct MultipartPart {
    std::string name;
    std::string filename;  // empty for a plain field
    std::string content;
};

// The boundary parameter of a multipart/form-data content type, if any.
std::optional<std::string> multipart_boundary(std::string_view content_type);

// Splits the body at the boundary. Returns nothing when the body is not a
// well-formed multipart body.
std::optional<std::vector<MultipartPart>> parse_multipart(std::string_view body,
                                                          std::string_view boundary);

}  // namespace bserver
