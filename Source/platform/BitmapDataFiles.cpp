#include "platform/BitmapData.h"

#include "platform/backend/Canvas.h"
#include "platform/backend/Pixels.h"

#include <SDL_image.h>
#include <libdeflate.h>

#include <memory>
#include <optional>

namespace brisq {
namespace {

using Bytes = std::span<const uint8_t>;
using Surface = backend::Handle<SDL_Surface, SDL_FreeSurface>;

constexpr uint64_t MAX_PIXELS = 4096 * 4096;

struct Size {
    uint64_t width = 0, height = 0;
};

uint64_t BigEndian(Bytes bytes, size_t offset, size_t count) {
    uint64_t value = 0;
    for (size_t i = offset; i < offset + count; ++i)
        value = value << 8 | (i < bytes.size() ? bytes[i] : 0);
    return value;
}

bool IsPng(Bytes bytes) {
    constexpr uint64_t SIGNATURE = 0x89504E470D0A1A0A, HEADER_CHUNK = 0x49484452;
    return BigEndian(bytes, 0, 8) == SIGNATURE && BigEndian(bytes, 12, 4) == HEADER_CHUNK;
}

Size JpegSize(Bytes bytes) {
    constexpr uint64_t START_OF_IMAGE = 0xFFD8;
    constexpr uint8_t MARKER = 0xFF, FIRST_FRAME = 0xC0, PROGRESSIVE_FRAME = 0xC2, HUFFMAN_TABLE = 0xC4,
                      FIRST_OTHER_TABLE = 0xDB;
    if (BigEndian(bytes, 0, 2) != START_OF_IMAGE)
        return {};
    for (size_t at = 2; at + 1 < bytes.size() && bytes[at] == MARKER;) {
        const uint8_t kind = bytes[at + 1];
        if (kind >= FIRST_FRAME && kind <= PROGRESSIVE_FRAME)
            return {BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2)};
        // Behind any other marker the decoder might find a different frame than this search would.
        if (kind != HUFFMAN_TABLE && kind < FIRST_OTHER_TABLE)
            break;
        at += kind == MARKER ? 1 : 2 + BigEndian(bytes, at + 2, 2);
    }
    return {};
}

/// Whether the chunks reach the one that ends a PNG. The general decoder does not tell a file that was cut short.
bool IsWholePng(Bytes bytes) {
    constexpr size_t SIGNATURE_SIZE = 8, CHUNK_FRAME = 12;
    constexpr uint64_t END = 0x49454E44;
    for (size_t at = SIGNATURE_SIZE; at + CHUNK_FRAME <= bytes.size();) {
        const uint64_t size = BigEndian(bytes, at, 4);
        if (size > bytes.size() - at - CHUNK_FRAME)
            return false;
        if (BigEndian(bytes, at + 4, 4) == END)
            return true;
        at += CHUNK_FRAME + size;
    }
    return false;
}

/// Whether the marker that ends a JPEG follows its scan. The decoder fills the rest of a picture that was cut short
/// with grey, and says nothing.
bool IsWholeJpeg(Bytes bytes) {
    constexpr uint8_t MARKER = 0xFF, START_OF_SCAN = 0xDA, END_OF_IMAGE = 0xD9;
    for (size_t at = 2; at + 3 < bytes.size() && bytes[at] == MARKER;) {
        if (bytes[at + 1] == START_OF_SCAN) {
            // In the scan a byte 0xFF is followed by 0 or by a restart marker, so the first end marker is the end.
            for (size_t end = at + 2; end + 1 < bytes.size(); ++end)
                if (bytes[end] == MARKER && bytes[end + 1] == END_OF_IMAGE)
                    return true;
            return false;
        }
        at += bytes[at + 1] == MARKER ? 1 : 2 + BigEndian(bytes, at + 2, 2);
    }
    return false;
}

/// Read from the header, because a few bytes can make the decoder ask for gigabytes.
bool HasSaneSize(Bytes bytes) {
    const auto [width, height] =
        IsPng(bytes) ? Size{BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4)} : JpegSize(bytes);
    return std::min(width, height) > 0 && std::max(width, height) <= BitmapData::MAX_SIDE &&
           width * height <= MAX_PIXELS;
}

/// A PNG of 8-bit RGBA rows, none of them filtered or interlaced, in one data chunk, as the packer writes them, is read
/// here in one pass and in the memory of the picture: several times as fast as the general decoder, which the atlases
/// at start-up feel. Empty for any other PNG.
std::vector<uint32_t> DecodeUnfilteredPng(Bytes bytes) {
    constexpr size_t SIGNATURE_SIZE = 8, CHUNK_FRAME = 12, HEADER_SIZE = 13;
    constexpr uint64_t DATA = 0x49444154, END = 0x49454E44;
    constexpr uint8_t DEPTH = 8, RGBA = 6, NOT_FILTERED = 0;
    const size_t width = BigEndian(bytes, 16, 4), height = BigEndian(bytes, 20, 4);
    if (BigEndian(bytes, 8, 4) != HEADER_SIZE || BigEndian(bytes, 24, 2) != (uint64_t(DEPTH) << 8 | RGBA) ||
        BigEndian(bytes, 26, 3) != 0)
        return {};

    std::optional<Bytes> compressed;
    for (size_t at = SIGNATURE_SIZE;;) {
        if (at + CHUNK_FRAME > bytes.size())
            return {};
        const uint64_t size = BigEndian(bytes, at, 4), type = BigEndian(bytes, at + 4, 4);
        if (size > bytes.size() - at - CHUNK_FRAME ||
            libdeflate_crc32(0, &bytes[at + 4], 4 + size) != BigEndian(bytes, at + 8 + size, 4))
            return {};
        if (type == DATA && compressed)
            return {};
        if (type == DATA)
            compressed = bytes.subspan(at + 8, size);
        if (type == END)
            break;
        at += CHUNK_FRAME + size;
    }
    if (!compressed)
        return {};

    // Each row starts with the number of its filter. The rows are inflated into the picture's own memory, which has
    // room for them and a pixel over, and each pixel is then written where it belongs, never behind what is still to
    // be read.
    const size_t rowBytes = 1 + 4 * width, rowsSize = rowBytes * height;
    std::vector<uint32_t> pixels(width * height + height / 4 + 1);
    auto* const rows = reinterpret_cast<uint8_t*>(pixels.data());
    const std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)> inflater(
        libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
    if (!inflater || libdeflate_zlib_decompress(inflater.get(), compressed->data(), compressed->size(), rows, rowsSize,
                                                nullptr) != LIBDEFLATE_SUCCESS)
        return {};
    for (size_t y = 0; y < height; ++y)
        if (rows[y * rowBytes] != NOT_FILTERED)
            return {};

    uint32_t* pixel = pixels.data();
    for (size_t y = 0; y < height; ++y) {
        for (const uint8_t* in = &rows[y * rowBytes + 1], *end = in + 4 * width; in != end; in += 4) {
            const uint32_t argb = uint32_t(in[3]) << 24 | uint32_t(in[0]) << 16 | uint32_t(in[1]) << 8 | in[2];
            *pixel++ = argb >= 0xFF000000 ? argb : argb <= 0x00FFFFFF ? 0 : backend::Premultiplied(argb);
        }
    }
    pixels.resize(width * height);
    return pixels;
}

} // namespace

std::shared_ptr<BitmapData> BitmapData::Decode(Bytes bytes) {
    if (!HasSaneSize(bytes) || !(IsPng(bytes) ? IsWholePng(bytes) : IsWholeJpeg(bytes)))
        return nullptr;
    if (IsPng(bytes))
        if (auto pixels = DecodeUnfilteredPng(bytes); !pixels.empty())
            return std::make_shared<BitmapData>(int(BigEndian(bytes, 16, 4)), int(BigEndian(bytes, 20, 4)),
                                                std::move(pixels));
    const backend::Handle<SDL_RWops, SDL_RWclose> stream(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    const Surface decoded(IsPng(bytes) ? IMG_LoadPNG_RW(stream.get()) : IMG_LoadJPG_RW(stream.get()));
    if (!decoded)
        return nullptr;

    auto picture = std::make_shared<BitmapData>(decoded->w, decoded->h);
    const auto pixels = picture->EditPixels();
    const Surface target(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), picture->Width(), picture->Height(), 32,
                                                            picture->Width() * 4, SDL_PIXELFORMAT_ARGB8888));
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(decoded.get(), nullptr, target.get(), nullptr) != 0)
        return nullptr;
    for (uint32_t *pixel = pixels.data(), *end = pixel + pixels.size(); pixel != end; ++pixel)
        if (*pixel < 0xFF000000)
            *pixel = *pixel <= 0x00FFFFFF ? 0 : backend::Premultiplied(*pixel);
    return picture;
}

bool BitmapData::SavePng(const std::string& path) const {
    BitmapData copy(*this);
    const backend::Canvas canvas(copy);
    return cairo_surface_write_to_png(cairo_get_target(canvas.Cairo()), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

} // namespace brisq
