#include "velmo/comms/wire/Framing.h"

namespace brisq::wire {

namespace {

/// A header is read only once the first word of its body has come as well.
constexpr size_t MIN_BYTES_FOR_HEADER = 12;

} // namespace

uint16_t Checksum(ByteView body) {
    constexpr uint32_t START = 0x5A17, MULTIPLIER = 31, ADDEND = 7, FACTOR = 109;
    uint32_t sum = START;
    uint32_t position = 0;
    for (const uint8_t byte : body) {
        // Bytes count as signed here because the server computes it that way.
        const auto value = static_cast<uint32_t>(int32_t{static_cast<int8_t>(byte)});
        sum = (sum * MULTIPLIER) ^ ((value + ++position + ADDEND) * FACTOR);
    }
    return static_cast<uint16_t>(sum);
}

Bytes Frame(ByteView body) {
    const int32_t length = static_cast<int32_t>(body.size()) + FRAME_HEADER_SIZE;
    const int32_t checksum = Checksum(body);
    Writer writer;
    writer(length, checksum);
    writer.bytes.insert(writer.bytes.end(), body.begin(), body.end());
    return std::move(writer.bytes);
}

FrameParser::Result FrameParser::Feed(ByteView bytes) {
    m_pending.insert(m_pending.end(), bytes.begin(), bytes.end());
    Result result;
    ByteView rest = m_pending;
    while (rest.size() >= MIN_BYTES_FOR_HEADER) {
        int32_t length = 0;
        int32_t checksum = 0;
        Reader header(rest);
        header(length, checksum);
        result.damaged = length < FRAME_HEADER_SIZE || length > MAX_FRAME_SIZE;
        if (result.damaged || rest.size() < static_cast<size_t>(length))
            break;
        const ByteView body = header.Unread().first(length - FRAME_HEADER_SIZE);
        result.damaged = checksum != Checksum(body);
        if (result.damaged)
            break;
        result.bodies.emplace_back(body.begin(), body.end());
        rest = rest.subspan(length);
    }
    m_pending.erase(m_pending.begin(), m_pending.end() - (result.damaged ? 0 : std::ssize(rest)));
    return result;
}

} // namespace brisq::wire
