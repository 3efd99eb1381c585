/*
 * Answers the same searches as the engine using only standard containers. The constructor reads
 * tab-separated lines into entries that are views into the text. It indexes them three ways: the
 * rows of each phonetic key, the rows of each English name, and the first row of each name under
 * every one-character deletion of it. lookup gathers the typed name's key rows and its
 * near-spelling rows, then merges them in row order. Its scratch buffers are thread_local and
 * reused from call to call.
 */
#include "bench/minimal_lookup.h"

#include "engine/keycode.h"
#include "engine/normalize.h"
#include "engine/stringutils.h"
#include "engine/textcase.h"
#include "engine/transliterate.h"
#include "engine/utf8.h"

#include <algorithm>

namespace quillora::bench {

namespace {

/// Calls `handle(variant)` for `name` and for each of its one-character deletions.
template <typename Handle>
void forEachVariant(std::string_view name, std::string &variant, Handle handle)
{
    // The name itself comes first, then one variant per UTF-8 character deleted. "Ann" gives
    // "Ann", "nn", "An", "An", so a variant can repeat.
    handle(name);
    std::size_t at = 0;
    while (at < name.size()) {
        const std::size_t size = utf8::decodeFirst(name.substr(at)).size;
        variant.assign(name.substr(0, at));
        variant.append(name.substr(at + size));
        handle(std::string_view(variant));
        at += size;
    }
}

std::uint32_t keyOf(std::string_view name)
{
    // The second argument, true, strips prefixes before the Soundex code is packed by keyCode.
    return keyCode(StringUtils::Soundex(name, true));
}

} // namespace

MinimalLookup::MinimalLookup(std::string_view text)
{
    // Lines end with LF (as the bundled list's do); fields are trimmed; blank lines skipped.
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = text.substr(start, end - start);
        // Skips the LF. On a last line without one, end is the text's size, so start passes the
        // size and the loop stops.
        start = end + 1;
        if (text::trimmed(line).empty())
            continue;
        const std::size_t tab = line.find('\t');
        const std::string_view english = text::trimmed(line.substr(0, tab));
        std::string_view hawaiian;
        if (tab != std::string_view::npos) {
            const std::string_view rest = line.substr(tab + 1);
            // The Hawaiian form is the field between the first and second tabs, and later fields
            // are ignored. With no tab it stays empty.
            hawaiian = text::trimmed(rest.substr(0, rest.find('\t')));
        }
        // Row numbers follow the order of the text, so every list of rows below is built in
        // ascending order.
        const auto row = static_cast<std::uint32_t>(m_rows.size());
        m_rows.push_back({english, hawaiian, keyOf(english)});
        m_rowsByKey[m_rows.back().key].push_back(row);
        std::vector<std::uint32_t> &rowsOfName = m_rowsByName[std::string(english)];
        rowsOfName.push_back(row);
        // Only a name's first row registers its variants. The other rows of the name are reached
        // later through m_rowsByName.
        if (rowsOfName.size() == 1) {
            std::string variant;
            forEachVariant(english, variant, [&](std::string_view v) {
                std::vector<std::uint32_t> &names = m_namesByVariant[std::string(v)];
                // Drops the repeated variants of the same name, such as "An" from "Ann".
                if (names.empty() || names.back() != row)
                    names.push_back(row);
            });
        }
    }
}

void MinimalLookup::lookup(std::string_view typed, std::vector<Row> &rows, std::string &typedName,
    std::string &letterByLetter) const
{
    rows.clear();
    // The list's names are in NFC, so the typed name is normalised too, but only when normalising
    // may change it.
    typedName = text::mayChangeUnderNfc(typed) ? text::toNfc(typed) : std::string(typed);
    const std::string_view name = typedName;
    letterByLetter = Translate(name);
    const std::uint32_t key = keyOf(name);

    static const std::vector<std::uint32_t> kNone;
    const auto byKey = m_rowsByKey.find(key);
    const std::vector<std::uint32_t> &keyRows = byKey == m_rowsByKey.end() ? kNone : byKey->second;

    // Reused from call to call on each thread, so repeated searches keep their capacity.
    thread_local std::vector<std::uint32_t> candidates;
    thread_local std::vector<std::uint32_t> nearRows;
    thread_local std::string variant;
    candidates.clear();
    nearRows.clear();
    // A name becomes a candidate when it shares a variant with the typed name. Typed "Kathrine"
    // equals "Katherine" less its 'e'. A shared variant can also mean two edits, so isNear
    // confirms each candidate.
    forEachVariant(name, variant, [&](std::string_view v) {
        const auto found = m_namesByVariant.find(v);
        if (found != m_namesByVariant.end())
            candidates.insert(candidates.end(), found->second.begin(), found->second.end());
    });
    std::sort(candidates.begin(), candidates.end());
    // A name can be found through several variants, hence sort and unique.
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
    const bool ascii = utf8::isAscii(name);
    thread_local std::u32string typedChars;
    thread_local std::u32string englishChars;
    if (!ascii)
        utf8::decodeInto(typedChars, name);
    const auto isNear = [&](std::string_view english) {
        if (ascii && utf8::isAscii(english))
            return StringUtils::isWithinOneEditAscii(name, english);
        // ASCII input skipped the decoding above, so it is decoded here the first time a non-ASCII
        // name is compared.
        if (ascii)
            utf8::decodeInto(typedChars, name);
        utf8::decodeInto(englishChars, english);
        return StringUtils::isWithinOneEdit(typedChars, englishChars);
    };
    for (const std::uint32_t first : candidates) {
        const Entry &entry = m_rows[first];
        // Rows with the typed key already come from keyRows, so skipping them keeps each row to
        // one list.
        if (entry.key == key || !isNear(entry.english))
            continue;
        // The find always succeeds, because the constructor entered every name there.
        const std::vector<std::uint32_t> &all = m_rowsByName.find(entry.english)->second;
        nearRows.insert(nearRows.end(), all.begin(), all.end());
    }
    std::sort(nearRows.begin(), nearRows.end());

    std::size_t k = 0;
    std::size_t n = 0;
    // Merges the two ascending lists by row number, so the result is in table order.
    while (k < keyRows.size() || n < nearRows.size()) {
        if (n == nearRows.size() || (k < keyRows.size() && keyRows[k] < nearRows[n])) {
            const Entry &entry = m_rows[keyRows[k]];
            const bool exact = text::equalsIgnoringCase(entry.english, name);
            rows.push_back({entry.english, entry.hawaiian,
                exact ? MatchKind::Exact : MatchKind::SoundAlike, keyRows[k]});
            ++k;
        } else {
            const Entry &entry = m_rows[nearRows[n]];
            rows.push_back({entry.english, entry.hawaiian, MatchKind::NearSpelling, nearRows[n]});
            ++n;
        }
    }
}

} // namespace quillora::bench
