#include "velmo/comms/wire/Framing.h"

#include "support/Hex.h"

#include <gmock/gmock.h>

namespace brisq::wire {
namespace {

using test::Hex;
using testing::ElementsAre;
using testing::IsEmpty;

const Bytes CLOSE = Hex("000000FE 42525351");
const Bytes CLOSE_FRAME = Hex("00000010 000046B7 000000FE 42525351");

Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(Framing, AFrameIsItsLengthTheChecksumAndTheBody) {
    EXPECT_EQ(Checksum({}), 0x5A17);
    EXPECT_EQ(Checksum(Hex("41 80")), 0xCEF1);
    EXPECT_EQ(Frame(CLOSE), CLOSE_FRAME);
}

TEST(Framing, BodiesComeOutWholeWhereverTheStreamIsSplit) {
    const Bytes chat = Hex("00000004 42525351 00000000 'ann' 'caf\u00e9' 'ff0000'");
    const Bytes stream = CLOSE_FRAME + Frame(chat) + CLOSE_FRAME;
    for (size_t cut = 0; cut <= stream.size(); ++cut) {
        FrameParser parser;
        auto bodies = parser.Feed(ByteView(stream).first(cut)).bodies;
        for (const Bytes& body : parser.Feed(ByteView(stream).subspan(cut)).bodies)
            bodies.push_back(body);
        EXPECT_THAT(bodies, ElementsAre(CLOSE, chat, CLOSE)) << "cut at " << cut;
    }

    FrameParser parser;
    std::vector<Bytes> bodies;
    for (const uint8_t& byte : stream)
        for (const Bytes& body : parser.Feed(ByteView(&byte, 1)).bodies)
            bodies.push_back(body);
    EXPECT_THAT(bodies, ElementsAre(CLOSE, chat, CLOSE)) << "a byte at a time";
}

TEST(Framing, AHeaderWaitsForTheTwelfthByte) {
    FrameParser parser;
    EXPECT_THAT(parser.Feed(Hex("0000000A 0000CEF1 4180")).bodies, IsEmpty());
    EXPECT_THAT(parser.Feed(CLOSE_FRAME).bodies, ElementsAre(Hex("4180"), CLOSE));
}

TEST(Framing, ABusyStreamNeverStalls) {
    constexpr size_t FRAMES = 20'000;
    Bytes stream;
    for (size_t i = 0; i < FRAMES; ++i)
        stream = std::move(stream) + CLOSE_FRAME;

    // No read but the last ends on a frame's end, and the first is larger than any frame may be.
    FrameParser parser;
    size_t received = 0;
    for (size_t at = 0, size = 100'001; at < stream.size(); at += size, size = 1600)
        received += parser.Feed(ByteView(stream).subspan(at, std::min(size, stream.size() - at))).bodies.size();
    EXPECT_EQ(received, FRAMES);

    const Bytes largest(MAX_FRAME_SIZE - FRAME_HEADER_SIZE, 0x80);
    EXPECT_THAT(parser.Feed(Frame(largest)).bodies, ElementsAre(largest));
}

TEST(Framing, DamageDropsTheRestOfTheReadAndTheNextReadStartsAfresh) {
    const std::pair<const char*, const char*> cases[] = {
        {"a changed body", "00000010 000046B7 000000FF 42525351"},
        {"upper checksum bits", "00000010 000146B7 000000FE 42525351"},
        {"shorter than its header", "00000007 00005A17"},
        {"a negative length", "80000000 00005A17"},
        {"one byte too long", "00010001 00005A17"},
    };
    for (const auto& [what, damage] : cases) {
        SCOPED_TRACE(what);
        FrameParser parser;
        const auto result = parser.Feed(CLOSE_FRAME + Hex(damage) + CLOSE_FRAME);
        EXPECT_TRUE(result.damaged);
        EXPECT_THAT(result.bodies, ElementsAre(CLOSE));
        EXPECT_THAT(parser.Feed(CLOSE_FRAME).bodies, ElementsAre(CLOSE));
    }
}

} // namespace
} // namespace brisq::wire
