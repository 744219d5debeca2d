#include "platform/png.h"

#include <png.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <system_error>

#include "platform/log.h"

namespace platform::png {

namespace {
Decoded failure(PngError error, std::string message) {
    return Decoded{nullptr, error, std::move(message)};
}
}  // namespace

Decoded decode(std::span<const std::uint8_t> bytes, std::string name, int side_limit) {
    if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0)
        return failure(PngError::not_png, "not a PNG");

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        Decoded d = failure(PngError::damaged, image.message);
        png_image_free(&image);
        return d;
    }
    const auto limit = static_cast<png_uint_32>(std::max(side_limit, 0));
    if (image.width == 0 || image.height == 0 || image.width > limit || image.height > limit) {
        Decoded d = failure(PngError::too_large, "picture of " + std::to_string(image.width) + "x" +
                                                     std::to_string(image.height) +
                                                     " is larger than allowed");
        png_image_free(&image);
        return d;
    }
    image.format = PNG_FORMAT_RGBA;
    auto picture = std::make_shared<Picture>();
    picture->width = static_cast<int>(image.width);
    picture->height = static_cast<int>(image.height);
    picture->rgba.resize(PNG_IMAGE_SIZE(image));
    picture->name = std::move(name);
    // Frees the image's internals whether it succeeds or not.
    if (!png_image_finish_read(&image, nullptr, picture->rgba.data(), 0, nullptr))
        return failure(PngError::damaged, image.message);
    return Decoded{std::move(picture), PngError::none, {}};
}

std::vector<std::uint8_t> encode(const Picture& picture, Channels channels) {
    const std::size_t pixels = static_cast<std::size_t>(std::max(picture.width, 0)) *
                               static_cast<std::size_t>(std::max(picture.height, 0));
    if (picture.width <= 0 || picture.height <= 0 || picture.rgba.size() != pixels * 4) return {};
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.width);
    image.height = static_cast<png_uint_32>(picture.height);
    const std::uint8_t* data = picture.rgba.data();
    std::vector<std::uint8_t> rgb;
    if (channels == Channels::rgb) {
        rgb.resize(pixels * 3);
        for (std::size_t i = 0; i < pixels; ++i) {
            rgb[i * 3] = data[i * 4];
            rgb[i * 3 + 1] = data[i * 4 + 1];
            rgb[i * 3 + 2] = data[i * 4 + 2];
        }
        data = rgb.data();
        image.format = PNG_FORMAT_RGB;
    } else {
        image.format = PNG_FORMAT_RGBA;
    }
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, data, 0, nullptr)) return {};
    std::vector<std::uint8_t> out(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, data, 0, nullptr)) return {};
    out.resize(size);
    return out;
}

Decoded load_file(const std::filesystem::path& path, std::string name) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return failure(PngError::io_error, "cannot read " + path.string());
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                    std::istreambuf_iterator<char>()};
    if (in.bad()) return failure(PngError::io_error, "cannot read " + path.string());
    return decode(bytes, name.empty() ? path.string() : std::move(name));
}

Decoded open_file(const std::filesystem::path& path, std::string name) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return failure(PngError::io_error, "cannot read " + path.string());
    // The signature and the IHDR chunk: 8 + 8 + 13 bytes.
    std::vector<std::uint8_t> head(33);
    in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    if (head.size() < 8 || png_sig_cmp(head.data(), 0, 8) != 0)
        return failure(PngError::not_png, "not a PNG");
    auto be32 = [&](std::size_t at) {
        return (static_cast<std::uint32_t>(head[at]) << 24) |
               (static_cast<std::uint32_t>(head[at + 1]) << 16) |
               (static_cast<std::uint32_t>(head[at + 2]) << 8) | head[at + 3];
    };
    if (head.size() < 33 || be32(8) != 13 ||
        std::string(head.begin() + 12, head.begin() + 16) != "IHDR")
        return failure(PngError::damaged, "no PNG header");
    const std::uint32_t width = be32(16), height = be32(20);
    if (width == 0 || height == 0 || width > static_cast<std::uint32_t>(max_side) ||
        height > static_cast<std::uint32_t>(max_side))
        return failure(PngError::too_large, "picture of " + std::to_string(width) + "x" +
                                                std::to_string(height) + " is larger than allowed");
    auto picture = std::make_shared<Picture>();
    picture->width = static_cast<int>(width);
    picture->height = static_cast<int>(height);
    picture->name = name.empty() ? path.string() : std::move(name);
    picture->file = std::make_shared<PictureFile>();
    picture->file->path = path;
    return Decoded{std::move(picture), PngError::none, {}};
}

Decoded read_pixels(const Picture& kept, int width, int height) {
    if (!kept.file) return failure(PngError::io_error, "picture " + kept.name + " has no file");
    Decoded d = load_file(kept.file->path, kept.name);
    if (!d.ok()) return d;
    if (d.picture->width != kept.width || d.picture->height != kept.height)
        return failure(PngError::damaged,
                       kept.file->path.string() + " changed since it was opened");
    if (width <= 0 || height <= 0 || (width == kept.width && height == kept.height)) return d;
    auto scaled = std::make_shared<Picture>(scaled_to(*d.picture, width, height));
    return Decoded{std::move(scaled), PngError::none, {}};
}

bool save_file(const std::filesystem::path& path, const Picture& picture) {
    std::vector<std::uint8_t> bytes = encode(picture);
    if (bytes.empty()) {
        log::write("png: cannot encode a picture of " + std::to_string(picture.width) + "x" +
                   std::to_string(picture.height) + " for " + path.string());
        return false;
    }
    // Written beside the target and renamed, so a reader never sees half a file.
    std::filesystem::path temporary = path;
    temporary += ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            std::error_code ec;
            std::filesystem::remove(temporary, ec);
            log::write("png: cannot write " + path.string());
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        std::filesystem::remove(temporary, ec);
        log::write("png: cannot write " + path.string());
        return false;
    }
    return true;
}

}  // namespace platform::png
