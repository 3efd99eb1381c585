#include "cli/output.h"

#include "engine/utf8.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace quillora::cli {

WriteError::WriteError(int error)
    : std::runtime_error(std::strerror(error))
    , m_error(error)
{ }

Output::Output(int fd)
    : m_fd(fd)
    , m_buffer(new char[kBlock * 2])
{ }

void Output::write(std::string_view text)
{
    if (text.size() > kBlock) {
        flush();
        writeAll(text.data(), text.size());
        return;
    }
    if (text.empty())
        return; // an empty view may hold no pointer at all, which memcpy may not be given
    std::memcpy(reserve(text.size()), text.data(), text.size());
    commit(text.size());
}

void Output::put(char c)
{
    *reserve(1) = c;
    commit(1);
}

void Output::flush()
{
    const std::size_t size = m_size;
    m_size = 0; // a failed write leaves nothing behind to write again
    writeAll(m_buffer.get(), size);
}

void Output::writeAll(const char *data, std::size_t size)
{
    std::size_t written = 0;
    while (written < size) {
        const ssize_t count = ::write(m_fd, data + written, size - written);
        if (count < 0) {
            if (errno == EINTR)
                continue;
            throw WriteError(errno);
        }
        written += static_cast<std::size_t>(count);
    }
}

namespace {

// Bytes of plain ASCII that are written as they are: printable, not the backslash.
constexpr std::array<bool, 128> kPlainAscii = [] {
    std::array<bool, 128> plain{};
    for (std::size_t c = 0x20; c < 0x7F; ++c)
        plain[c] = c != '\\';
    return plain;
}();

/// The size of the well-formed, non-control UTF-8 sequence at the start of `text`, or 0 when
/// its first byte must be escaped. `text` starts with a byte of 0x80 or more.
std::size_t plainSequenceSize(std::string_view text)
{
    const utf8::Decoded decoded = utf8::decodeFirst(text);
    if (utf8::isRawByte(decoded.codePoint) || decoded.codePoint <= 0x9F)
        return 0;
    return decoded.size;
}

void appendHex(std::string &out, unsigned char byte)
{
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    out += "\\x";
    out += kDigits[byte >> 4U];
    out += kDigits[byte & 0xFU];
}

/// The escape of the byte at the start of `text`, which plainPrefixLength() stopped at; for a
/// C1 control, of both its bytes. Returns how many bytes of `text` it stands for.
std::size_t appendEscape(std::string &out, std::string_view text)
{
    const auto byte = static_cast<unsigned char>(text[0]);
    switch (byte) {
    case '\\':
        out += "\\\\";
        return 1;
    case '\t':
        out += "\\t";
        return 1;
    case '\n':
        out += "\\n";
        return 1;
    case '\r':
        out += "\\r";
        return 1;
    default:
        break;
    }
    const utf8::Decoded decoded = utf8::decodeFirst(text);
    if (byte >= 0x80U && !utf8::isRawByte(decoded.codePoint)) { // a C1 control
        for (std::size_t i = 0; i < decoded.size; ++i)
            appendHex(out, static_cast<unsigned char>(text[i]));
        return decoded.size;
    }
    appendHex(out, byte);
    return 1;
}

/// Calls `plain(run)` and `escape(text)` in turn for the runs written as they are and the
/// escapes of the bytes between them.
template <typename Plain, typename Escape>
void forEachPiece(std::string_view field, Plain plain, Escape escape)
{
    while (!field.empty()) {
        const std::size_t run = plainPrefixLength(field);
        if (run > 0)
            plain(field.substr(0, run));
        field.remove_prefix(run);
        if (!field.empty())
            field.remove_prefix(escape(field));
    }
}

} // namespace

std::size_t plainPrefixLength(std::string_view field)
{
    std::size_t i = 0;
    while (i < field.size()) {
        const auto byte = static_cast<unsigned char>(field[i]);
        if (byte < 0x80U) {
            if (!kPlainAscii[byte])
                return i;
            ++i;
            continue;
        }
        const std::size_t size = plainSequenceSize(field.substr(i));
        if (size == 0)
            return i;
        i += size;
    }
    return i;
}

void writeEscaped(Output &out, std::string_view field)
{
    std::string escape;
    forEachPiece(
        field, [&](std::string_view run) { out.write(run); },
        [&](std::string_view rest) {
            escape.clear();
            const std::size_t used = appendEscape(escape, rest);
            out.write(escape);
            return used;
        });
}

void appendEscaped(std::string &out, std::string_view field)
{
    forEachPiece(
        field, [&](std::string_view run) { out += run; },
        [&](std::string_view rest) { return appendEscape(out, rest); });
}

std::string escaped(std::string_view field)
{
    std::string out;
    appendEscaped(out, field);
    return out;
}

std::size_t escapedWidth(std::string_view field)
{
    std::size_t width = 0;
    std::string escape;
    forEachPiece(
        field, [&](std::string_view run) { width += utf8::length(run); },
        [&](std::string_view rest) {
            escape.clear();
            const std::size_t used = appendEscape(escape, rest);
            width += escape.size();
            return used;
        });
    return width;
}

} // namespace quillora::cli
