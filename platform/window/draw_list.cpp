// Drawing the engine's draw list: every item is a quad through its world
// transform (so position, pivot, scale and rotation all come from one
// matrix), flipped to the window's y-down pixels here and nowhere else.
#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/image.h"
#include "platform/text.h"
#include "platform/window/window_state.h"

namespace platform {

namespace {

constexpr int largest_font_pixels = 512;
constexpr long frames_between_texture_sweeps = 60;

struct PixelMap {
    float sx = 1;
    float sy = 1;
    float screen_height = 0;
    SDL_FPoint operator()(Vec2 world) const {
        return SDL_FPoint{world.x * sx, (screen_height - world.y) * sy};
    }
};

Uint8 channel(float v) {
    return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// Corners lower-left, upper-left, upper-right, lower-right; the picture's
// row 0 is its top.
void draw_quad(SDL_Renderer* renderer, SDL_Texture* texture, const Affine& world, const Rect& r,
               const PixelMap& to_pixels, const Color& color, Vec2 pixel_offset = {0, 0}) {
    const SDL_Color c{channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
    const std::array<Vec2, 4> corners{r.min, Vec2{r.min.x, r.max.y}, r.max, Vec2{r.max.x, r.min.y}};
    const std::array<SDL_FPoint, 4> uv{SDL_FPoint{0, 1}, SDL_FPoint{0, 0}, SDL_FPoint{1, 0},
                                       SDL_FPoint{1, 1}};
    std::array<SDL_Vertex, 4> v;
    for (std::size_t i = 0; i < 4; ++i) {
        SDL_FPoint p = to_pixels(world.apply(corners[i]));
        p.x += pixel_offset.x;
        p.y += pixel_offset.y;
        v[i] = SDL_Vertex{p, c, uv[i]};
    }
    static constexpr int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, texture, v.data(), 4, indices, 6);
}

void draw_image(WindowState& s, const DrawItem& item, const PixelMap& to_pixels) {
    const Image& image = *item.image;
    Color color = image.color;
    color.a *= item.alpha;
    if (color.a <= 0) return;
    SDL_Texture* texture = nullptr;
    if (image.picture) {
        texture = s.pictures->get(image.picture, Vec2{to_pixels.sx, to_pixels.sy});
        if (texture == nullptr) return;  // a broken picture: logged once by the cache
    }
    draw_quad(s.renderer, texture, item.world, image.drawn_rect(item.local_rect), to_pixels, color);
}

void draw_text(WindowState& s, const DrawItem& item, const PixelMap& to_pixels) {
    const Text& text = *item.text;
    if (text.text().empty() || item.alpha <= 0) return;
    const Vec2 world_scale = item.world.scale();
    const float kx = world_scale.x * to_pixels.sx;  // pixels per local unit
    const float ky = world_scale.y * to_pixels.sy;
    const float pixels = text.font_size * ky;
    if (kx <= 0 || pixels < 1) return;
    const int pixel_size = std::min(largest_font_pixels, static_cast<int>(std::lround(pixels)));
    const Rect& r = item.local_rect;
    const int wrap = text.wrap ? std::max(1, static_cast<int>(r.size().x * kx)) : 0;
    const TextTexture t = s.texts->get(text, pixel_size, wrap);
    if (t.texture == nullptr) return;

    const float w = static_cast<float>(t.width) / kx;
    const float h = static_cast<float>(t.height) / ky;
    const int column = static_cast<int>(text.alignment) % 3;
    const int row = static_cast<int>(text.alignment) / 3;  // upper, middle, lower
    const Vec2 c = r.center();
    const float left = column == 0 ? r.min.x : column == 1 ? c.x - w / 2 : r.max.x - w;
    const float top = row == 0 ? r.max.y : row == 1 ? c.y + h / 2 : r.min.y + h;
    const Rect block{Vec2{left, top - h}, Vec2{left + w, top}};

    // Unrotated text lands on whole pixels, where it is sharpest.
    Vec2 offset{0, 0};
    if (std::fabs(item.world.b) < 1e-6f && std::fabs(item.world.c) < 1e-6f) {
        const SDL_FPoint corner = to_pixels(item.world.apply(Vec2{block.min.x, block.max.y}));
        offset = Vec2{std::round(corner.x) - corner.x, std::round(corner.y) - corner.y};
    }
    draw_quad(s.renderer, t.texture, item.world, block, to_pixels, Color{1, 1, 1, item.alpha},
              offset);
}

template <class T>
void append_bytes(std::string& out, const T& value) {
    out.append(reinterpret_cast<const char*>(&value), sizeof(value));
}

}  // namespace

void draw_signature(const DrawList& list, std::string& out) {
    out.clear();
    append_bytes(out, list.screen_size);
    for (const DrawItem& item : list.items) {
        append_bytes(out, item.world);
        append_bytes(out, item.local_rect);
        append_bytes(out, item.alpha);
        append_bytes(out, item.clipped);
        if (item.clipped) append_bytes(out, item.clip);
        if (item.image != nullptr) {
            // Pictures never change once made, so the address stands for the pixels.
            append_bytes(out, item.image->picture.get());
            append_bytes(out, item.image->color);
            append_bytes(out, item.image->keep_aspect);
        }
        if (const Text* t = item.text) {
            append_bytes(out, t->font_size);
            append_bytes(out, t->color);
            append_bytes(out, t->alignment);
            append_bytes(out, t->bold);
            append_bytes(out, t->rich_text);
            append_bytes(out, t->wrap);
            append_bytes(out, t->sprites.get());
            append_bytes(out, t->text().size());
            out += t->text();
        }
    }
}

void WindowState::draw_list(const DrawList& list) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    if (w <= 0 || h <= 0 || list.screen_size.x <= 0 || list.screen_size.y <= 0) return;
    if (frame != nullptr && (!options.keep_frames || w != frame_width || h != frame_height)) {
        SDL_DestroyTexture(frame);
        frame = nullptr;
    }
    frame_width = w;
    frame_height = h;
    frame_ready = false;
    if (options.keep_frames && frame == nullptr) {
        frame =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    }
    if (frame != nullptr) SDL_SetRenderTarget(renderer, frame);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);

    const PixelMap to_pixels{static_cast<float>(w) / list.screen_size.x,
                             static_cast<float>(h) / list.screen_size.y, list.screen_size.y};
    // Decodes done since the last frame become textures; the pictures this
    // frame shows and has no texture of are all handed out at once, so that
    // they decode side by side while the frame draws what it has.
    pictures->upload_finished();
    for (const DrawItem& item : list.items) {
        if (item.image != nullptr && item.image->picture && item.image->picture->file)
            pictures->request(item.image->picture, Vec2{to_pixels.sx, to_pixels.sy});
    }
    // The first frame of a scene has marked what it shows: what only the last
    // scene showed goes before this frame waits for its own pictures, so the
    // two scenes' textures are never held together (the last scene's
    // pictures are often kept for good by the code that loaded them, their
    // textures need not be).
    if (scene_just_loaded) {
        scene_just_loaded = false;
        pictures->let_go_of_last_scene();
    }
    bool clipping = false;
    SDL_Rect clip_pixels{0, 0, 0, 0};
    for (const DrawItem& item : list.items) {
        if (item.clipped) {
            const SDL_FPoint upper_left = to_pixels(Vec2{item.clip.min.x, item.clip.max.y});
            const SDL_FPoint lower_right = to_pixels(Vec2{item.clip.max.x, item.clip.min.y});
            const int x0 = std::max(0, static_cast<int>(std::floor(upper_left.x + 0.5f)));
            const int y0 = std::max(0, static_cast<int>(std::floor(upper_left.y + 0.5f)));
            const int x1 = std::min(w, static_cast<int>(std::floor(lower_right.x + 0.5f)));
            const int y1 = std::min(h, static_cast<int>(std::floor(lower_right.y + 0.5f)));
            if (x1 <= x0 || y1 <= y0) continue;  // nothing of it shows
            const SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
            if (!clipping || r.x != clip_pixels.x || r.y != clip_pixels.y || r.w != clip_pixels.w ||
                r.h != clip_pixels.h) {
                SDL_RenderSetClipRect(renderer, &r);
                clip_pixels = r;
                clipping = true;
            }
        } else if (clipping) {
            SDL_RenderSetClipRect(renderer, nullptr);
            clipping = false;
        }
        if (item.image != nullptr) draw_image(*this, item, to_pixels);
        if (item.text != nullptr) draw_text(*this, item, to_pixels);
    }
    if (clipping) SDL_RenderSetClipRect(renderer, nullptr);

    if (frame != nullptr) {
        SDL_SetRenderTarget(renderer, nullptr);
        SDL_RenderCopy(renderer, frame, nullptr, nullptr);
        frame_ready = true;
    }
    shown = true;
    texts->end_frame();
    if (frames_drawn % frames_between_texture_sweeps == 0) pictures->free_unused();
}

}  // namespace platform
