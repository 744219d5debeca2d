#include <algorithm>
#include <cmath>

#include "platform/picture.h"

namespace platform {

void show_at_most(const PictureRef& picture, Vec2 logical_size) {
    if (picture && picture->file) picture->file->largest_shown = logical_size;
}

Picture scaled_to(const Picture& picture, int width, int height) {
    const int w = picture.width;
    const int h = picture.height;
    if (width <= 0 || height <= 0 || w <= 0 || h <= 0 ||
        picture.rgba.size() != static_cast<std::size_t>(w) * h * 4 || (width == w && height == h))
        return picture;
    const int nw = width;
    const int nh = height;
    Picture out;
    out.width = nw;
    out.height = nh;
    out.name = picture.name;
    out.rgba.resize(static_cast<std::size_t>(nw) * nh * 4);
    const double sx = static_cast<double>(w) / nw;
    const double sy = static_cast<double>(h) / nh;
    for (int y = 0; y < nh; ++y) {
        const double y0 = y * sy, y1 = (y + 1) * sy;
        for (int x = 0; x < nw; ++x) {
            const double x0 = x * sx, x1 = (x + 1) * sx;
            double sum[4] = {0, 0, 0, 0};
            double area = 0;
            for (int j = static_cast<int>(y0); j < std::min(h, static_cast<int>(std::ceil(y1)));
                 ++j) {
                const double wy = std::min(y1, j + 1.0) - std::max(y0, static_cast<double>(j));
                for (int i = static_cast<int>(x0); i < std::min(w, static_cast<int>(std::ceil(x1)));
                     ++i) {
                    const double wx = std::min(x1, i + 1.0) - std::max(x0, static_cast<double>(i));
                    const double weight = wx * wy;
                    const std::uint8_t* p =
                        &picture.rgba[(static_cast<std::size_t>(j) * w + i) * 4];
                    const double a = p[3] / 255.0;
                    sum[0] += p[0] * a * weight;
                    sum[1] += p[1] * a * weight;
                    sum[2] += p[2] * a * weight;
                    sum[3] += a * weight;
                    area += weight;
                }
            }
            std::uint8_t* q = &out.rgba[(static_cast<std::size_t>(y) * nw + x) * 4];
            const double alpha = area > 0 ? sum[3] / area : 0;
            for (int c = 0; c < 3; ++c) {
                q[c] = sum[3] > 0 ? static_cast<std::uint8_t>(std::lround(sum[c] / sum[3])) : 0;
            }
            q[3] = static_cast<std::uint8_t>(std::lround(alpha * 255));
        }
    }
    return out;
}

}  // namespace platform
