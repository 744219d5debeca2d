#pragma once
// application/x-www-form-urlencoded bodies and query strings.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bserver {

// Decodes %XX escapes and "+" (a blank in forms). Returns nothing for a
// malformed escape.
std::optional<std::string> percent_decode(std::string_view text);

class Form {
  public:
    // Parses "a=1&b=2". Returns nothing for a malformed escape.
    static std::optional<Form> parse(std::string_view body);

    // The first value of the field, if present.
    std::optional<std::string> get(std::string_view name) const;
    bool has(std::string_view name) const { return get(name).has_value(); }
    const std::vector<std::pair<std::string, std::string>>& fields() const { return fields_; }
    void add(std::string name, std::string value) {
        fields_.emplace_back(std::move(name), std::move(value));
    }

  private:
    std::vector<std::pair<std::string, std::string>> fields_;
};

}  // namespace bserver
