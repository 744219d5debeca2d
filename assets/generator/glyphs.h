#pragma once
// Text and symbols from TrueType fonts, placed by their inked box so that a
// suit symbol or a letter sits exactly where the card layout wants it.
#include <map>
#include <string>
#include <utility>

#include "canvas.h"

typedef struct _TTF_Font TTF_Font;

namespace gen {

struct GlyphBox {
    float width = 0;
    float height = 0;
};

class Glyphs {
  public:
    explicit Glyphs(std::string font_folder);
    ~Glyphs();
    Glyphs(const Glyphs&) = delete;
    Glyphs& operator=(const Glyphs&) = delete;

    // Draws text so that its inked box is ink_height tall (narrowed to at most
    // max_width if given) and centred on (cx, cy); upside_down turns it by 180
    // degrees about that centre. Returns the inked box drawn.
    GlyphBox draw(Canvas& canvas, const std::string& font, const std::string& text,
                  float ink_height, float cx, float cy, Colour colour, bool upside_down = false,
                  float max_width = 0);

  private:
    TTF_Font* font_at(const std::string& font, int size);

    std::string folder_;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
};

}  // namespace gen
