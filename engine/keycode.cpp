/*
 * Packs a phonetic key, a first character followed by digits, into one 32-bit number so keys can
 * be compared and hashed cheaply.
 */
#include "engine/keycode.h"

#include "engine/textcase.h"
#include "engine/utf8.h"

namespace quillora {

std::uint32_t keyCode(std::string_view key)
{
    constexpr std::size_t kDigits = 3;
    if (key.size() <= kDigits)
        return kEmptyKeyCode;
    const auto [first, size] = utf8::decodeFirst(key);
    // A code point takes 21 bits, each digit 0..6 three.
    std::uint32_t code = static_cast<std::uint32_t>(text::foldCase(first));
    // For "K130", 'k' (107) becomes 107·8+1=857, then 857·8+3=6859, then 6859·8+0=54872.
    for (const char digit : key.substr(size))
        code = (code << 3U) | static_cast<std::uint32_t>(digit - '0');
    return code;
}

} // namespace quillora
