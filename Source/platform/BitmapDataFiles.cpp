#include "platform/BitmapData.h"

#include "platform/backend/Canvas.h"
#include "platform/backend/Pixels.h"

#include <SDL_image.h>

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

/// Read from the header, because a few bytes can make the decoder ask for gigabytes.
bool HasSaneSize(Bytes bytes) {
    const auto [width, height] =
        IsPng(bytes) ? Size{BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4)} : JpegSize(bytes);
    return std::min(width, height) > 0 && std::max(width, height) <= BitmapData::MAX_SIDE &&
           width * height <= MAX_PIXELS;
}

} // namespace

std::shared_ptr<BitmapData> BitmapData::Decode(Bytes bytes) {
    if (!HasSaneSize(bytes))
        return nullptr;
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
