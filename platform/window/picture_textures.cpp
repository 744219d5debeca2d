/*
 * Keeps one SDL texture per picture, looked up by the picture's address. A picture with pixels in
 * memory is turned into a texture on its first draw; one kept as its file goes through request, a
 * decode job and upload, which runs either from upload_finished once the job is done or from get,
 * which waits for it. An entry therefore holds a job, a texture, both while a larger decode
 * replaces a smaller texture, or a failed mark. The decoder is used on every path for files and
 * has to outlive this object.
 */
#include "platform/window/picture_textures.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/log.h"

namespace platform {

PictureTextures::~PictureTextures() {
    for (auto& [key, e] : entries_) {
        if (e.texture != nullptr) SDL_DestroyTexture(e.texture);
    }
}

void PictureTextures::texture_size(const Picture& picture, Vec2 pixels_per_unit, int& width,
                                   int& height) {
    width = picture.width;
    height = picture.height;
    const Vec2 shown = picture.file ? picture.file->largest_shown : Vec2{0, 0};
    if (shown.x <= 0 || shown.y <= 0 || picture.width <= 0 || picture.height <= 0) return;
    // Neither side short of the pixels it covers on screen.
    const double scale =
        std::min(1.0, std::max(static_cast<double>(shown.x) * pixels_per_unit.x / picture.width,
                               static_cast<double>(shown.y) * pixels_per_unit.y / picture.height));
    // An 800x800 picture shown at most at 100x50 units with 2 pixels per unit has ratios 0.25 and
    // 0.125; the larger wins and the texture is 200x200. The small subtraction keeps
    // floating-point noise from rounding an exact 200 up to 201.
    width = std::max(1, static_cast<int>(std::ceil(picture.width * scale - 1e-6)));
    height = std::max(1, static_cast<int>(std::ceil(picture.height * scale - 1e-6)));
}

PictureTextures::Entry* PictureTextures::find(const PictureRef& picture) {
    auto it = entries_.find(picture.get());
    if (it == entries_.end()) return nullptr;
    // A new picture can reuse the address of one that is gone.
    const auto& held = it->second.picture;
    // Neither pointer ordering before the other means both share one control block, so this is the
    // same picture and not merely the same address.
    if (!held.expired() && !held.owner_before(picture) && !picture.owner_before(held)) {
        return &it->second;
    }
    if (it->second.texture != nullptr) SDL_DestroyTexture(it->second.texture);
    entries_.erase(it);
    return nullptr;
}

bool PictureTextures::big_enough(const Entry& e, int width, int height) {
    // While a decode is in flight its size counts instead of the texture's, so asking again each
    // frame does not queue the same job twice.
    if (e.job) return e.job->width >= width && e.job->height >= height;
    return e.texture != nullptr && e.width >= width && e.height >= height;
}

SDL_Texture* PictureTextures::make_texture(const Picture& pixels) {
    const std::size_t bytes = static_cast<std::size_t>(pixels.width) * pixels.height * 4;
    // SDL_UpdateTexture below reads height rows of width * 4 bytes, so a shorter buffer would be
    // read past its end.
    if (pixels.width <= 0 || pixels.height <= 0 || pixels.rgba.size() != bytes) {
        log::write("picture " + pixels.name + " not drawn: its pixels do not match its size");
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                             SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height);
    if (texture == nullptr) {
        log::write("picture " + pixels.name + " not drawn: " + SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(texture, nullptr, pixels.rgba.data(), pixels.width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

void PictureTextures::upload(Entry& e) {
    PictureDecoder::JobRef job = std::move(e.job);
    e.job.reset();
    if (!job->result.ok()) {
        log::write("picture " + job->picture->name + " not drawn: " + job->result.message);
        // The mark lasts as long as the entry: request starts no further decode and get returns
        // null.
        e.failed = true;
        return;
    }
    SDL_Texture* texture = make_texture(*job->result.picture);
    if (texture == nullptr) {
        e.failed = true;
        return;
    }
    // The smaller texture is let go only now that its replacement exists.
    if (e.texture != nullptr) SDL_DestroyTexture(e.texture);
    e.texture = texture;
    e.width = job->result.picture->width;
    e.height = job->result.picture->height;
    // The decoded pixels go with the job.
}

void PictureTextures::request(const PictureRef& picture, Vec2 pixels_per_unit) {
    if (!picture || !picture->file || picture->width <= 0 || picture->height <= 0) return;
    int width = 0, height = 0;
    texture_size(*picture, pixels_per_unit, width, height);
    Entry* e = find(picture);
    if (e == nullptr) {
        e = &entries_[picture.get()];
        e->picture = picture;
    }
    e->scene = scene_;
    if (e->failed || big_enough(*e, width, height)) return;
    // A smaller decode still in flight is abandoned here. The queue or a worker keeps its own
    // reference to it, but its result is never uploaded.
    e->job = decoder_->submit(picture, width, height);
}

SDL_Texture* PictureTextures::get(const PictureRef& picture, Vec2 pixels_per_unit) {
    if (!picture || picture->width <= 0 || picture->height <= 0) return nullptr;
    if (picture->file && picture->rgba.empty()) {
        // If the window has grown since the texture was made, this starts a larger decode and the
        // frame waits for it below.
        request(picture, pixels_per_unit);
        Entry* e = find(picture);
        if (e == nullptr || e->failed) return nullptr;
        if (e->job) {
            decoder_->finish(e->job);
            upload(*e);
        }
        return e->texture;
    }
    if (Entry* e = find(picture)) return e->texture;
    // A failed texture is remembered too, so the log gets one line, not one per frame.
    SDL_Texture* texture = make_texture(*picture);
    entries_[picture.get()] =
        Entry{picture, texture, picture->width, picture->height, nullptr, texture == nullptr};
    return texture;
}

void PictureTextures::upload_finished() {
    for (auto& [key, e] : entries_) {
        if (e.job && decoder_->done(*e.job)) upload(e);
    }
}

void PictureTextures::let_go_of_last_scene() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        Entry& e = it->second;
        const auto picture = e.picture.lock();
        // An entry whose picture is gone gives false here and is left to free_unused. Pictures
        // with pixels in memory stay across scenes.
        const bool from_file = picture && picture->file && picture->rgba.empty();
        if (from_file && e.scene != scene_) {
            if (e.texture != nullptr) SDL_DestroyTexture(e.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

std::size_t PictureTextures::decoding() const {
    std::size_t n = 0;
    for (const auto& [key, e] : entries_) n += e.job ? 1 : 0;
    return n;
}

void PictureTextures::clear() {
    for (auto& [key, e] : entries_) {
        if (e.texture != nullptr) SDL_DestroyTexture(e.texture);
    }
    // Jobs in flight and failed marks go with the entries, so a picture that failed before is
    // tried again.
    entries_.clear();
}

void PictureTextures::free_unused() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.picture.expired()) {
            if (it->second.texture != nullptr) SDL_DestroyTexture(it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace platform
