#include "velmo/comms/wire/Codec.h"

#include <algorithm>
#include <bit>

namespace brisq::wire {

ByteView Reader::Take(size_t count) {
    m_ok = m_ok && count <= m_rest.size();
    if (!m_ok)
        return {};
    const ByteView taken = m_rest.first(count);
    m_rest = m_rest.subspan(count);
    return taken;
}

void Reader::Read(int32_t& value) {
    uint32_t word = 0;
    for (const uint8_t byte : Take(sizeof word))
        word = word << 8 | byte;
    if (m_ok)
        value = static_cast<int32_t>(word);
}

void Reader::Read(float& value) {
    auto bits = std::bit_cast<int32_t>(value);
    Read(bits);
    value = std::bit_cast<float>(bits);
}

void Reader::Read(bool& value) {
    int32_t word = value;
    Read(word);
    value = word == 1;
}

void Reader::Read(std::string& text) {
    const auto length = static_cast<size_t>(std::ranges::find(m_rest, 0) - m_rest.begin());
    const ByteView taken = Take(length + 1);
    if (m_ok)
        text.assign(taken.begin(), taken.end() - 1);
}

void Reader::Byte(bool& flag) {
    const ByteView taken = Take(1);
    if (m_ok)
        flag = taken[0] != 0;
}

void Reader::TextOr(std::optional<std::string>& text, std::string_view absent) {
    Read(text.emplace());
    if (*text == absent)
        text.reset();
}

void Reader::Rest(Bytes& bytes) {
    const ByteView taken = Take(m_rest.size());
    bytes.assign(taken.begin(), taken.end());
}

void Writer::Write(int32_t value) {
    for (const int shift : {24, 16, 8, 0})
        bytes.push_back(static_cast<uint8_t>(value >> shift));
}

void Writer::Write(float value) {
    Write(std::bit_cast<int32_t>(value));
}

void Writer::WriteText(std::string_view text) {
    bytes.insert(bytes.end(), text.begin(), std::ranges::find(text, '\0'));
    bytes.push_back(0);
}

std::optional<Head> ReadHead(ByteView body) {
    Reader reader(body);
    Head head;
    reader(head);
    return reader.Ok() ? std::optional(head) : std::nullopt;
}

} // namespace brisq::wire
