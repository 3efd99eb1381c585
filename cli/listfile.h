#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace quillora::cli {

/// The largest name list --names reads.
inline constexpr std::size_t kMaxListBytes = std::size_t{1} << 30;
/// The longest line a name list may have; a file with a longer one has no line structure.
inline constexpr std::size_t kMaxListLineBytes = 64 * 1024 * 1024;

/// The bytes of the name list at `path` ("-" for standard input), or nothing with the reason in
/// `error`. A list must be a regular file or a pipe (not a directory or a device such as
/// /dev/zero), at most kMaxListBytes long, free of NUL bytes (but UTF-16 and UTF-32 with a
/// byte-order mark, which the parser reads) and with no line longer than kMaxListLineBytes.
/// The memory taken is the file's size; reading a pipe takes twice that for a moment.
std::optional<std::string> readListFile(const std::string &path, std::string &error);

/// True when `path` is the very file that standard input reads (such as /dev/stdin), so that
/// reading both would split one input between them.
bool isStandardInput(const std::string &path);

/// For a NAME `operand` that is the path of an existing regular file, a note saying how to look
/// up the names the file holds: the command line `arguments` again with the file as standard
/// input in its place. Nothing for any other NAME.
std::optional<std::string> fileOperandNote(
    const std::vector<std::string> &arguments, const std::string &operand);

} // namespace quillora::cli
