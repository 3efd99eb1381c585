/*
 * Output collects text in a string buffer and hands it to write(2) once the buffer reaches kBlock
 * bytes, so callers can write small pieces without a system call each. flush() loops until every
 * buffered byte has gone out, and turns the first failed write into a WriteError that carries
 * errno. appendEscaped() copies a field into a string, giving a backslash, tab, line feed or
 * carriage return a two-character escape.
 */
#include "cli/output.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace quillora::cli {

WriteError::WriteError(int error)
    : std::runtime_error(std::strerror(error))
    , m_error(error)
{ }

Output::Output(int fd)
    : m_fd(fd)
{
    // Flushing starts at kBlock bytes, so a piece shorter than kBlock added to a buffer below
    // kBlock fits in this reservation without growing it.
    m_buffer.reserve(2 * kBlock);
}

void Output::write(std::string_view text)
{
    m_buffer += text;
    flushIfFull();
}

void Output::put(char c)
{
    m_buffer.push_back(c);
    flushIfFull();
}

void Output::flushIfFull()
{
    if (m_buffer.size() >= kBlock)
        flush();
}

void Output::flush()
{
    std::size_t written = 0;
    while (written < m_buffer.size()) {
        const ssize_t count = ::write(m_fd, m_buffer.data() + written, m_buffer.size() - written);
        if (count < 0) {
            if (errno == EINTR)
                continue;
            // errno is read here, before any other call can change it.
            const int error = errno;
            // The buffer is dropped so that a later flush does not send again bytes that may
            // already be partly written.
            m_buffer.clear();
            throw WriteError(error);
        }
        // A short write is not an error: the loop goes on from the first byte not yet written.
        written += static_cast<std::size_t>(count);
    }
    m_buffer.clear();
}

void appendEscaped(std::string &out, std::string_view field)
{
    // Runs of bytes that need no escape are appended in one piece, from start up to the escaped
    // byte. For "a\tb": "a" is appended, then "\t" as two characters, start becomes 2, and "b" is
    // appended after the loop.
    std::size_t start = 0;
    for (std::size_t i = 0; i < field.size(); ++i) {
        char escape = 0;
        // clang-format off
        switch (field[i]) {
        case '\\': escape = '\\'; break;
        case '\t': escape = 't'; break;
        case '\n': escape = 'n'; break;
        case '\r': escape = 'r'; break;
        // An ordinary byte only extends the current run.
        default: continue;
        }
        // clang-format on
        out.append(field.substr(start, i - start));
        out.push_back('\\');
        out.push_back(escape);
        start = i + 1;
    }
    out.append(field.substr(start));
}

} // namespace quillora::cli
