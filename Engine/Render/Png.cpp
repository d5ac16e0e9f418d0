/*
 * Reads and writes PNG files. readDesignSize() walks the chunks itself and stops at the pixels, so
 * that a size costs no decoding; loadPng() and savePng() leave the work to libpng's simplified
 * interface, with four bytes a pixel.
 */
#include "Render/Png.h"

#include <png.h>

#include <fstream>
#include <sstream>

#include "Services/Log.h"

namespace engine {
namespace {

using namespace std::string_view_literals;

constexpr auto kSignature = "\x89PNG\r\n\x1a\n"sv;
// The zero byte ends the keyword of a text chunk. The sv suffix keeps it, where a plain C string
// would stop short of it.
constexpr auto kDesignSizeKey = "design-size\0"sv;
constexpr std::uint32_t kLongestSide = 8192;  // pixels; a header that claims more is taken to be broken
constexpr std::uint32_t kLongestText = 256;
constexpr int kChecksumBytes = 4;

// After a short read the rest stays zero and the stream has failed, which ends the loop in
// readDesignSize().
std::string readBytes(std::istream& file, std::size_t count) {
    std::string bytes(count, '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(count));
    return bytes;
}

std::uint32_t readNumber(std::istream& file) {
    std::uint32_t number = 0;
    // PNG numbers are big-endian: the bytes 0, 0, 1, 44 give 1 * 256 + 44 = 300.
    for (const unsigned char byte : readBytes(file, 4)) number = number << 8 | byte;
    return number;
}

bool isSane(std::uint32_t width, std::uint32_t height) {
    return width > 0 && height > 0 && width <= kLongestSide && height <= kLongestSide;
}

std::optional<Size> parseSize(const std::string& text) {
    Size size;
    std::istringstream(text) >> size.width >> size.height;
    return size.width > 0 && size.height > 0 ? std::optional(size) : std::nullopt;
}

}  // namespace

std::optional<Size> readDesignSize(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (readBytes(file, kSignature.size()) != kSignature) return std::nullopt;
    std::optional<Size> size;
    while (file) {
        const std::uint32_t length = readNumber(file);
        const std::string type = readBytes(file, 4);
        // The pixels start here, so a text chunk that comes after them has no effect.
        if (type == "IDAT") return size;
        // A long chunk is left unread, so that a broken length cannot ask for a huge buffer. Of 13
        // bytes all are read and the 4 of the checksum skipped; of 1000 none is read and 1004 are
        // skipped.
        std::istringstream chunk(length <= kLongestText ? readBytes(file, length) : "");
        file.ignore(kChecksumBytes + static_cast<std::streamsize>(length - chunk.view().size()));
        if (type == "IHDR") {
            const std::uint32_t width = readNumber(chunk);
            const std::uint32_t height = readNumber(chunk);
            if (!isSane(width, height)) break;
            size = Size{static_cast<float>(width), static_cast<float>(height)};
        } else if (type == "tEXt" && chunk.view().starts_with(kDesignSizeKey)) {
            size = parseSize(chunk.str().substr(kDesignSizeKey.size()));
        }
    }
    // Reached when the file ends before its pixels or claims an impossible size.
    return std::nullopt;
}

Image loadPng(const std::filesystem::path& path) {
    png_image png{.version = PNG_IMAGE_VERSION};
    Image image;
    // Only the header has been read by now, so an absurd size is turned down before the pixels are
    // allocated.
    if (png_image_begin_read_from_file(&png, path.c_str()) && isSane(png.width, png.height)) {
        png.format = PNG_FORMAT_RGBA;
        image = Image(static_cast<int>(png.width), static_cast<int>(png.height));
        // A row stride of 0 means rows without gaps, from the top. What was decoded before an
        // error is thrown away.
        if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) image = {};
    }
    // Frees what libpng still holds if the size was turned down; after a finished read there is
    // nothing left to free.
    png_image_free(&png);
    return image;
}

bool savePng(const Image& image, const std::filesystem::path& path) {
    // The fast flag accepts a larger file for quicker compression.
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(image.width),
                  .height = static_cast<png_uint_32>(image.height),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
    if (png_image_write_to_file(&png, path.c_str(), 0, image.pixels.data(), 0, nullptr)) return true;
    logError("{}: cannot be written ({})", path.string(), png.message);
    return false;
}

}  // namespace engine
