#pragma once

// The search done the plain way, kept beside the engine's as its peer: the same rows from the
// same algorithm (a hash of keys, and the one-deletion neighbourhood of the English names in a
// hash of strings), written with the standard library's containers and nothing of the engine
// but its text functions. The benchmarks run both on the same names and check that they agree.

#include "engine/lookup.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quillora::bench {

class MinimalLookup
{
public:
    struct Row
    {
        std::string_view english;
        std::string_view hawaiian;
        MatchKind kind;
        std::uint32_t row;
    };

    /// Reads the name list `text` (UTF-8, English names in NFC), which must outlive it.
    explicit MinimalLookup(std::string_view text);

    /// The rows of the table that the engine's lookupName() gives for `typed`, as views into
    /// the list, and the letter-by-letter form of the typed name.
    void lookup(std::string_view typed, std::vector<Row> &rows, std::string &typedName,
        std::string &letterByLetter) const;

    std::size_t size() const { return m_rows.size(); }

private:
    struct Entry
    {
        std::string_view english;
        std::string_view hawaiian;
        std::uint32_t key;
    };
    struct Hash
    {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const
        {
            return std::hash<std::string_view>()(text);
        }
    };
    using StringMap
        = std::unordered_map<std::string, std::vector<std::uint32_t>, Hash, std::equal_to<>>;

    std::vector<Entry> m_rows;
    std::unordered_map<std::uint32_t, std::vector<std::uint32_t>> m_rowsByKey;
    StringMap m_rowsByName;     // every row of each English name
    StringMap m_namesByVariant; // each variant (a name, or it less one character): the names
};

} // namespace quillora::bench
