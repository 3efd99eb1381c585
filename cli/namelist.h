#pragma once

#include "engine/nametable.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace quillora::cli {

/// The memory a search of a --names list may take besides the list: three times the list's
/// size, and this much for any list, so that a small list is never refused what a large one gets.
inline constexpr std::size_t kListMemoryPerByte = 3;
inline constexpr std::size_t kListMemoryAllowance = std::size_t{16} << 20;

/// A --names list read and checked for a search.
struct LoadedList
{
    std::optional<NameTable> table; ///< nothing when the list was refused
    std::string error;              ///< why it was refused
    std::vector<std::string> notes; ///< what the user should know of a list that is searched
};

/// Reads the list at `path` ("-" for standard input) and builds its table, indexed when the
/// searches to come pay for it (`manySearches`) and the whole, the list, its table, its index
/// at its peak and the rows of a search that finds every row, stays within the list's memory
/// (kListMemoryPerByte times its size, plus kListMemoryAllowance).
///
/// Refused, with a reason: a file readListFile() refuses; a list with no English name at all
/// (empty, or blank lines only); a list in which no line has a tab (a comma-separated one, or
/// names alone), which is no list of name pairs. A line with an empty English name is kept (it
/// is an exact match of an empty NAME and a near spelling of every one-letter NAME) and noted.
LoadedList loadNameList(const std::string &path, bool manySearches);

} // namespace quillora::cli
