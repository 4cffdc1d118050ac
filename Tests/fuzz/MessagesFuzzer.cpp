// The frame parser and the decoders of both directions.

#include "Require.h"
#include "velmo/comms/wire/Framing.h"
#include "velmo/comms/wire/Requests.h"
#include "velmo/comms/wire/ServerMessages.h"

#include <algorithm>

namespace brisq::wire {
namespace {

void DecodeBothWays(ByteView body) {
    const auto writeBack = []<class Message>(const Message& message) {
        const Bytes written = Encode(message);
        const auto again = Decode<Message>(written);
        Require(again && Encode(*again) == written, "a message survives being passed on");
    };
    ServerMessages::Dispatch(body, writeBack);
    Requests::Dispatch(body, writeBack);
}

/// Up to the first damage, after which the result depends on the pieces.
std::vector<Bytes> Parse(ByteView stream, size_t pieceSize) {
    FrameParser parser;
    std::vector<Bytes> bodies;
    while (!stream.empty()) {
        const ByteView piece = stream.first(std::min(pieceSize, stream.size()));
        stream = stream.subspan(piece.size());
        const auto result = parser.Feed(piece);
        bodies.insert(bodies.end(), result.bodies.begin(), result.bodies.end());
        if (result.damaged)
            break;
    }
    return bodies;
}

/// No mutation finds a checksum, so the input serves both as the body of a sound frame and as the bytes after it.
void Run(ByteView input) {
    if (input.size() < Head::SIZE || input.size() > MAX_FRAME_SIZE - FRAME_HEADER_SIZE)
        return DecodeBothWays(input);

    Bytes stream = Frame(input);
    stream.insert(stream.end(), input.begin(), input.end());
    const auto bodies = Parse(stream, stream.size());
    Require(!bodies.empty() && std::ranges::equal(bodies.front(), input), "a sound frame gives its body");
    Require(Parse(stream, 1 + input.back()) == bodies, "the way that a stream is split does not matter");
    for (const Bytes& body : bodies)
        DecodeBothWays(body);
}

} // namespace
} // namespace brisq::wire

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    brisq::wire::Run({data, size});
    return 0;
}
