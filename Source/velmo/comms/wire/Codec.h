#pragma once

#include "velmo/comms/wire/MessageIds.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// A message is a struct with an `ID` and a `Fields(io)` that lists its fields in wire order. The same list serves
/// the Reader and the Writer. Numbers are big-endian, a text ends with a 0 byte, a bool is the int 1 or 0, and a
/// vector is a count followed by its rows.
namespace brisq::wire {

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

/// What every message starts with.
struct Head {
    static constexpr size_t SIZE = 8;
    int32_t id = 0;
    int32_t code = mSG_CODE;

    void Fields(auto& io) { io(id, code); }
};

/// The first read that fails spoils the reader: later reads change nothing, and Ok stays false.
class Reader {
public:
    explicit Reader(ByteView bytes) : m_rest(bytes) {}

    bool Ok() const { return m_ok; }
    ByteView Unread() const { return m_rest; }

    void operator()(auto&... fields) { (Read(fields), ...); }

    /// A bool in one byte.
    void Byte(bool& flag);
    /// A text for which `absent` stands for no value.
    void TextOr(std::optional<std::string>& text, std::string_view absent);
    /// Spoils the reader unless what has been read meets the condition.
    void Require(bool condition) { m_ok = m_ok && condition; }
    /// All that is left of the message.
    void Rest(Bytes& bytes);

    /// Count and Rows are for a list whose count does not stand right before its rows.
    template <class Row>
    int32_t Count(const std::vector<Row>&) {
        int32_t count = 0;
        Read(count);
        return count;
    }

    /// A count below 1 gives no rows. Memory grows with the rows present, never with the count.
    template <class Row>
    void Rows(std::vector<Row>& rows, int32_t count) {
        rows.clear();
        for (int32_t i = 0; i < count && m_ok; ++i)
            Read(rows.emplace_back());
    }

    /// A whole message, head included, unless the bytes end here. Its code word must be right.
    template <class Message>
    void Trailing(std::optional<Message>& message) {
        if (m_rest.empty())
            return message.reset();
        Head head;
        (*this)(head, message.emplace());
        m_ok = m_ok && head.code == mSG_CODE;
    }

private:
    /// Empty when fewer bytes are left.
    ByteView Take(size_t count);

    void Read(int32_t& value);
    void Read(float& value);
    void Read(bool& value);
    void Read(std::string& text);

    template <class Row>
    void Read(std::vector<Row>& rows) {
        Rows(rows, Count(rows));
    }

    template <class T, size_t N>
    void Read(std::array<T, N>& values) {
        for (T& value : values)
            Read(value);
    }

    void Read(auto& block) { block.Fields(*this); }

    ByteView m_rest;
    bool m_ok = true;
};

/// The Reader's counterpart.
class Writer {
public:
    Bytes bytes;

    void operator()(auto&... fields) { (Write(fields), ...); }

    void Byte(bool flag) { bytes.push_back(flag); }
    void TextOr(const std::optional<std::string>& text, std::string_view absent) { WriteText(text ? *text : absent); }
    void Require(bool /*condition*/) {}
    void Rest(const Bytes& rest) { bytes.insert(bytes.end(), rest.begin(), rest.end()); }

    template <class Row>
    int32_t Count(const std::vector<Row>& rows) {
        const auto count = static_cast<int32_t>(rows.size());
        Write(count);
        return count;
    }

    template <class Row>
    void Rows(std::vector<Row>& rows, int32_t /*count*/) {
        for (Row& row : rows)
            Write(row);
    }

    template <class Message>
    void Trailing(std::optional<Message>& message) {
        Head head{Message::ID};
        if (message)
            (*this)(head, *message);
    }

private:
    /// Stops at a 0 byte inside the text, which would otherwise shift every later field.
    void WriteText(std::string_view text);

    void Write(int32_t value);
    void Write(float value);
    void Write(bool value) { Write(int32_t{value}); }
    void Write(const std::string& text) { WriteText(text); }

    template <class Row>
    void Write(std::vector<Row>& rows) {
        Rows(rows, Count(rows));
    }

    template <class T, size_t N>
    void Write(std::array<T, N>& values) {
        for (T& value : values)
            Write(value);
    }

    template <class Block>
    requires requires(Block& block, Writer& writer) { block.Fields(writer); }
    void Write(Block& block) { block.Fields(*this); }
};

/// Nothing for a body too short to have a head.
std::optional<Head> ReadHead(ByteView body);

/// The body of a message: head and fields.
template <class Message>
Bytes Encode(Message message) {
    Writer writer;
    Head head{Message::ID};
    writer(head, message);
    return std::move(writer.bytes);
}

/// Nothing unless the body is such a message and holds all its fields. Further bytes are ignored, and the code word
/// is not compared.
template <class Message>
std::optional<Message> Decode(ByteView body) {
    Reader reader(body);
    Head head;
    Message message;
    reader(head, message);
    if (!reader.Ok() || head.id != Message::ID)
        return std::nullopt;
    return message;
}

/// A set of messages with distinct identifiers.
template <class... Messages>
struct Catalogue {
    /// Decodes the body as the message that its identifier names and passes that to `handler`. False when it is
    /// unknown or malformed.
    static bool Dispatch(ByteView body, auto&& handler) {
        const auto head = ReadHead(body);
        return head && ((head->id == Messages::ID && Handle<Messages>(body, handler)) || ...);
    }

private:
    template <class Message>
    static bool Handle(ByteView body, auto& handler) {
        const auto message = Decode<Message>(body);
        if (message)
            handler(*message);
        return message.has_value();
    }
};

} // namespace brisq::wire
