#pragma once
// Text drawn by SDL2_ttf: a text component's runs laid out into lines (broken
// at its rect's width when it wraps), rendered once into a texture and kept
// while the same content keeps being drawn.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/text.h"

struct SDL_Renderer;
struct SDL_Texture;
struct _TTF_Font;

namespace platform {

struct TextTexture {
    SDL_Texture* texture = nullptr;
    int width = 0;  // pixels
    int height = 0;
};

class TextTextures {
  public:
    TextTextures(SDL_Renderer* renderer, std::string font_folder);
    ~TextTextures();
    TextTextures(const TextTextures&) = delete;
    TextTextures& operator=(const TextTextures&) = delete;

    // The text at pixel_size, lines aligned as the component asks and broken
    // at wrap_width pixels when that is positive. No texture for empty text.
    TextTexture get(const Text& text, int pixel_size, int wrap_width);
    // Drops textures not drawn for a while (a running timer makes a new
    // text every second).
    void end_frame();
    // Forgets every texture (the renderer lost them).
    void clear();
    std::size_t size() const { return entries_.size(); }

  private:
    struct Entry {
        TextTexture texture;
        std::int64_t last_used = 0;
    };
    _TTF_Font* font(bool bold, int pixel_size);
    TextTexture render(const Text& text, int pixel_size, int wrap_width);

    SDL_Renderer* renderer_;
    std::string font_folder_;
    // One face per weight, set to the size of the text being laid out:
    // textures are only made on a cache miss, so resizing is rare, and a
    // text that tweens its scale does not open a face per size.
    struct Face {
        _TTF_Font* font = nullptr;
        int pixel_size = 0;
        bool failed = false;  // logged once; bold then falls back to regular
    };
    Face faces_[2];
    std::unordered_map<std::string, Entry> entries_;
    std::int64_t frame_ = 0;
};

}  // namespace platform
