#pragma once
// A text component and the rich-text parser. The tags the game writes are
// <b>...</b> and <color=#RRGGBB>...</color> or <color=#RRGGBBAA>...</color>;
// they nest. Anything else that looks like a tag, a closing tag without its
// opening, or a malformed colour is shown literally, with a log line. Tags
// left open run to the end of the text.
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/geometry.h"

namespace platform {

enum class TextAlign {
    upper_left,
    upper_center,
    upper_right,
    middle_left,
    middle_center,
    middle_right,
    lower_left,
    lower_center,
    lower_right,
};

struct TextRun {
    std::string text;
    bool bold = false;
    bool has_color = false;  // false: the text component's colour
    Color color;
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

std::vector<TextRun> parse_rich_text(std::string_view text);

class Text : public Component {
  public:
    float font_size = 14;
    Color color{0, 0, 0, 1};
    TextAlign alignment = TextAlign::upper_left;
    bool bold = false;
    bool rich_text = true;
    bool raycast_target = true;
    // Break lines at the rect's width (otherwise only at line breaks).
    bool wrap = false;

    const std::string& text() const { return text_; }
    void set_text(std::string text);
    // The text cut into styled runs (one plain run when rich text is off).
    const std::vector<TextRun>& runs() const;

  private:
    std::string text_;
    mutable std::vector<TextRun> runs_;
    mutable bool parsed_ = false;
    mutable bool parsed_rich_ = true;
};

}  // namespace platform
