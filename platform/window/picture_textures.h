#pragma once
// Textures of pictures, made on first draw and kept while the picture lives.
// Pictures are immutable, so a texture never needs updating; the cache holds
// only weak references so that it never keeps a picture alive.
//
// A picture kept as its file gets its texture from a decode job, at the size
// the game shows it in this window's pixels (never larger than the file);
// the decoded pixels are dropped once the texture is made. A frame that
// draws such a picture before its job is done waits for it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/geometry.h"
#include "platform/picture.h"
#include "platform/window/picture_decoder.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

class PictureTextures {
  public:
    PictureTextures(SDL_Renderer* renderer, PictureDecoder& decoder)
        : renderer_(renderer), decoder_(&decoder) {}
    ~PictureTextures();
    PictureTextures(const PictureTextures&) = delete;
    PictureTextures& operator=(const PictureTextures&) = delete;

    // Null when the picture is empty or the texture cannot be made.
    // pixels_per_unit: the window's pixels per logical unit.
    SDL_Texture* get(const PictureRef& picture, Vec2 pixels_per_unit);
    // Starts decoding a picture kept as its file that has no texture yet.
    void request(const PictureRef& picture, Vec2 pixels_per_unit);
    // Makes the textures of the decodes that are done.
    void upload_finished();
    // Frees the textures whose pictures are gone.
    void free_unused();
    // A new scene: from now on drawing or asking for a picture marks it as
    // the new scene's. let_go_of_last_scene() then frees the textures of
    // pictures kept as their files that only the last scene used: they are
    // read again if they are shown again.
    void new_scene() { ++scene_; }
    void let_go_of_last_scene();
    // Forgets every texture (the renderer lost them); pictures kept as files
    // are decoded again when next drawn.
    void clear();
    std::size_t size() const { return entries_.size(); }
    // Decode jobs handed out and not yet made into textures.
    std::size_t decoding() const;

    // The texture size of a picture kept as its file, drawn at most at its
    // largest shown size.
    static void texture_size(const Picture& picture, Vec2 pixels_per_unit, int& width, int& height);

  private:
    struct Entry {
        std::weak_ptr<const Picture> picture;
        SDL_Texture* texture = nullptr;
        int width = 0;  // of the texture
        int height = 0;
        PictureDecoder::JobRef job;  // a decode in flight
        bool failed = false;         // logged once; never drawn
        std::uint64_t scene = 0;     // the last scene that drew or asked for it
    };
    // The live entry of the picture, or null (a stale one is dropped).
    Entry* find(const PictureRef& picture);
    SDL_Texture* make_texture(const Picture& pixels);
    void upload(Entry& e);
    // True when e has, or is decoding, a texture of at least this size.
    static bool big_enough(const Entry& e, int width, int height);

    SDL_Renderer* renderer_;
    PictureDecoder* decoder_;
    std::unordered_map<const Picture*, Entry> entries_;
    std::uint64_t scene_ = 0;
};

}  // namespace platform
