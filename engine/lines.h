#pragma once

// Lines of a text as every reader of this program splits them: a line ends with CR, LF or
// CR LF, the three mixed at will.

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string_view>

namespace quillora::lines {

/// The position of the first `c` at or after `from`, or text.size(): memchr, which reads many
/// bytes at a time.
inline std::size_t find(std::string_view text, char c, std::size_t from)
{
    if (from >= text.size())
        return text.size();
    const void *found = std::memchr(text.data() + from, c, text.size() - from);
    return found == nullptr
        ? text.size()
        : static_cast<std::size_t>(static_cast<const char *>(found) - text.data());
}

/// Where the line holding `from` ends: its first CR or LF at or after `from`, or text.size().
inline std::size_t endOfLine(std::string_view text, std::size_t from)
{
    const std::size_t lf = find(text, '\n', from);
    return find(text.substr(0, lf), '\r', from);
}

/// The number of line ends in `text`, a CR LF counting once.
std::size_t countLineEnds(std::string_view text);

/// At most one line more than countLineEnds(): the number of lines, when the text does not end
/// with a line end.
inline std::size_t count(std::string_view text)
{
    return countLineEnds(text) + 1;
}

/// Calls `handle(line)` for every line of `text` from `offset` on, without its line end; a
/// line end after the last line adds no empty line. Linear in the text's length: the next CR
/// and the next LF are each searched once, so a text of CR-only line ends is no slower.
template <typename Handle>
void forEach(std::string_view text, std::size_t offset, Handle handle)
{
    std::size_t nextLf = find(text, '\n', offset);
    std::size_t nextCr = find(text, '\r', offset);
    while (offset < text.size()) {
        if (nextLf < offset)
            nextLf = find(text, '\n', offset);
        if (nextCr < offset)
            nextCr = find(text, '\r', offset);
        const std::size_t end = std::min(nextLf, nextCr);
        handle(text.substr(offset, end - offset));
        if (end == text.size())
            break;
        // CR LF is one line end; a lone CR or LF is one too.
        offset = end + (end == nextCr && nextLf < text.size() && nextLf == end + 1 ? 2 : 1);
    }
}

} // namespace quillora::lines
