/*
 * Turns rich text into runs of equally styled text and sprites, and maps sprite indices to cells
 * of a sheet. parse_rich_text walks the string once; read_tag judges each candidate tag against
 * the styles open in the RunBuilder, which then collects the runs. Tags that are not accepted stay
 * in the text as written, and the log gets one line for them. Text keeps the parsed runs until its
 * string or its rich_text flag changes.
 */
#include "platform/text.h"

#include <algorithm>
#include <cctype>

#include "platform/log.h"

namespace platform {

namespace {

// A running total over every parse in the process.
std::uint64_t characters_examined = 0;

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Takes RRGGBB or RRGGBBAA; with six digits alpha stays 1. The digits 80 give 8 * 16 + 0 = 128, or
// about 0.502. The output is written only on success.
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

// A decimal index of at most four digits, no sign, no blanks.
bool parse_sprite_index(std::string_view digits, int& out) {
    // Four digits cap the value at 9999, so the sum below cannot overflow.
    if (digits.empty() || digits.size() > 4) return false;
    int value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    out = value;
    return true;
}

// Bold is a depth and colors a stack, so nested tags work: closing an inner color brings back the
// outer one.
struct RunBuilder {
    std::vector<TextRun> runs;
    int bold = 0;
    std::vector<Color> colors;

    void add(std::string_view text) {
        if (text.empty()) return;
        const bool is_bold = bold > 0;
        const bool has_color = !colors.empty();
        const Color color = has_color ? colors.back() : Color{};
        // Text in the same style extends the last run, so "a<lt>b" becomes the single run "a<b".
        if (!runs.empty()) {
            TextRun& last = runs.back();
            if (last.sprite < 0 && last.bold == is_bold && last.has_color == has_color &&
                (!has_color || last.color == color)) {
                last.text.append(text);
                return;
            }
        }
        runs.push_back(TextRun{std::string(text), is_bold, has_color, color});
    }
    void add_sprite(int index) {
        const bool has_color = !colors.empty();
        // A sprite always gets a run of its own; its index is not negative, so add will not append
        // text to it.
        runs.push_back(
            TextRun{{}, bold > 0, has_color, has_color ? colors.back() : Color{}, index});
    }
};

enum class TagKind { none, bold, end_bold, color, end_color, sprite, less_than };

struct Tag {
    TagKind kind = TagKind::none;
    Color color{};
    int sprite = 0;
};

Tag tag_of(TagKind kind) {
    Tag t;
    t.kind = kind;
    return t;
}

// What a tag does to the builder as it stands; none when it is not one we
// accept here. Looks only at the tag itself.
Tag read_tag(std::string_view tag, const RunBuilder& b) {
    if (tag == "b") return tag_of(TagKind::bold);
    // An end tag counts only while something is open. That is what lets the parser lower the depth
    // or pop a color without checking again.
    if (tag == "/b") return tag_of(b.bold > 0 ? TagKind::end_bold : TagKind::none);
    if (tag == "/color") return tag_of(b.colors.empty() ? TagKind::none : TagKind::end_color);
    if (tag == "lt") return tag_of(TagKind::less_than);
    constexpr std::string_view color_prefix = "color=#";
    if (tag.starts_with(color_prefix)) {
        Tag t = tag_of(TagKind::color);
        if (!parse_hex_color(tag.substr(color_prefix.size()), t.color)) return {};
        return t;
    }
    constexpr std::string_view sprite_prefix = "sprite=";
    if (tag.starts_with(sprite_prefix)) {
        Tag t = tag_of(TagKind::sprite);
        if (!parse_sprite_index(tag.substr(sprite_prefix.size()), t.sprite)) return {};
        return t;
    }
    return {};
}

// Text around `at`, cut at UTF-8 character boundaries, for a log line.
std::string excerpt(std::string_view text, std::size_t at) {
    constexpr std::size_t before = 20, after = 40;
    // Moves back over UTF-8 continuation bytes (10xxxxxx), so a character is not cut in half.
    auto boundary = [&](std::size_t i) {
        while (i > 0 && i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
            --i;
        return i;
    };
    // For at = 50 in a long text this takes bytes 30 to 90, before adjustment.
    const std::size_t from = boundary(at > before ? at - before : 0);
    const std::size_t to = boundary(std::min(text.size(), at + after));
    std::string out = from > 0 ? "..." : "";
    out.append(text.substr(from, to - from));
    if (to < text.size()) out += "...";
    return out;
}

// Bad tags are counted; the log gets one line per text, at the end.
struct BadTags {
    std::size_t count = 0;
    std::size_t first_at = 0;

    void note(std::size_t at) {
        if (count++ == 0) first_at = at;
    }
    void log_once(std::string_view text) const {
        if (count == 0) return;
        log::write("rich text: " + std::to_string(count) + (count == 1 ? " tag" : " tags") +
                   " shown as text, the first in \"" + excerpt(text, first_at) + "\"");
    }
};

// A '<' that a writer meant as a tag rather than as "less than".
bool looks_like_tag(std::string_view text, std::size_t open) {
    // "a < b" and "<3" do not count as meant tags. The cast matters because isalpha is undefined
    // for negative char values.
    return open + 1 < text.size() &&
           (text[open + 1] == '/' || std::isalpha(static_cast<unsigned char>(text[open + 1])));
}

}  // namespace

// plain_from marks the start of text not yet handed to the builder. A rejected candidate leaves it
// alone, so its characters go out unchanged with the next plain stretch. In "x<b>y</b>", "x" is
// added at the first tag, plain_from becomes 4, and "y" is added in bold at the second.
std::vector<TextRun> parse_rich_text(std::string_view text) {
    RunBuilder b;
    BadTags bad;
    const std::size_t n = text.size();
    std::size_t plain_from = 0;
    std::size_t i = 0;
    // Every character is looked at once: a candidate tag runs from a '<' to
    // the next '>' or '<', and the scan goes on from where the candidate
    // ended.
    while (i < n) {
        const std::size_t open = text.find('<', i);
        if (open == std::string_view::npos) {
            characters_examined += n - i;
            break;
        }
        std::size_t end = open + 1;
        while (end < n && text[end] != '>' && text[end] != '<') ++end;
        characters_examined += end - i + (end < n ? 1 : 0);
        // A new '<' ends the candidate and starts the next one: in "<<b>" the first '<' is plain
        // text and the second opens bold.
        if (end == n || text[end] == '<') {
            if (looks_like_tag(text, open)) bad.note(open);
            i = end;
            continue;
        }
        const Tag tag = read_tag(text.substr(open + 1, end - open - 1), b);
        i = end + 1;
        if (tag.kind == TagKind::none) {
            if (looks_like_tag(text, open)) bad.note(open);
            continue;
        }
        // The text before the tag goes in first, while the builder still has the style that text
        // was written under.
        b.add(text.substr(plain_from, open - plain_from));
        plain_from = i;
        switch (tag.kind) {
            case TagKind::bold:
                ++b.bold;
                break;
            case TagKind::end_bold:
                --b.bold;
                break;
            case TagKind::color:
                b.colors.push_back(tag.color);
                break;
            case TagKind::end_color:
                b.colors.pop_back();
                break;
            case TagKind::sprite:
                b.add_sprite(tag.sprite);
                break;
            case TagKind::less_than:
                b.add("<");
                break;
            case TagKind::none:
                break;
        }
    }
    b.add(text.substr(plain_from));
    bad.log_once(text);
    return std::move(b.runs);
}

// Makes text that parse_rich_text shows literally: "a<b" becomes "a<lt>b". A '>' needs no escape,
// since only '<' can open a tag.
std::string escape_rich_text(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '<')
            out += "<lt>";
        else
            out += c;
    }
    return out;
}

std::uint64_t rich_text_characters_examined() {
    return characters_examined;
}

// Cells are numbered row by row. In a 256 by 128 picture with 4 columns and 2 rows, index 6 is
// column 2 of row 1, so x is 128 and y is 64. The outputs mean something only when it returns
// true.
bool SpriteSheet::cell(int index, int& x, int& y, int& width, int& height) const {
    if (!picture || columns <= 0 || rows <= 0 || index < 0 || index >= count()) return false;
    width = picture->width / columns;
    height = picture->height / rows;
    if (width <= 0 || height <= 0) return false;
    x = index % columns * width;
    y = index / columns * height;
    return true;
}

// Only marks the runs stale; parsing waits until runs() is called, so several changes in a row
// cost one parse.
void Text::set_text(std::string text) {
    if (text == text_ && parsed_) return;
    text_ = std::move(text);
    parsed_ = false;
}

const std::vector<TextRun>& Text::runs() const {
    // rich_text can be set directly, without set_text, so the flag used for the last parse is
    // compared as well.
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
