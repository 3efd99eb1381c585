#include "cli/listfile.h"

#include "engine/lines.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <vector>

namespace quillora::cli {

namespace {

class FileDescriptor
{
public:
    explicit FileDescriptor(int fd)
        : m_fd(fd)
    { }
    ~FileDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

std::string describe(const std::string &path, const char *what)
{
    return (path == "-" ? std::string("standard input") : path) + ": " + what;
}

ssize_t readSome(int fd, char *into, std::size_t size)
{
    ssize_t count = 0;
    do {
        count = ::read(fd, into, size);
    } while (count < 0 && errno == EINTR);
    return count;
}

/// Reads to the end of the file, at most `limit` bytes: first the `expected` bytes of a
/// regular file straight into place, then whatever else comes (all of a pipe), in blocks that
/// are put together once at the end, so that the text is never copied to grow. False with errno
/// set on a read error; `tooLong` set when there is more than `limit`.
bool readAll(int fd, std::string &out, std::size_t expected, std::size_t limit, bool &tooLong)
{
    out.resize(std::min(expected, limit));
    std::size_t filled = 0;
    while (filled < out.size()) {
        const ssize_t count = readSome(fd, out.data() + filled, out.size() - filled);
        if (count < 0)
            return false;
        if (count == 0) { // the file shrank meanwhile
            out.resize(filled);
            return true;
        }
        filled += static_cast<std::size_t>(count);
    }
    constexpr std::size_t kChunk = std::size_t{1} << 20;
    std::vector<std::string> chunks;
    std::size_t more = 0;
    while (true) {
        std::string &chunk = chunks.emplace_back(kChunk, '\0');
        std::size_t used = 0;
        while (used < kChunk) {
            const ssize_t count = readSome(fd, chunk.data() + used, kChunk - used);
            if (count < 0)
                return false;
            if (count == 0)
                break;
            used += static_cast<std::size_t>(count);
        }
        chunk.resize(used);
        more += used;
        if (out.size() + more > limit) {
            tooLong = true;
            return true;
        }
        if (used < kChunk)
            break;
    }
    if (more == 0)
        return true;
    std::string whole;
    whole.reserve(out.size() + more);
    whole += out;
    out = std::string();
    for (std::string &chunk : chunks) {
        whole += chunk;
        chunk = std::string();
    }
    out = std::move(whole);
    return true;
}

bool hasLongLine(std::string_view text)
{
    bool longLine = false;
    lines::forEach(text, 0,
        [&](std::string_view line) { longLine = longLine || line.size() > kMaxListLineBytes; });
    return longLine;
}

/// True for text in UTF-16 or UTF-32 with its byte-order mark, whose NUL bytes are part of its
/// characters.
bool hasWideByteOrderMark(std::string_view text)
{
    return text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF")
        || text.starts_with(std::string_view("\0\0\xFE\xFF", 4));
}

} // namespace

std::optional<std::string> readListFile(const std::string &path, std::string &error)
{
    if (path.empty()) {
        error = "the name list has an empty file name";
        return std::nullopt;
    }
    const bool standardInput = path == "-";
    const FileDescriptor file(
        standardInput ? ::dup(STDIN_FILENO) : ::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat info = {};
    if (file.get() < 0 || ::fstat(file.get(), &info) != 0) {
        error = "cannot read " + (standardInput ? std::string("standard input") : path) + ": "
            + std::strerror(errno);
        return std::nullopt;
    }
    if (S_ISDIR(info.st_mode)) {
        error = describe(path, "is a directory, not a name list");
        return std::nullopt;
    }
    if (standardInput && ::isatty(file.get()) != 0) {
        error = "standard input is a terminal: give the list as --names FILE, or as "
                "--names - < FILE";
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode) && !S_ISFIFO(info.st_mode)) {
        error = describe(path, "is a device, not a name list");
        return std::nullopt;
    }
    const auto size = static_cast<std::size_t>(std::max<off_t>(info.st_size, 0));
    if (S_ISREG(info.st_mode) && size > kMaxListBytes) {
        error = describe(path, "is larger than 1 GiB, the most a name list may be");
        return std::nullopt;
    }

    std::string text;
    bool tooLong = false;
    if (!readAll(file.get(), text, size, kMaxListBytes, tooLong)) {
        error = "cannot read " + path + ": " + std::strerror(errno);
        return std::nullopt;
    }
    if (tooLong) {
        error = describe(path, "is larger than 1 GiB, the most a name list may be");
        return std::nullopt;
    }
    if (!hasWideByteOrderMark(text) && text.find('\0') != std::string::npos) {
        error = describe(path,
            "holds NUL bytes: not a text name list (a UTF-16 or UTF-32 list needs its "
            "byte-order mark)");
        return std::nullopt;
    }
    if (!hasWideByteOrderMark(text) && hasLongLine(text)) {
        error = describe(path, "has a line longer than 64 MiB: not a name list");
        return std::nullopt;
    }
    return text;
}

namespace {

/// `text` as one word of a shell command line.
std::string shellWord(const std::string &text)
{
    const bool plain = !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
            || std::string_view("_./+=:,@%-").find(c) != std::string_view::npos;
    });
    if (plain)
        return text;
    std::string word = "'";
    for (const char c : text)
        word += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return word + "'";
}

} // namespace

std::optional<std::string> fileOperandNote(
    const std::vector<std::string> &arguments, const std::string &operand)
{
    struct stat info = {};
    if (operand == "-" || ::stat(operand.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    std::string command = "quillora-lookup";
    bool replaced = false;
    for (const std::string &argument : arguments) {
        const bool isIt = !replaced && argument == operand;
        command += ' ';
        command += isIt ? std::string("-") : shellWord(argument);
        replaced = replaced || isIt;
    }
    return shellWord(operand) + " is a file, looked up here as a name; to look up the names it "
        + "holds, one a line, give - and the file as standard input: " + command + " < "
        + shellWord(operand);
}

bool isStandardInput(const std::string &path)
{
    struct stat file = {};
    struct stat input = {};
    return ::stat(path.c_str(), &file) == 0 && ::fstat(STDIN_FILENO, &input) == 0
        && file.st_dev == input.st_dev && file.st_ino == input.st_ino;
}

} // namespace quillora::cli
