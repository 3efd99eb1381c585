#pragma once

// The rows a search must give, by their definition: every row's key compared as text, every
// other row's full edit distance computed. The engine's indexed and scanning lookups are both
// checked against it.

#include "engine/lookup.h"
#include "engine/normalize.h"
#include "engine/stringutils.h"
#include "engine/textcase.h"
#include "engine/transliterate.h"
#include "tests/reference/edit_distance.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillora::reference {

/// A result row that owns its texts, so that expected rows outlive any search.
struct Row
{
    std::string english;
    std::string hawaiian;
    MatchKind kind = MatchKind::SoundAlike;
    std::optional<std::size_t> tableRow;

    bool operator==(const Row &) const = default;
};

inline std::vector<Row> rowsOf(const LookupResult &result)
{
    std::vector<Row> rows;
    for (const ResultRow &row : result)
        rows.push_back(
            {std::string(row.english), std::string(row.hawaiian), row.kind, row.tableRow});
    return rows;
}

inline std::vector<Row> expectedLookup(const NameTable &table, std::string_view typed)
{
    const std::string name = text::toNfc(typed);
    const std::string key = StringUtils::Soundex(name, true);
    std::vector<Row> rows;
    for (std::size_t row = 0; row < table.size(); ++row) {
        const NameRecord record = table[row];
        const std::string english(record.english);
        const std::string hawaiian(record.hawaiian);
        if (text::equalsIgnoringCase(record.key, key)) {
            const bool exact = text::equalsIgnoringCase(english, name);
            const MatchKind kind = exact ? MatchKind::Exact : MatchKind::SoundAlike;
            rows.push_back({english, hawaiian, kind, row});
        } else if (editDistance(english, name) <= 1) {
            rows.push_back({english, hawaiian, MatchKind::NearSpelling, row});
        }
    }
    rows.push_back({name, Translate(name), MatchKind::LetterByLetter, std::nullopt});
    return rows;
}

} // namespace quillora::reference
