#pragma once
// The payload of a push as the push service's JSON carries it:
// {"headings":{...},"contents":{...},"data":{...}}, each an object of
// strings. Payloads arrive from other players, so the reader takes any
// text: what is not such an object reads as nothing, members of other kinds
// are skipped, and nesting is bounded.
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace social {

struct payload_notifica {
    std::map<std::string, std::string> headings, contents, data;
};

std::optional<payload_notifica> leggi_payload(std::string_view json);

}  // namespace social
