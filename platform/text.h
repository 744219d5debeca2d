#pragma once
// A text component and the rich-text parser. The tags the game writes are
// <b>...</b> and <color=#RRGGBB>...</color> or <color=#RRGGBBAA>...</color>,
// which nest, <sprite=N>, which shows picture N of the text's sprite sheet
// inline (the chat's emoji), and <lt>, a literal "<". Anything else that
// looks like a tag, a closing tag without its opening, or a malformed colour
// or index is shown literally, with one log line per text. Tags left open run
// to the end of the text. Parsing takes time in proportion to the text's
// length.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/geometry.h"
#include "platform/picture.h"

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

// A run of styled text, or one inline sprite (sprite >= 0, text empty).
struct TextRun {
    std::string text;
    bool bold = false;
    bool has_color = false;  // false: the text component's colour
    Color color;
    int sprite = -1;
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

std::vector<TextRun> parse_rich_text(std::string_view text);

// Text that the parser shows exactly as given: every "<" becomes <lt>. For
// what a player typed, around which the caller may still put tags.
std::string escape_rich_text(std::string_view text);

// Characters the parser has looked at since start-up: lets tests check that
// its work grows with the text's length and no faster.
std::uint64_t rich_text_characters_examined();

// Equal square cells of one picture, numbered row by row from the top left.
struct SpriteSheet {
    PictureRef picture;
    int columns = 1;
    int rows = 1;

    int count() const { return picture ? columns * rows : 0; }
    // The cell's pixels in the picture; false for an index it does not have.
    bool cell(int index, int& x, int& y, int& width, int& height) const;
};
using SpriteSheetRef = std::shared_ptr<const SpriteSheet>;

class Text : public Component {
  public:
    float font_size = 14;
    Color color{0, 0, 0, 1};
    TextAlign alignment = TextAlign::upper_left;
    bool bold = false;
    // Off: the text is shown exactly as set, tags and all.
    bool rich_text = true;
    // Where <sprite=N> finds its pictures; without one a sprite takes no room.
    SpriteSheetRef sprites;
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
