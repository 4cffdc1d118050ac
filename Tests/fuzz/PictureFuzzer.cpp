// The picture decoder, with what a web server might send as a player's picture. The first byte chooses how the rest
// is taken: as a whole file, or as the fields and rows of a PNG that is wrapped here with right check sums and a
// valid compressed stream, so that the checks behind them (sizes, row filters, the pixels) are reached too.

#include "Require.h"
#include "platform/BitmapData.h"

#include <libdeflate.h>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

void PutBigEndian(Bytes& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(uint8_t(value >> shift));
}

void PutChunk(Bytes& out, const char* type, std::span<const uint8_t> body) {
    PutBigEndian(out, uint32_t(body.size()));
    const size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), body.begin(), body.end());
    PutBigEndian(out, libdeflate_crc32(0, &out[typeAt], 4 + body.size()));
}

Bytes Compressed(std::span<const uint8_t> rows) {
    const std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)> compressor(
        libdeflate_alloc_compressor(1), libdeflate_free_compressor);
    Bytes out(libdeflate_zlib_compress_bound(compressor.get(), rows.size()));
    out.resize(libdeflate_zlib_compress(compressor.get(), rows.data(), rows.size(), out.data(), out.size()));
    return out;
}

/// fields: width (1 byte), height (1 byte), bit depth, colour type, interlace; the rest are the rows.
Bytes WrappedPng(std::span<const uint8_t> fields) {
    if (fields.size() < 5)
        return {};
    Bytes file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    PutBigEndian(header, fields[0]);
    PutBigEndian(header, fields[1]);
    header.insert(header.end(), {fields[2], fields[3], 0, 0, uint8_t(fields[4] & 1)});
    PutChunk(file, "IHDR", header);
    PutChunk(file, "IDAT", Compressed(fields.subspan(5)));
    PutChunk(file, "IEND", {});
    return file;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const std::span<const uint8_t> rest(data + 1, size - 1);
    const Bytes file = data[0] & 1 ? WrappedPng(rest) : Bytes(rest.begin(), rest.end());

    if (const auto picture = brisq::BitmapData::Decode(file)) {
        Require(picture->Width() > 0 && picture->Height() > 0, "a decoded picture has pixels");
        Require(picture->Width() <= brisq::BitmapData::MAX_SIDE && picture->Height() <= brisq::BitmapData::MAX_SIDE,
                "a decoded picture is no larger than a picture may be");
        // Every pixel is premultiplied: no channel above its alpha.
        for (const uint32_t pixel : picture->Pixels()) {
            const uint32_t alpha = pixel >> 24;
            Require(((pixel >> 16) & 0xFF) <= alpha && ((pixel >> 8) & 0xFF) <= alpha && (pixel & 0xFF) <= alpha,
                    "a decoded pixel is premultiplied");
        }
    }
    return 0;
}
