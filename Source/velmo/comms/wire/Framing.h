#pragma once

#include "velmo/comms/wire/Codec.h"

/// On the stream each body follows the length of its whole frame and its checksum, as two ints.
namespace brisq::wire {

constexpr int32_t FRAME_HEADER_SIZE = 8;
constexpr int32_t MAX_FRAME_SIZE = 65536;

uint16_t Checksum(ByteView body);
Bytes Frame(ByteView body);

/// Cuts a stream into bodies, however it was split on the way.
class FrameParser {
public:
    struct Result {
        std::vector<Bytes> bodies;
        /// A frame had a wrong checksum or an impossible length. It is dropped with all the bytes after it, and the
        /// next bytes fed are taken as the start of a frame.
        bool damaged = false;
    };

    Result Feed(ByteView bytes);
    /// For a new connection.
    void Reset() { m_pending.clear(); }

private:
    Bytes m_pending; ///< The start of a frame that has not fully arrived.
};

} // namespace brisq::wire
