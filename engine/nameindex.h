#pragma once

// Building and reading the index of a name table (see NameIndexData). Internal to the engine.

#include "engine/nametable_data.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace quillora::detail {

/// The index of the rows of `table`, when building it holds at most `limit` bytes at once (the
/// index and the scratch of building it); null as soon as a step would hold more. Linear in
/// the table's size.
std::shared_ptr<const NameIndexData> buildNameIndex(
    const NameTableData &table, std::size_t limit = SIZE_MAX);

/// The rows whose key has code `code`, in table order.
std::span<const std::uint32_t> rowsWithKey(const NameIndexData &index, std::uint32_t code);

/// Appends to `representatives`, sorted and each once, the first rows of the English names
/// that share a variant (the name itself or a one-character deletion) with `typed`: a superset
/// of the names at most one edit from it, which the caller verifies.
void nearSpellingCandidates(const NameIndexData &index, std::u32string_view typed,
    std::vector<std::uint32_t> &representatives);

/// The same for a typed name of plain ASCII, read from its bytes without decoding.
void nearSpellingCandidates(const NameIndexData &index, std::string_view asciiTyped,
    std::vector<std::uint32_t> &representatives);

} // namespace quillora::detail
