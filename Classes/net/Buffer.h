#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

/// Little-endian fields, appended and read in order. An append that does not fit is refused whole, and what lies
/// past the end reads as 0. The game and the server share it, so it logs nothing itself.
class Buffer {
public:
    static constexpr int kCapacity = 2048;
    static constexpr int kMaxBytes = kCapacity - 1;

    Buffer() = default;
    /// A received body.
    explicit Buffer(std::string_view body);

    void addByte(int value) { addLittleEndian(value, 1); }
    void addChar(char value) { addByte(value); }
    void addShort(int value) { addLittleEndian(value, 2); }
    void addInt(int32_t value) { addLittleEndian(value, 4); }
    void addUTF(std::string_view text);

    int readByte() { return static_cast<int8_t>(readLittleEndian(1)); }
    int readShort() { return static_cast<int16_t>(readLittleEndian(2)); }
    int32_t readInt() { return static_cast<int32_t>(readLittleEndian(4)); }
    std::string readUTF();
    void skipInts(int count) { advance(4 * count); }

    /// Reads `count` entries, but only as far as the body reaches.
    template <class ReadEntry>
    void readEntries(int count, ReadEntry readEntry) {
        for (; count > 0 && bytesAvailable(); --count) readEntry();
    }

    const char* getBuffer() const { return data_.data(); }
    int getDataUsed() const { return used_; }
    std::string_view bytes() const { return {data_.data(), static_cast<size_t>(used_)}; }
    int room() const { return kMaxBytes - used_; }
    void setDataLen(int length) { dataLength_ = length; }
    int getDataLen() const { return dataLength_; }
    int getPostion() const { return position_; }
    bool bytesAvailable() const { return position_ < dataLength_; }
    void resetBuffer() { *this = Buffer(); }

    bool wasAppendRefused() const { return appendRefused_; }
    bool wasReadPastEnd() const { return position_ > used_; }

protected:
    void seek(int position) { position_ = position; }
    void store(int index, int32_t value, int width);

private:
    bool accepts(size_t width);
    void addLittleEndian(int32_t value, int width);
    uint32_t readLittleEndian(int width);
    void advance(int width);

    int position_ = 0;
    int used_ = 0;
    std::array<char, kCapacity> data_{};
    int dataLength_ = 0;
    bool appendRefused_ = false;
};
