#include "desktop/script/Noise.h"

#include <array>
#include <limits>

#include "net/Buffer.h"
#include "net/messages/Handlers.h"

namespace desktop {
namespace {

// These carry a host or web address that the game then connects to: noise must not send it anywhere.
constexpr std::array kReachOutside{MessageId::Account, MessageId::NoticePictures};

constexpr size_t kHeader = 4;       // the message id
constexpr size_t kShortBody = 160;  // most messages are read well within this
constexpr size_t kBodyLimit = Buffer::kMaxBytes;

constexpr std::array<int32_t, 26> kTellingInts{
    0, 1, 2, 3, 5, 9, -1, -2, 100, 255, 256, 1000, 65535, 65536, 99999, 2147483647, -2147483647 - 1, 2147483646,
    // ids that the tables and the map know, so that handlers reach past their look-ups
    1001, 2019, 10001, 30001, 31001, 31011, 60001, 90034};

constexpr std::array<const char*, 12> kTellingTexts{"",
                                                    "0",
                                                    "1,2,3",
                                                    "-1,-1",
                                                    ",,,",
                                                    "|",
                                                    "world|hello",
                                                    "a|b|c|d",
                                                    "http://x/y.png",
                                                    "\xff\xfe\xfd",
                                                    "\xe5\x86\x9c\xe5\x9c\xba",
                                                    "99999999999999999999"};

}  // namespace

Noise::Noise(uint32_t seed) : random_(seed) {
    for (const auto& [id, handler] : messages::all()) {
        if (std::find(kReachOutside.begin(), kReachOutside.end(), id) == kReachOutside.end())
            ids_.push_back(static_cast<int32_t>(id));
    }
    cuts_.resize(ids_.size());
}

std::string Noise::next() {
    const size_t index = turn_++ % ids_.size();
    const int32_t id = ids_[index];
    std::string body;
    addInt(body, id);
    switch (below(3)) {
        case 0: {  // the id's body, one byte longer than last time
            Cut& cut = cuts_[index];
            if (cut.length >= cut.whole.size()) cut = {fields(below(4) == 0 ? kBodyLimit - kHeader : kShortBody), 0};
            body += cut.whole.substr(0, cut.length++);
            break;
        }
        case 1: body += fields(below(kShortBody)); break;
        default:
            for (size_t n = below(kBodyLimit - kHeader); n > 0; --n) body += static_cast<char>(below(256));
            break;
    }
    return body;
}

std::string Noise::fields(size_t bytes) {
    std::string body;
    while (body.size() < bytes) {
        switch (below(5)) {
            case 0: body += aText(); break;
            case 1: body += static_cast<char>(anInt()); break;  // a byte
            case 2: body += std::string{static_cast<char>(anInt()), static_cast<char>(anInt() >> 8)}; break;
            default: addInt(body, anInt()); break;
        }
    }
    return body.substr(0, bytes);
}

void Noise::addInt(std::string& body, int32_t value) const {
    for (int shift = 0; shift < 32; shift += 8) body += static_cast<char>(static_cast<uint32_t>(value) >> shift);
}

int32_t Noise::anInt() {
    if (below(3) == 0) return static_cast<int32_t>(random_());
    return kTellingInts[below(kTellingInts.size())];
}

std::string Noise::aText() {
    std::string text = kTellingTexts[below(kTellingTexts.size())];
    // Now and then the length does not fit what follows.
    const size_t told = below(4) == 0 ? below(std::numeric_limits<uint16_t>::max()) : text.size();
    return std::string{static_cast<char>(told), static_cast<char>(told >> 8)} + text;
}

}  // namespace desktop
