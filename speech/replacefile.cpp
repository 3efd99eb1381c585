#include "speech/replacefile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <random>

namespace quillora::speech {

namespace {

// Writes everything, through short writes and interruptions; 0 or errno.
int writeAll(int fd, const std::uint8_t *data, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (written == 0)
            return EIO;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return 0;
}

// The file that `path` names once symbolic links are followed; `path` itself when it is no link
// or its target does not exist yet.
std::string resolvedTarget(const std::string &path)
{
    char *resolved = ::realpath(path.c_str(), nullptr);
    if (resolved == nullptr)
        return path;
    std::string target(resolved);
    std::free(resolved);
    return target;
}

// A file that is neither replaced nor removed: written from its start as it stands.
int writeInPlace(const std::string &path, const std::uint8_t *data, std::size_t size)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return errno;
    int error = writeAll(fd, data, size);
    if (::close(fd) != 0 && error == 0)
        error = errno;
    return error;
}

// Holds back the signals that would end the program while a new file exists, and makes a file
// size limit an error (EFBIG) instead of a signal; the old state comes back at the end of scope.
class SignalsHeldBack
{
public:
    SignalsHeldBack()
    {
        sigset_t ending;
        sigemptyset(&ending);
        for (const int signal : {SIGINT, SIGTERM, SIGHUP})
            sigaddset(&ending, signal);
        m_masked = ::pthread_sigmask(SIG_BLOCK, &ending, &m_mask) == 0;
        struct sigaction ignore = {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        m_sizeSignalSet = ::sigaction(SIGXFSZ, &ignore, &m_sizeSignal) == 0;
    }
    ~SignalsHeldBack()
    {
        if (m_sizeSignalSet)
            ::sigaction(SIGXFSZ, &m_sizeSignal, nullptr);
        if (m_masked)
            ::pthread_sigmask(SIG_SETMASK, &m_mask, nullptr);
    }
    SignalsHeldBack(const SignalsHeldBack &) = delete;
    SignalsHeldBack &operator=(const SignalsHeldBack &) = delete;

private:
    sigset_t m_mask{};
    struct sigaction m_sizeSignal = {};
    bool m_masked = false;
    bool m_sizeSignalSet = false;
};

// Creates a new file beside `target`, with the permissions of a new file (0666 less the umask);
// its name goes into `name`. Returns the descriptor, or -1 with errno set.
int createBeside(const std::string &target, std::string &name)
{
    const std::size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : target.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
    static constexpr char kLetters[]
        = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device seed;
    std::minstd_rand random(seed());
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string suffix(6, ' ');
        for (char &letter : suffix)
            letter = kLetters[pick(random)];
        name = folder + '.' + base + '.' + suffix;
        const int fd = ::open(
            name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

} // namespace

int replaceFile(const std::string &path, const std::uint8_t *data, std::size_t size)
{
    try {
        if (path.empty())
            return ENOENT;
        const std::string target = resolvedTarget(path);
        struct stat old = {};
        const bool exists = ::stat(target.c_str(), &old) == 0;
        if (!exists && errno != ENOENT)
            return errno;
        if (exists && S_ISDIR(old.st_mode))
            return EISDIR;
        if (exists && !S_ISREG(old.st_mode))
            return writeInPlace(target, data, size);

        const SignalsHeldBack heldBack;
        std::string temporary;
        const int fd = createBeside(target, temporary);
        if (fd < 0)
            return errno;
        int error = 0;
        if (exists) {
            // Ownership carries over where the user may give it (the group alone when only that
            // is theirs to give); otherwise the new file is the user's own, as any they make.
            const bool ownerKept = ::fchown(fd, old.st_uid, old.st_gid) == 0
                || ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0;
            static_cast<void>(ownerKept);
            // Permissions always.
            if (::fchmod(fd, old.st_mode & 07777) != 0)
                error = errno;
        }
        if (error == 0)
            error = writeAll(fd, data, size);
        if (error == 0 && ::fsync(fd) != 0)
            error = errno;
        if (::close(fd) != 0 && error == 0)
            error = errno;
        if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0)
            error = errno;
        if (error != 0)
            ::unlink(temporary.c_str());
        return error;
    } catch (...) { // the names could not be made: no memory
        return ENOMEM;
    }
}

} // namespace quillora::speech
