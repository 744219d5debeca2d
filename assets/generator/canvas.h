#pragma once
// A float RGBA drawing surface with coverage-based (anti-aliased) painting.
#include <string>
#include <vector>

namespace gen {

struct Colour {
    float r, g, b, a = 1.0f;
};

Colour mix(Colour a, Colour b, float t);
Colour rgb8(int r, int g, int b);

class Canvas {
  public:
    Canvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    // Paints colour over pixel (x, y) with the given coverage 0..1.
    void blend(int x, int y, Colour c, float coverage);
    void set(int x, int y, Colour c);
    Colour get(int x, int y) const;

    // Rounded rectangle from (x0, y0) to (x1, y1), edges anti-aliased.
    void fill_rounded_rect(float x0, float y0, float x1, float y1, float radius, Colour c);
    // Outline of the same shape, stroke centred on the edge.
    void stroke_rounded_rect(float x0, float y0, float x1, float y1, float radius, float thickness,
                             Colour c);
    void fill_circle(float cx, float cy, float radius, Colour c);
    void stroke_circle(float cx, float cy, float radius, float thickness, Colour c);

    // Writes the canvas as an RGBA PNG; false on failure.
    bool save_png(const std::string& path) const;

  private:
    int width_;
    int height_;
    std::vector<Colour> pixels_;  // straight alpha
};

}  // namespace gen
