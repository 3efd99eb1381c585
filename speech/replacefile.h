#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace quillora::speech {

/// Puts `size` bytes at `data` into the file at `path` whole or not at all. The bytes go to a new
/// file beside it (".NAME.XXXXXX", which only this call uses), which is flushed to the disk and
/// then renamed over `path` in one step: whatever fails on the way (a full disk, a file size
/// limit, a folder that cannot be written), the file that was at `path` stays as it was, and the
/// new file is removed.
///
/// A symbolic link keeps pointing where it did, and the file it names is replaced. The replaced
/// file's permission bits (and, where allowed, its owner) carry over; a new file gets those of
/// the process's umask. What is not a regular file, such as /dev/null, a terminal or a pipe, is
/// written in place, since it cannot be replaced. While the new file exists, the signals that end
/// a program from the terminal (SIGINT, SIGTERM, SIGHUP) wait, so that it is removed either way;
/// a file size limit gives an error instead of SIGXFSZ.
///
/// Returns 0, or the errno value of the step that failed (EISDIR for a folder). Never throws.
int replaceFile(const std::string &path, const std::uint8_t *data, std::size_t size);

} // namespace quillora::speech
