#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quillora::cli {

/// Reads the lines of a file descriptor (standard input) in large blocks with read(2), as a
/// name list is read: a line ends with CR, LF or CR LF, and is otherwise exactly as written; a
/// last line without a line end counts too. A UTF-8 byte-order mark at the start is not part of
/// the first line, and input that starts with a UTF-16 or UTF-32 byte-order mark is read in that
/// encoding (see parseNameList()).
class LineReader
{
public:
    /// The longest line read; a longer one is an error, so that endless input without line
    /// ends (such as /dev/zero) cannot take all memory.
    static constexpr std::size_t kMaxLineBytes = 64 * 1024 * 1024;

    explicit LineReader(int fd)
        : m_fd(fd)
    { }

    /// The next line, or nothing at the end of the input or after an error (see error()).
    /// The view lives until the next call.
    std::optional<std::string_view> next();

    /// The line next() returned last, given over as a string of its own, so that a caller can
    /// keep a line of many megabytes without a copy; the view next() returned is no longer
    /// valid, and the reader keeps only what follows the line.
    std::string takeLine();

    /// Why reading stopped early, or empty.
    const std::string &error() const { return m_error; }
    std::size_t lineNumber() const { return m_lineNumber; }

private:
    enum class Encoding { Unknown, Utf8, Utf16Le, Utf16Be, Utf32Le, Utf32Be };

    /// Reads another block, in UTF-8, onto the end of m_buffer; false on a read error.
    bool fill();
    bool readBlock(std::string &into);
    void decodeEncoding();
    /// Appends the complete units of m_raw, in UTF-8, to m_buffer; all of it at the end.
    void convertRaw();

    /// The position of the first `c` at or after `from` in m_buffer, or m_buffer.size(); each
    /// byte is searched once, however the lines fall.
    struct Search
    {
        char c;
        std::size_t found = 0; // a position of `c`, or the end searched to
        bool foundIt = false;
    };
    std::size_t find(Search &search, std::size_t from) const;

    int m_fd;
    std::string m_buffer;        // UTF-8
    std::string m_raw;           // bytes read and not yet converted to UTF-8
    std::size_t m_start = 0;     // where the next line starts in m_buffer
    std::size_t m_lineStart = 0; // where the line returned last starts
    std::size_t m_lineSize = 0;
    Search m_lineFeed{'\n'};
    Search m_return{'\r'};
    Encoding m_encoding = Encoding::Unknown;
    bool m_eof = false;
    std::size_t m_lineNumber = 0;
    std::string m_error;
};

} // namespace quillora::cli
