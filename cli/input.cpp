#include "cli/input.h"

#include "engine/utf8.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace quillora::cli {

namespace {

constexpr std::size_t kBlock = 64 * 1024;

bool isHighSurrogate(unsigned char first, unsigned char second, bool bigEndian)
{
    const unsigned char high = bigEndian ? first : second;
    return high >= 0xD8 && high <= 0xDB;
}

} // namespace

bool LineReader::readBlock(std::string &into)
{
    const std::size_t old = into.size();
    into.resize(old + kBlock);
    while (true) {
        const ssize_t count = ::read(m_fd, into.data() + old, kBlock);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
            m_error = std::string("cannot read standard input: ") + std::strerror(errno);
            into.resize(old);
            return false;
        }
        into.resize(old + static_cast<std::size_t>(count));
        m_eof = count == 0;
        return true;
    }
}

void LineReader::decodeEncoding()
{
    // The byte-order marks, longest first: FF FE 00 00 is UTF-32, not UTF-16 and a NUL.
    struct Mark
    {
        std::string_view bytes;
        Encoding encoding;
    };
    static constexpr Mark kMarks[] = {
        {{"\xFF\xFE\0\0", 4}, Encoding::Utf32Le},
        {{"\0\0\xFE\xFF", 4}, Encoding::Utf32Be},
        {"\xFF\xFE", Encoding::Utf16Le},
        {"\xFE\xFF", Encoding::Utf16Be},
        {"\xEF\xBB\xBF", Encoding::Utf8},
    };
    m_encoding = Encoding::Utf8;
    for (const Mark &mark : kMarks) {
        if (std::string_view(m_raw).starts_with(mark.bytes)) {
            m_encoding = mark.encoding;
            m_raw.erase(0, mark.bytes.size());
            break;
        }
    }
}

void LineReader::convertRaw()
{
    if (m_encoding == Encoding::Utf8) {
        m_buffer += m_raw;
        m_raw.clear();
        return;
    }
    const bool utf32 = m_encoding == Encoding::Utf32Le || m_encoding == Encoding::Utf32Be;
    const bool bigEndian = m_encoding == Encoding::Utf16Be || m_encoding == Encoding::Utf32Be;
    std::size_t complete = m_raw.size();
    if (!m_eof) {
        complete -= complete % (utf32 ? 4 : 2);
        // A high surrogate waits for its partner, which the next block brings.
        if (!utf32 && complete >= 2
            && isHighSurrogate(static_cast<unsigned char>(m_raw[complete - 2]),
                static_cast<unsigned char>(m_raw[complete - 1]), bigEndian))
            complete -= 2;
    }
    const std::string_view units(m_raw.data(), complete);
    m_buffer += utf32 ? utf8::fromUtf32(units, bigEndian) : utf8::fromUtf16(units, bigEndian);
    m_raw.erase(0, complete);
}

bool LineReader::fill()
{
    // Drop the lines already handed out before reading more.
    if (m_start > 0) {
        m_buffer.erase(0, m_start);
        for (Search *search : {&m_lineFeed, &m_return}) {
            if (search->found >= m_start) {
                search->found -= m_start;
            } else {
                search->found = 0;
                search->foundIt = false;
            }
        }
        m_start = 0;
    }
    if (m_encoding == Encoding::Utf8)
        return readBlock(m_buffer);
    // Until the encoding is known, and for UTF-16 and UTF-32, bytes go through m_raw. Four
    // bytes tell every byte-order mark apart.
    do {
        if (!readBlock(m_raw))
            return false;
    } while (m_encoding == Encoding::Unknown && m_raw.size() < 4 && !m_eof);
    if (m_encoding == Encoding::Unknown)
        decodeEncoding();
    convertRaw();
    return true;
}

std::size_t LineReader::find(Search &search, std::size_t from) const
{
    if (search.foundIt && search.found >= from)
        return search.found;
    const std::size_t begin = (!search.foundIt && search.found > from) ? search.found : from;
    const void *hit = begin < m_buffer.size()
        ? std::memchr(m_buffer.data() + begin, search.c, m_buffer.size() - begin)
        : nullptr;
    search.foundIt = hit != nullptr;
    search.found = hit == nullptr
        ? m_buffer.size()
        : static_cast<std::size_t>(static_cast<const char *>(hit) - m_buffer.data());
    return search.found;
}

std::string LineReader::takeLine()
{
    // What follows the line moves to a buffer of its own; the line keeps the old one, cut to it.
    std::string rest = m_buffer.substr(m_start);
    for (Search *search : {&m_lineFeed, &m_return}) {
        if (search->found >= m_start) {
            search->found -= m_start;
        } else {
            search->found = 0;
            search->foundIt = false;
        }
    }
    std::string line = std::move(m_buffer);
    m_buffer = std::move(rest);
    m_start = 0;
    line.erase(0, m_lineStart);
    line.resize(m_lineSize);
    m_lineStart = 0;
    m_lineSize = 0;
    return line;
}

std::optional<std::string_view> LineReader::next()
{
    if (!m_error.empty())
        return std::nullopt;
    while (true) {
        const std::size_t lineFeed = find(m_lineFeed, m_start);
        const std::size_t carriageReturn = find(m_return, m_start);
        const std::size_t end = std::min(lineFeed, carriageReturn);
        // A CR that ends what is read so far may be the first half of a CR LF.
        const bool undecided = end + 1 == m_buffer.size() && end == carriageReturn && !m_eof;
        if (end < m_buffer.size() && !undecided) {
            const std::string_view line(m_buffer.data() + m_start, end - m_start);
            m_lineStart = m_start;
            m_lineSize = line.size();
            const bool crlf
                = end == carriageReturn && lineFeed < m_buffer.size() && lineFeed == end + 1;
            m_start = end + (crlf ? 2 : 1);
            ++m_lineNumber;
            return line;
        }
        if (m_eof) {
            if (m_start == m_buffer.size())
                return std::nullopt;
            const std::string_view line(m_buffer.data() + m_start, m_buffer.size() - m_start);
            m_lineStart = m_start;
            m_lineSize = line.size();
            m_start = m_buffer.size();
            ++m_lineNumber;
            return line;
        }
        if (m_buffer.size() - m_start > kMaxLineBytes) {
            m_error = "standard input line " + std::to_string(m_lineNumber + 1)
                + " is longer than 64 MiB";
            return std::nullopt;
        }
        if (!fill())
            return std::nullopt;
    }
}

} // namespace quillora::cli
