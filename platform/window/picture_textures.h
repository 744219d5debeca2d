#pragma once
// Textures of pictures, made on first draw and kept while the picture lives.
// Pictures are immutable, so a texture never needs updating; the cache holds
// only weak references so that it never keeps a picture alive.
#include <cstddef>
#include <memory>
#include <unordered_map>

#include "platform/picture.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

class PictureTextures {
  public:
    explicit PictureTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~PictureTextures();
    PictureTextures(const PictureTextures&) = delete;
    PictureTextures& operator=(const PictureTextures&) = delete;

    // Null when the picture is empty or the texture cannot be made.
    SDL_Texture* get(const PictureRef& picture);
    // Frees the textures whose pictures are gone.
    void free_unused();
    // Forgets every texture (the renderer lost them).
    void clear();
    std::size_t size() const { return entries_.size(); }

  private:
    struct Entry {
        std::weak_ptr<const Picture> picture;
        SDL_Texture* texture = nullptr;
    };
    SDL_Renderer* renderer_;
    std::unordered_map<const Picture*, Entry> entries_;
};

}  // namespace platform
