/*
 * Tests replaceFile, which writes a byte buffer to a path and returns 0 or an errno value. Each
 * test works in its own folder under the temporary directory, named by process id and test name
 * and removed in TearDown. names() lists that folder, so a temporary file left behind fails the
 * comparison. The cases are: replacing through a symbolic link while keeping permissions, writing
 * to character devices, and failures that must leave the existing file byte for byte as it was.
 */
#include "speech/replacefile.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

using quillora::speech::replaceFile;

namespace {

namespace fs = std::filesystem;

class ReplaceFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id and the test name keep parallel runs and separate tests out of each
        // other's folders.
        m_folder = fs::temp_directory_path()
            / ("quillora-replace-" + std::to_string(::getpid()) + "-"
                + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(m_folder);
    }
    void TearDown() override { fs::remove_all(m_folder); }

    static int replace(const fs::path &path, const std::string &bytes)
    {
        // replaceFile takes a byte pointer and a count, so the string's characters are passed as
        // uint8_t.
        return replaceFile(
            path.string(), reinterpret_cast<const std::uint8_t *>(bytes.data()), bytes.size());
    }

    static std::string read(const fs::path &path)
    {
        std::ifstream in(path, std::ios::binary);
        // Reads the whole file as bytes. If the file cannot be opened, the result is an empty
        // string.
        return {std::istreambuf_iterator<char>(in), {}};
    }

    // The names in the folder: a left-over temporary file shows here.
    std::set<std::string> names() const
    {
        std::set<std::string> found;
        for (const fs::directory_entry &entry : fs::directory_iterator(m_folder))
            found.insert(entry.path().filename().string());
        return found;
    }

    fs::path m_folder;
};

TEST_F(ReplaceFile, ReplacesTheFileWholeKeepingItsPermissionsAndLinks)
{
    const fs::path file = m_folder / "said.wav";
    std::ofstream(file) << std::string(5000, 'o');
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // A relative target makes the link resolve inside the test folder.
    fs::create_symlink("said.wav", m_folder / "link.wav");

    // The write goes through the link: the target gets the new bytes, the link stays a link, and
    // the target's mode is kept.
    ASSERT_EQ(replace(m_folder / "link.wav", "new"), 0);
    EXPECT_EQ(read(file), "new");
    EXPECT_TRUE(fs::is_symlink(m_folder / "link.wav")); // the link still names the file
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(names(), (std::set<std::string>{"said.wav", "link.wav"}));

    // A path that does not exist yet is created.
    ASSERT_EQ(replace(m_folder / "new.wav", "made"), 0);
    EXPECT_EQ(read(m_folder / "new.wav"), "made");
}

TEST_F(ReplaceFile, WritesWhatCannotBeReplacedInPlace)
{
    ASSERT_EQ(replace("/dev/null", "nothing"), 0);
    struct stat null = {};
    ASSERT_EQ(::stat("/dev/null", &null), 0);
    EXPECT_TRUE(S_ISCHR(null.st_mode)); // still the device, not a file put in its place
    // Every write to /dev/full fails, and its ENOSPC is returned unchanged.
    EXPECT_EQ(replace("/dev/full", "x"), ENOSPC);
}

// A write that fails half-way, as on a full disk: a file size limit cuts it short.
class FileSizeLimit
{
public:
    // Only the soft limit is lowered. The hard limit and the earlier soft limit are kept in
    // m_before and put back by the destructor.
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_before);
        rlimit limit = m_before;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &m_before); }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_before = {};
};

TEST_F(ReplaceFile, LeavesTheOldFileAsItWasWhenTheNewOneCannotBeWritten)
{
    const fs::path file = m_folder / "said.wav";
    const std::string old(3000, 'o');
    std::ofstream(file) << old;
    // A folder named like a file makes the EISDIR case.
    fs::create_directories(m_folder / "folder.wav");
    struct Case
    {
        fs::path path;
        std::string bytes;
        int error;
    };
    const Case cases[] = {
        {file, std::string(8000, 'n'), EFBIG}, // cut off by the limit after 4096 bytes
        {m_folder / "folder.wav", "x", EISDIR},
        {m_folder / "absent" / "said.wav", "x", ENOENT},
        {file / "said.wav", "x", ENOTDIR},
        {"", "x", ENOENT},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path.string());
        {
            // The limit lives in an inner scope, so it is lifted before the file is read back and
            // the folder is listed.
            const FileSizeLimit limit(4096);
            EXPECT_EQ(replace(c.path, c.bytes), c.error);
        }
        // Every failing case, including those aimed at other paths, must leave said.wav as first
        // written and no extra file in the folder.
        EXPECT_EQ(read(file), old);
        EXPECT_EQ(names(), (std::set<std::string>{"said.wav", "folder.wav"}));
    }
}

} // namespace
