#pragma once

#include "engine/nametable.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace quillora::cli {

/// The memory a search of a --names list may take, the list included: three times the list's
/// size, and for a small list this much, so that a list is not refused its index for being
/// small (the index of a short name takes more than its line).
inline constexpr std::size_t kListMemoryPerByte = 3;
inline constexpr std::size_t kListMemoryFloor = std::size_t{64} << 20;

/// A --names list read and checked for a search.
struct LoadedList
{
    std::optional<NameTable> table; ///< nothing when the list was refused
    std::string error;              ///< why it was refused
    std::vector<std::string> notes; ///< what the user should know of a list that is searched
    /// What the list's index may take at its peak: the list's memory (kListMemoryPerByte times
    /// its size, or kListMemoryFloor if that is more) less its table and the rows of a search
    /// that finds every row.
    std::size_t indexBudget = 0;
};

/// Reads the list at `path` ("-" for standard input) and builds its table, without its index.
///
/// Refused, with a reason: a file readListFile() refuses; a list with no English name at all
/// (empty, or blank lines only); a list in which no line has a tab (a comma-separated one, or
/// names alone), which is no list of name pairs. A line with an empty English name is kept (it
/// is an exact match of an empty NAME and a near spelling of every one-letter NAME) and noted.
LoadedList loadNameList(const std::string &path);

} // namespace quillora::cli
