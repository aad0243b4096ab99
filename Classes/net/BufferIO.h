#pragma once

#include <functional>
#include <string_view>

#include "net/Buffer.h"
#include "net/MessageId.h"

/// Fields narrower than the usual int.
struct Byte {
    int value;
};
struct Short {
    int value;
};

/// One outgoing frame: the marker, the body's length, the message id, the fields.
class BufferIO : public Buffer {
public:
    static constexpr char kMarker = 0x2F;
    static constexpr int kHeaderSize = 5;

    BufferIO();
    template <class... Fields>
    explicit BufferIO(MessageId id, const Fields&... fields) : BufferIO() {
        add(static_cast<int32_t>(id), fields...);
    }

    /// Appends ints, texts, `Byte`s and `Short`s, and leaves the frame ready to send.
    template <class... Fields>
    BufferIO& add(const Fields&... fields) {
        (addField(fields), ...);
        flushBuffer();
        return *this;
    }

    /// Writes the body's length into the header and returns it.
    int flushBuffer();
    void setPostion(int bodyOffset) { seek(kHeaderSize + bodyOffset); }
    std::string_view body() const { return bytes().substr(kHeaderSize); }
    MessageId id() const { return static_cast<MessageId>(Buffer(body()).readInt()); }

private:
    void addField(int32_t value) { addInt(value); }
    void addField(Byte field) { addByte(field.value); }
    void addField(Short field) { addShort(field.value); }
    void addField(std::string_view text) { addUTF(text); }
};

/// Cuts the byte stream of one connection into bodies. The marker byte is not checked.
class FrameReader {
public:
    /// False once a frame announces an impossible length: nothing after it can be trusted.
    bool feed(std::string_view bytes, const std::function<void(Buffer&)>& onBody);

private:
    std::string pending_;
};
