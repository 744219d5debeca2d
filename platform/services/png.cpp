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

std::vector<std::uint8_t> encode(const Picture& picture) {
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.rgba.size() !=
            static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height) * 4)
        return {};
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.width);
    image.height = static_cast<png_uint_32>(picture.height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, picture.rgba.data(), 0, nullptr))
        return {};
    std::vector<std::uint8_t> out(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, picture.rgba.data(), 0, nullptr))
        return {};
    out.resize(size);
    return out;
}

Decoded load_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return failure(PngError::io_error, "cannot read " + path.string());
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                    std::istreambuf_iterator<char>()};
    if (in.bad()) return failure(PngError::io_error, "cannot read " + path.string());
    return decode(bytes, path.string());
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
