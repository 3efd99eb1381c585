#include "engine/keycode.h"

#include "engine/stringutils.h"
#include "engine/textcase.h"
#include "engine/utf8.h"

#include <array>

namespace quillora {

std::uint32_t keyCode(std::string_view key)
{
    constexpr std::size_t kDigits = 3;
    if (key.size() <= kDigits)
        return kEmptyKeyCode;
    const auto [first, size] = utf8::decodeFirst(key);
    // A code point takes 21 bits, each digit 0..6 three.
    std::uint32_t code = static_cast<std::uint32_t>(text::foldCase(first));
    for (const char digit : key.substr(size))
        code = (code << 3U) | static_cast<std::uint32_t>(digit - '0');
    return code;
}

namespace {

// The digit of each ASCII character (see StringUtils::Soundex), and 0 for all but A-Z.
constexpr std::array<std::uint8_t, 128> kDigits = [] {
    std::array<std::uint8_t, 128> digits{};
    constexpr std::string_view kLetters = "01230120022455012623010202"; // A..Z
    for (std::size_t i = 0; i < kLetters.size(); ++i) {
        const auto digit = static_cast<std::uint8_t>(kLetters[i] - '0');
        digits['A' + i] = digit;
        digits['a' + i] = digit;
    }
    return digits;
}();

bool isAsciiBlank(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

char asciiLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool startsWithPrefix(std::string_view name, std::string_view prefix)
{
    if (name.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (asciiLower(name[i]) != prefix[i])
            return false;
    }
    return true;
}

bool isHOrW(char c)
{
    return c == 'H' || c == 'h' || c == 'W' || c == 'w';
}

} // namespace

std::uint32_t keyCodeOfName(std::string_view name)
{
    // Soundex's steps, on bytes: trim, strip one prefix, code the first letter and up to three
    // digits. A byte that is not plain ASCII on the way leaves the work to Soundex, whose
    // trimming knows every blank; one after the third digit is never read.
    const auto slowly = [&] { return keyCode(StringUtils::Soundex(name, true)); };
    std::string_view rest = name;
    while (!rest.empty() && isAsciiBlank(rest.front()))
        rest.remove_prefix(1);
    while (!rest.empty() && isAsciiBlank(rest.back()))
        rest.remove_suffix(1);
    static constexpr std::array<std::string_view, 3> kPrefixes{"la ", "de ", "van "};
    const char first = rest.empty() ? '\0' : asciiLower(rest[0]);
    for (const std::string_view prefix : kPrefixes) {
        if (first == prefix[0] && startsWithPrefix(rest, prefix)) {
            rest.remove_prefix(prefix.size());
            break;
        }
    }
    if (rest.empty())
        return kEmptyKeyCode;
    if (static_cast<unsigned char>(rest[0]) >= 0x80U)
        return slowly();
    std::uint32_t code = static_cast<unsigned char>(asciiLower(rest[0]));
    int previousDigit = 0;
    char previous = rest[0];
    int lastAppended = -1;
    int digitsAppended = 0;
    for (std::size_t i = 1; i < rest.size() && digitsAppended < 3; ++i) {
        const char c = rest[i];
        if (static_cast<unsigned char>(c) >= 0x80U)
            return slowly();
        const int digit = kDigits[static_cast<unsigned char>(c)];
        const bool acrossHOrW = previousDigit == 0 && isHOrW(previous) && digit == lastAppended;
        if (digit != 0 && digit != previousDigit && !acrossHOrW) {
            code = (code << 3U) | static_cast<std::uint32_t>(digit);
            lastAppended = digit;
            ++digitsAppended;
        }
        previousDigit = digit;
        previous = c;
    }
    for (; digitsAppended < 3; ++digitsAppended)
        code <<= 3U;
    return code;
}

} // namespace quillora
