/*
 * Splits a descriptor's bytes into lines for next(), which hands each out as a view into one
 * growing buffer. m_start marks where the next line begins, and m_scanned marks how far past it a
 * line feed has already been looked for. When no line feed is found, fill() drops the lines
 * already handed out and appends one more 64 KiB block. The erase and resize in fill() can move
 * the buffer, so a view from next() stays valid only until the next call.
 */
#include "cli/input.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace quillora::cli {

namespace {
constexpr std::size_t kBlock = 64 * 1024;
} // namespace

bool LineReader::fill()
{
    // Drop the lines already handed out before reading more.
    if (m_start > 0) {
        m_buffer.erase(0, m_start);
        m_start = 0;
    }
    // The string is grown first so that read(2) writes straight into it, then cut back to the
    // count actually read.
    const std::size_t old = m_buffer.size();
    m_buffer.resize(old + kBlock);
    while (true) {
        const ssize_t count = ::read(m_fd, m_buffer.data() + old, kBlock);
        // A read broken by a signal is retried, and it reads no data.
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
            m_error = std::string("cannot read standard input: ") + std::strerror(errno);
            // The buffer is put back to the bytes already held, so a failed read leaves no unread
            // space in it.
            m_buffer.resize(old);
            return false;
        }
        m_buffer.resize(old + static_cast<std::size_t>(count));
        // A read of 0 bytes marks the end; next() stops calling fill() once m_eof is set.
        m_eof = count == 0;
        return true;
    }
}

std::optional<std::string_view> LineReader::next()
{
    if (!m_error.empty())
        return std::nullopt;
    while (true) {
        // The search resumes where the last one stopped, so a long line is scanned once, not from
        // its start after every block: after 64 KiB with no line feed, the next search starts 64
        // KiB in.
        const std::size_t end = m_buffer.find('\n', m_start + m_scanned);
        // At the end, bytes left without a line feed form a last line; m_start < size keeps an
        // input that ends in LF from giving an extra empty line.
        if (end != std::string::npos || (m_eof && m_start < m_buffer.size())) {
            const std::size_t lineEnd = end == std::string::npos ? m_buffer.size() : end;
            std::string_view line(m_buffer.data() + m_start, lineEnd - m_start);
            // Only LF splits lines here; a CR just before it is dropped, so CR LF and LF lines
            // read alike.
            if (!line.empty() && line.back() == '\r')
                line.remove_suffix(1);
            m_start = end == std::string::npos ? m_buffer.size() : end + 1;
            m_scanned = 0;
            ++m_lineNumber;
            return line;
        }
        if (m_eof)
            return std::nullopt;
        m_scanned = m_buffer.size() - m_start;
        // m_scanned is the length of the unfinished line so far, so the limit is checked before
        // each further block is read.
        if (m_scanned > kMaxLineBytes) {
            m_error = "standard input line " + std::to_string(m_lineNumber + 1)
                + " is longer than 64 MiB";
            return std::nullopt;
        }
        if (!fill())
            return std::nullopt;
    }
}

} // namespace quillora::cli
