// quillora-lookup --say WORD --wav FILE as a user meets it: what cannot be said, a sound server
// that hangs, and a write that fails half-way.

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

// Checks the --say WORD --wav FILE mode from the outside. A word with nothing speakable is refused
// with one exact message. Speaking to a file works when the sound server hangs and when the home
// folder is missing or unwritable. A write cut short by a file size limit leaves the old file and
// no other file behind. The SayWord fixture runs the binary through the shell with standard input
// from /dev/null, collects standard output through popen and standard error through a file, and
// lists what appeared in its out folder. HungSoundServer listens on a Unix socket and never
// accepts, so any connection attempt stays pending and can be detected.
struct ToolRun
{
    int status = -1;
    std::string out;
    std::string err;
};

std::string quoted(const std::string &s)
{
    std::string out = "'";
    for (const char c : s)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

std::string read(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class SayWord : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_dir = fs::temp_directory_path()
            / ("quillora-say-" + std::to_string(::getpid()) + "-"
                + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The tool writes only into the out folder, so written() sees its files and not the
        // fixture's stderr file.
        fs::create_directories(m_dir / "out");
    }
    void TearDown() override { fs::remove_all(m_dir); }

    // Runs `before` (shell words: env settings, ulimit) and then the tool with `arguments`.
    ToolRun run(const std::string &before, const std::string &arguments)
    {
        const fs::path err = m_dir / "stderr";
        // before goes inside the brace group, so an ulimit there limits the tool and env can set
        // or remove its variables. Standard input is /dev/null.
        const std::string command = "{ " + before + " " + quoted(QUILLORA_LOOKUP_BINARY) + " "
            + arguments + "; } </dev/null 2>" + quoted(err.string());
        ToolRun result;
        FILE *pipe = ::popen(command.c_str(), "r");
        if (pipe == nullptr)
            return result;
        char buffer[4096];
        for (std::size_t count; (count = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            result.out.append(buffer, count);
        const int status = ::pclose(pipe);
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        result.err = read(err);
        return result;
    }

    // Names every entry of the out folder, so a temporary file left behind would show up.
    std::set<std::string> written() const
    {
        std::set<std::string> names;
        for (const fs::directory_entry &entry : fs::directory_iterator(m_dir / "out"))
            names.insert(entry.path().filename().string());
        return names;
    }

    fs::path m_dir;
};

TEST_F(SayWord, RefusesTextWithNothingToSay)
{
    struct Case
    {
        std::string word;
        std::string shown;
    };
    const Case cases[] = {
        {"\xF0\x9F\x98\x80\xF0\x9F\x8C\xBA", "\"\xF0\x9F\x98\x80\xF0\x9F\x8C\xBA\""}, // emoji
        {"...!?", "\"...!?\""},
        {"\xE2\x80\x8B", "\"<U+200B>\""}, // a zero-width space
        {"\xCA\xBB", "\"\xCA\xBB\""},     // an ʻokina alone
        {" ", "\" \""},
    };
    const std::string wav = quoted((m_dir / "out" / "said.wav").string());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.word);
        const ToolRun r = run("", "--say " + quoted(c.word) + " --wav " + wav);
        EXPECT_EQ(r.status, 1);
        // The whole standard error must be this single line, with the word quoted and an invisible
        // character shown as <U+200B>.
        EXPECT_EQ(r.err, "quillora-lookup: There is nothing to say in " + c.shown + ".\n");
        // A refused word leaves no file at all, not even an empty or temporary one.
        EXPECT_TRUE(written().empty());
    }
    // Punctuation next to letters is spoken, not refused.
    EXPECT_EQ(run("", "--say 'Kawika!' --wav " + wav).status, 0); // punctuation beside letters
}

// A PulseAudio server that accepts connections and never answers.
class HungSoundServer
{
public:
    explicit HungSoundServer(const fs::path &path)
    {
        m_socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        // The = {} above zeroes sun_path, and copying at most its size minus one keeps the final
        // NUL.
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        // True only when socket, bind and listen all succeed; up to 16 connections may wait
        // unaccepted.
        m_listening = m_socket >= 0
            && ::bind(m_socket, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0
            && ::listen(m_socket, 16) == 0;
    }
    ~HungSoundServer()
    {
        if (m_socket >= 0)
            ::close(m_socket);
    }
    // Copies would close the same descriptor twice.
    HungSoundServer(const HungSoundServer &) = delete;
    HungSoundServer &operator=(const HungSoundServer &) = delete;

    bool listening() const { return m_listening; }

    // True when a client has connected since the server started (its connection waits to be
    // accepted, which this server never does).
    bool wasCalled() const
    {
        // A zero timeout makes poll return at once. POLLIN on a listening socket means a
        // connection is waiting.
        pollfd waiting = {m_socket, POLLIN, 0};
        return ::poll(&waiting, 1, 0) > 0;
    }

private:
    int m_socket = -1;
    bool m_listening = false;
};

TEST_F(SayWord, WritesAFileWithoutTouchingTheSoundSystem)
{
    const HungSoundServer server(m_dir / "pulse");
    ASSERT_TRUE(server.listening());
    fs::create_directories(m_dir / "home");
    const std::string wav = quoted((m_dir / "out" / "said.wav").string());
    // XDG_RUNTIME_DIR is removed in each environment. The first points PULSE_SERVER at the hung
    // server, the second has no HOME, the third a HOME that does not exist.
    const std::string environments[] = {
        "env -u XDG_RUNTIME_DIR PULSE_SERVER=unix:" + quoted((m_dir / "pulse").string())
            + " HOME=" + quoted((m_dir / "home").string()),
        "env -u HOME -u XDG_RUNTIME_DIR", // no home folder at all
        "env -u XDG_RUNTIME_DIR HOME=/nonexistent/quillora-home",
    };
    for (const std::string &environment : environments) {
        SCOPED_TRACE(environment);
        const ToolRun r = run(environment, "--say Kawika --wav " + wav);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.err, "");
        // More than 10,000 bytes shows real audio was written in each environment.
        EXPECT_GT(read(m_dir / "out" / "said.wav").size(), 10000U);
    }
    EXPECT_FALSE(server.wasCalled()) << "the tool connected to the sound server";
    EXPECT_TRUE(fs::is_empty(m_dir / "home")) << "the tool wrote in the home folder";
}

TEST_F(SayWord, KeepsTheOldFileWhenTheNewOneDoesNotFit)
{
    const fs::path file = m_dir / "out" / "said.wav";
    // The first run leaves a known file to compare against.
    ASSERT_EQ(run("", "--say Kawika --wav " + quoted(file.string())).status, 0);
    const std::string old = read(file);
    // A file size limit of 8 KiB (ulimit counts 1024-byte blocks) cuts the write short, as a
    // full disk does.
    const ToolRun r = run("ulimit -f 8;", "--say Kamehameha --wav " + quoted(file.string()));
    EXPECT_EQ(r.status, 1);
    // The whole message must be one line naming the file and the error.
    EXPECT_EQ(r.err, "quillora-lookup: Cannot write " + file.string() + ": File too large.\n");
    EXPECT_TRUE(read(file) == old) << "the old file changed"; // not printed: it is binary
    // Only said.wav remains, so no temporary file from the failed write is left over.
    EXPECT_EQ(written(), std::set<std::string>{"said.wav"});
}

} // namespace
