#include "engine/matchkey.h"

#include "engine/textcase.h"
#include "engine/utf8.h"

#include <utf8proc.h>

#include <array>

namespace quillora::text {

namespace {

bool isCombiningMark(char32_t cp)
{
    switch (utf8proc_category(static_cast<utf8proc_int32_t>(cp))) {
    case UTF8PROC_CATEGORY_MN:
    case UTF8PROC_CATEGORY_MC:
    case UTF8PROC_CATEGORY_ME:
        return true;
    default:
        return false;
    }
}

// Appends the canonical decomposition of `cp` to `out` without its combining marks. A code
// point outside Unicode (a stand-in for an invalid byte) is appended as it is.
template <typename Append>
void appendBaseLetters(char32_t cp, Append append)
{
    if (cp < 0x80 || utf8::isRawByte(cp) || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        append(cp);
        return;
    }
    // A canonical decomposition holds at most four code points (U+1F82 and the like take
    // three); room for more costs nothing.
    std::array<utf8proc_int32_t, 8> parts{};
    int boundClass = 0;
    const utf8proc_ssize_t count = utf8proc_decompose_char(static_cast<utf8proc_int32_t>(cp),
        parts.data(), static_cast<utf8proc_ssize_t>(parts.size()), UTF8PROC_DECOMPOSE, &boundClass);
    if (count < 0 || static_cast<std::size_t>(count) > parts.size()) {
        append(cp);
        return;
    }
    for (utf8proc_ssize_t i = 0; i < count; ++i) {
        const auto part = static_cast<char32_t>(parts[static_cast<std::size_t>(i)]);
        if (!isCombiningMark(part))
            append(part);
    }
}

} // namespace

bool isOkinaOrStandIn(char32_t cp)
{
    switch (cp) {
    case U'\u02BB': // ʻ the ʻokina
    case U'\'':
    case U'\u2018': // ‘
    case U'\u2019': // ’
    case U'`':
    case U'\u02BC': // ʼ
        return true;
    default:
        return false;
    }
}

std::string matchKey(std::string_view text)
{
    std::string_view rest = trimmed(text);
    std::string key;
    key.reserve(rest.size());
    bool spaceBefore = false;
    const auto append = [&](char32_t cp) {
        if (isWhiteSpace(cp)) {
            spaceBefore = true;
            return;
        }
        if (isOkinaOrStandIn(cp))
            return;
        if (spaceBefore && !key.empty())
            key += ' ';
        spaceBefore = false;
        if (cp < 0x80)
            key += static_cast<char>(cp >= U'A' && cp <= U'Z' ? cp + 0x20 : cp);
        else
            utf8::append(key, foldCase(cp));
    };
    while (!rest.empty()) {
        // Nearly every name is plain ASCII, which has nothing to decompose.
        const auto byte = static_cast<unsigned char>(rest.front());
        if (byte < 0x80) {
            append(byte);
            rest.remove_prefix(1);
            continue;
        }
        const utf8::Decoded d = utf8::decodeFirst(rest);
        appendBaseLetters(d.codePoint, append);
        rest.remove_prefix(d.size);
    }
    return key;
}

std::string withoutMarks(std::string_view text)
{
    std::string_view rest = trimmed(text);
    std::string out;
    out.reserve(rest.size());
    while (!rest.empty()) {
        const utf8::Decoded d = utf8::decodeFirst(rest);
        appendBaseLetters(d.codePoint, [&out](char32_t cp) { utf8::append(out, cp); });
        rest.remove_prefix(d.size);
    }
    return out;
}

} // namespace quillora::text
