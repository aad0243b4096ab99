/*
 * Converts between UTF-8 and code points; decode puts U+FFFD for a malformed sequence and carries
 * on.
 */
#include "engine/core/Utf8.h"

#include <bit>
#include <cstdint>

namespace engine::utf8 {

std::u32string decode(std::string_view text) {
    constexpr char32_t kReplacement = 0xFFFD;
    // Indexed by sequence length, to refuse overlong forms: C0 80 yields 0, below the 0x80 that
    // two bytes require.
    constexpr char32_t kLowestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    std::u32string letters;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<uint8_t>(text[i++]);
        // The leading one bits give the length: none for ASCII, one for a stray tail byte, three
        // for E2.
        const int length = std::countl_one(lead);
        if (length < 2 || length > 4) {
            letters += length == 0 ? lead : kReplacement;
            continue;
        }
        char32_t letter = lead & (0x7F >> length);
        int read = 1;
        // A byte that is no tail is left unread, so E2 41 gives U+FFFD and then "A".
        for (; read < length && i < text.size() && (text[i] & 0xC0) == 0x80; ++read) {
            letter = letter << 6 | (text[i++] & 0x3F);
        }
        const bool valid = read == length && letter >= kLowestOfLength[length] && letter <= 0x10FFFF;
        letters += valid ? letter : kReplacement;
    }
    return letters;
}

std::string encode(std::u32string_view letters) {
    constexpr uint8_t kLeadOfTailLength[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (const char32_t letter : letters) {
        // U+20AC passes two of the tests, so it gets two tail bytes: E2 82 AC.
        const int tail = (letter >= 0x80) + (letter >= 0x800) + (letter >= 0x10000);
        text += static_cast<char>(kLeadOfTailLength[tail] | letter >> (6 * tail));
        for (int i = tail - 1; i >= 0; --i) text += static_cast<char>(0x80 | (letter >> (6 * i) & 0x3F));
    }
    return text;
}

}  // namespace engine::utf8
