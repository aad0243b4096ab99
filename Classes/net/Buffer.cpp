/*
 * Packs and unpacks little-endian fields in a fixed array, with used_ as the write end and
 * position_ as the read cursor. Reads move the cursor even past the end, so that wasReadPastEnd
 * can tell.
 */
#include "net/Buffer.h"

#include <algorithm>

Buffer::Buffer(std::string_view body) { used_ = dataLength_ = static_cast<int>(body.copy(data_.data(), kMaxBytes)); }

void Buffer::addUTF(std::string_view text) {
    if (!accepts(2 + text.size())) return;
    addShort(static_cast<int>(text.size()));
    used_ += static_cast<int>(text.copy(data_.data() + used_, text.size()));
}

std::string Buffer::readUTF() {
    const int length = std::max(readShort(), 0);
    // The cursor may already be past used_, where substr would throw. With 10 bytes used, the
    // cursor at 8 and a length of 5, two bytes come back and the cursor stops at 13.
    const int start = std::min(position_, used_);
    advance(length);
    return std::string(bytes().substr(start, length));
}

void Buffer::store(int index, int32_t value, int width) {
    for (int i = 0; i < width; ++i) data_[index + i] = static_cast<char>(static_cast<uint32_t>(value) >> (8 * i));
}

bool Buffer::accepts(size_t width) {
    const bool fits = width <= static_cast<size_t>(room());
    appendRefused_ |= !fits;
    return fits;
}

void Buffer::addLittleEndian(int32_t value, int width) {
    if (!accepts(width)) return;
    store(used_, value, width);
    used_ += width;
}

uint32_t Buffer::readLittleEndian(int width) {
    uint32_t value = 0;
    for (int i = 0; i < width && position_ + i < used_; ++i) {
        value |= uint32_t{static_cast<uint8_t>(data_[position_ + i])} << (8 * i);
    }
    advance(width);
    return value;
}

// kCapacity is one more than used_ can reach, so a clamped cursor still counts as past the end.
void Buffer::advance(int width) { position_ = std::min(position_ + width, kCapacity); }
