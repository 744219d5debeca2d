// The start-up benchmark's reference: a plain SDL2 program that opens the
// window the game opens (1080x1920 fitted to the display, the same flags and
// renderer), loads the 54 faces and the two backs at the size the game draws
// a card, frees each picture's pixels once its texture exists, and draws
// the 108 cards of a dealt two-player table on the felt. It writes, as the
// game does under BURRACO_STARTUP_REPORT, the moment of its first drawn
// frame and its peak memory then, and, after the given seconds of frames
// (a card moving in each), its peak memory at the end.
//
//   sdl_reference ASSET_DIR REPORT_FILE SECONDS
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/process_stats.h"

namespace {

constexpr float design_w = 1080, design_h = 1920;

SDL_Texture* load_card(SDL_Renderer* renderer, const std::string& path, int width, int height) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr) {
        std::fprintf(stderr, "%s: %s\n", path.c_str(), IMG_GetError());
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    SDL_Surface* sized = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_SoftStretchLinear(rgba, nullptr, sized, nullptr);
    SDL_FreeSurface(rgba);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, sized);
    SDL_FreeSurface(sized);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

void append_report(const std::string& file, const std::string& line) {
    if (FILE* f = std::fopen(file.c_str(), "a")) {
        std::fprintf(f, "%s\n", line.c_str());
        std::fclose(f);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: sdl_reference ASSET_DIR REPORT_FILE SECONDS\n");
        return 2;
    }
    const std::string assets = argv[1];
    const std::string report = argv[2];
    const double seconds = std::atof(argv[3]);

    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
    SDL_Rect usable{0, 0, 0, 0};
    float scale = 1;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0)
        scale = std::min(usable.w / design_w, usable.h / design_h);
    const int win_w = std::max(1, static_cast<int>(std::lround(design_w * scale)));
    const int win_h = std::max(1, static_cast<int>(std::lround(design_h * scale)));
    SDL_Window* window =
        SDL_CreateWindow("sdl_reference", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, win_w,
                         win_h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr) return 1;
    SDL_Renderer* renderer = SDL_CreateRenderer(
        window, -1,
        SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC);
    if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE);
    if (renderer == nullptr) return 1;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    int out_w = 0, out_h = 0;
    SDL_GetRendererOutputSize(renderer, &out_w, &out_h);
    const float px = out_w / design_w;  // pixels per logical unit
    const float py = out_h / design_h;

    // The game's card: a fifth of the width, 1.452 times as tall; its
    // pictures are read at that size in pixels.
    const float card_w = std::floor(design_w / 5), card_h = card_w * 1.452f;
    const int file_w = 432, file_h = 628;
    const double s = std::min(1.0, std::max(static_cast<double>(card_w) * px / file_w,
                                            static_cast<double>(card_h) * py / file_h));
    const int tex_w = static_cast<int>(std::ceil(file_w * s - 1e-6));
    const int tex_h = static_cast<int>(std::ceil(file_h * s - 1e-6));
    std::vector<SDL_Texture*> faces;
    char name[64];
    for (int i = 0; i < 54; ++i) {
        std::snprintf(name, sizeof name, "/cards/face_%02d.png", i);
        faces.push_back(load_card(renderer, assets + name, tex_w, tex_h));
    }
    SDL_Texture* back_red = load_card(renderer, assets + "/cards/back_rosso.png", tex_w, tex_h);
    SDL_Texture* back_blue = load_card(renderer, assets + "/cards/back_blue.png", tex_w, tex_h);

    // A dealt table: both hands, the turned card, the two pots and the stock.
    struct Card {
        SDL_Texture* texture;
        float x, y, angle;
    };
    std::vector<Card> cards;
    for (int i = 0; i < 11; ++i) cards.push_back({faces[i], 40.0f + 80 * i, 1500, 0});
    for (int i = 0; i < 11; ++i) cards.push_back({back_blue, 200.0f + 60 * i, 40, 0});
    cards.push_back({faces[20], 300, 750, 0});
    for (int i = 0; i < 22; ++i) cards.push_back({i < 11 ? back_red : back_blue, 880, 650, 90});
    for (int i = 0; cards.size() < 108; ++i) cards.push_back({back_red, 60.0f + 0.2f * i, 700, 0});

    auto draw = [&](int frame) {
        SDL_SetRenderDrawColor(renderer, 0, 102, 51, 255);
        SDL_RenderClear(renderer);
        for (std::size_t k = 0; k < cards.size(); ++k) {
            const Card& c = cards[k];
            const float shift = k == 0 ? static_cast<float>(frame % 200) : 0.0f;
            const SDL_FRect to{(c.x + shift) * px, c.y * py, card_w * px, card_h * py};
            SDL_RenderCopyExF(renderer, c.texture, nullptr, &to, c.angle, nullptr, SDL_FLIP_NONE);
        }
        SDL_RenderPresent(renderer);
    };
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) {
    }
    draw(0);
    append_report(report, "first_frame_ns " + std::to_string(platform::process_stats::unix_time_ns()) +
                              " rss_kb " + std::to_string(platform::process_stats::peak_rss_kb()));

    const Uint64 start = SDL_GetTicks64();
    for (int frame = 1; SDL_GetTicks64() - start < seconds * 1000; ++frame) {
        while (SDL_PollEvent(&e) != 0) {
        }
        draw(frame);
        SDL_Delay(16);
    }
    append_report(report, "end rss_kb " + std::to_string(platform::process_stats::peak_rss_kb()));
    for (SDL_Texture* t : faces) SDL_DestroyTexture(t);
    SDL_DestroyTexture(back_red);
    SDL_DestroyTexture(back_blue);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
