#include "platform/window/picture_textures.h"

#include <SDL.h>

#include "platform/log.h"

namespace platform {

PictureTextures::~PictureTextures() {
    for (auto& [key, e] : entries_) SDL_DestroyTexture(e.texture);
}

SDL_Texture* PictureTextures::get(const PictureRef& picture) {
    if (!picture || picture->width <= 0 || picture->height <= 0) return nullptr;
    auto it = entries_.find(picture.get());
    if (it != entries_.end()) {
        // A new picture can reuse the address of one that is gone.
        const auto& held = it->second.picture;
        if (!held.expired() && !held.owner_before(picture) && !picture.owner_before(held)) {
            return it->second.texture;
        }
        SDL_DestroyTexture(it->second.texture);
        entries_.erase(it);
    }
    const std::size_t bytes = static_cast<std::size_t>(picture->width) * picture->height * 4;
    if (picture->rgba.size() != bytes) {
        log::write("picture " + picture->name + " not drawn: its pixels do not match its size");
        entries_[picture.get()] = Entry{picture, nullptr};
        return nullptr;
    }
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                          picture->width, picture->height);
    if (texture == nullptr) {
        log::write("picture " + picture->name + " not drawn: " + SDL_GetError());
    } else {
        SDL_UpdateTexture(texture, nullptr, picture->rgba.data(), picture->width * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    // A failed texture is remembered too, so the log gets one line, not one per frame.
    entries_[picture.get()] = Entry{picture, texture};
    return texture;
}

void PictureTextures::clear() {
    for (auto& [key, e] : entries_) SDL_DestroyTexture(e.texture);
    entries_.clear();
}

void PictureTextures::free_unused() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.picture.expired()) {
            SDL_DestroyTexture(it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace platform
