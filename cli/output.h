#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quillora::cli {

/// A failed write: the output is gone (a full disk, a closed pipe), so the run stops at once.
class WriteError : public std::runtime_error
{
public:
    explicit WriteError(int error);
    int error() const { return m_error; }

private:
    int m_error;
};

/// Buffered output to a file descriptor, written with write(2) in large blocks. Every write
/// is checked: the first one that fails throws WriteError, so a run whose output cannot go
/// anywhere ends at once instead of at the end of its input. A piece larger than the buffer
/// goes out without being copied, so that output never takes memory of its own size.
class Output
{
public:
    static constexpr std::size_t kBlock = 64 * 1024;

    explicit Output(int fd);
    Output(const Output &) = delete;
    Output &operator=(const Output &) = delete;

    void write(std::string_view text);
    void put(char c);
    /// Writes what is buffered; throws WriteError when that fails.
    void flush();

    /// Room for `bytes` (at most kBlock) more bytes, written by the caller and then kept with
    /// commit(): a line built in place, without a call per piece.
    char *reserve(std::size_t bytes)
    {
        if (kBlock * 2 - m_size < bytes)
            flush();
        return m_buffer.get() + m_size;
    }
    void commit(std::size_t bytes)
    {
        m_size += bytes;
        if (m_size >= kBlock)
            flush();
    }

private:
    void writeAll(const char *data, std::size_t size);

    int m_fd;
    std::unique_ptr<char[]> m_buffer; // kBlock * 2 bytes
    std::size_t m_size = 0;
};

/// How every output writes a field, so that it stays one field of one line and a terminal shows
/// it as text: a backslash as \\, a tab as \t, a line feed as \n, a carriage return as \r, any
/// other control character (U+0000 to U+001F, U+007F, U+0080 to U+009F) and any byte that is
/// not part of well-formed UTF-8 as \xHH, one per byte (a C1 control, two bytes in UTF-8, as
/// \xC2\xHH). These are the escapes of the text format of PostgreSQL's COPY, which reads every
/// field back byte for byte. Everything else is written as it is.
void writeEscaped(Output &out, std::string_view field);

/// The field as writeEscaped() writes it.
std::string escaped(std::string_view field);
/// The same, appended to `out`.
void appendEscaped(std::string &out, std::string_view field);

/// The width of the field as writeEscaped() writes it, in code points.
std::size_t escapedWidth(std::string_view field);

/// The length of the longest start of `field` that writeEscaped() writes as it is.
std::size_t plainPrefixLength(std::string_view field);

} // namespace quillora::cli
