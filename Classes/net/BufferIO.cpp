/*
 * Builds outgoing frames behind a five-byte header and cuts incoming bytes into bodies, keeping an
 * unfinished frame in pending_ for the next feed.
 */
#include "net/BufferIO.h"

BufferIO::BufferIO() {
    addChar(kMarker);
    addInt(0);
    setPostion(0);
}

int BufferIO::flushBuffer() {
    // An int and a Byte after the header make 10 used bytes, so 5 is stored at index 1, behind the
    // marker.
    const int length = getDataUsed() - kHeaderSize;
    store(1, length, 4);
    return length;
}

bool FrameReader::feed(std::string_view bytes, const std::function<void(Buffer&)>& onBody) {
    pending_ += bytes;
    std::string_view rest = pending_;
    while (rest.size() >= BufferIO::kHeaderSize) {
        const int length = Buffer(rest.substr(1, 4)).readInt();
        if (length <= 0 || length > Buffer::kMaxBytes) return false;
        const size_t frameSize = BufferIO::kHeaderSize + length;
        if (rest.size() < frameSize) break;
        Buffer body(rest.substr(BufferIO::kHeaderSize, length));
        // rest is a view into pending_, so onBody must not call feed on this same reader.
        onBody(body);
        rest.remove_prefix(frameSize);
    }
    pending_.erase(0, pending_.size() - rest.size());
    return true;
}
