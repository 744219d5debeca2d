#include "platform/text.h"

#include <cctype>

#include "platform/log.h"

namespace platform {

namespace {
int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool parse_hex_color(std::string_view hex, Color& out) {
    if (hex.size() != 6 && hex.size() != 8) return false;
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int hi = hex_digit(hex[i]);
        const int lo = hex_digit(hex[i + 1]);
        if (hi < 0 || lo < 0) return false;
        channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = Color{channels[0], channels[1], channels[2], channels[3]};
    return true;
}

struct RunBuilder {
    std::vector<TextRun> runs;
    int bold = 0;
    std::vector<Color> colors;

    void add(std::string_view text) {
        if (text.empty()) return;
        const bool is_bold = bold > 0;
        const bool has_color = !colors.empty();
        const Color color = has_color ? colors.back() : Color{};
        if (!runs.empty()) {
            TextRun& last = runs.back();
            if (last.bold == is_bold && last.has_color == has_color &&
                (!has_color || last.color == color)) {
                last.text.append(text);
                return;
            }
        }
        runs.push_back(TextRun{std::string(text), is_bold, has_color, color});
    }
};

// Applies a tag to the builder; false when it is not one we accept here.
bool apply_tag(std::string_view tag, RunBuilder& b) {
    if (tag == "b") {
        ++b.bold;
        return true;
    }
    if (tag == "/b") {
        if (b.bold == 0) return false;
        --b.bold;
        return true;
    }
    if (tag == "/color") {
        if (b.colors.empty()) return false;
        b.colors.pop_back();
        return true;
    }
    constexpr std::string_view color_prefix = "color=#";
    if (tag.substr(0, color_prefix.size()) == color_prefix) {
        Color c;
        if (!parse_hex_color(tag.substr(color_prefix.size()), c)) return false;
        b.colors.push_back(c);
        return true;
    }
    return false;
}
}  // namespace

std::vector<TextRun> parse_rich_text(std::string_view text) {
    RunBuilder b;
    std::size_t plain_from = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        const std::size_t close = text.find('>', i + 1);
        const std::size_t next_open = text.find('<', i + 1);
        const bool looks_like_tag =
            i + 1 < text.size() &&
            (text[i + 1] == '/' || std::isalpha(static_cast<unsigned char>(text[i + 1])));
        if (close == std::string_view::npos ||
            (next_open != std::string_view::npos && next_open < close)) {
            if (looks_like_tag) {
                log::write("rich text: unterminated tag shown as text in \"" + std::string(text) +
                           "\"");
            }
            ++i;
            continue;
        }
        const std::string_view tag = text.substr(i + 1, close - i - 1);
        RunBuilder trial = b;
        b.add(text.substr(plain_from, i - plain_from));
        if (apply_tag(tag, b)) {
            i = close + 1;
            plain_from = i;
            continue;
        }
        b = std::move(trial);  // not a tag of ours: it stays part of the text
        if (looks_like_tag) {
            log::write("rich text: tag <" + std::string(tag) + "> shown as text in \"" +
                       std::string(text) + "\"");
        }
        i = close + 1;
    }
    b.add(text.substr(plain_from));
    return std::move(b.runs);
}

void Text::set_text(std::string text) {
    if (text == text_ && parsed_) return;
    text_ = std::move(text);
    parsed_ = false;
}

const std::vector<TextRun>& Text::runs() const {
    if (!parsed_ || parsed_rich_ != rich_text) {
        parsed_rich_ = rich_text;
        if (rich_text) {
            runs_ = parse_rich_text(text_);
        } else {
            runs_.clear();
            if (!text_.empty()) runs_.push_back(TextRun{text_, false, false, Color{}});
        }
        parsed_ = true;
    }
    return runs_;
}

}  // namespace platform
