#include "engine/nameindex.h"

#include "engine/keycode.h"
#include "engine/stringutils.h"
#include "engine/utf8.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <optional>

namespace quillora::detail {

namespace {

// --- hashing the variants of a name ----------------------------------------------------------
//
// A name's variants are the name itself and each of its one-character deletions. Their hashes
// come from one polynomial hash modulo 2^64, so that all of them cost O(length), one
// multiplication each: with prefix(i) the hash of c[0..i), deleting character i from c[0..L)
// leaves prefix(i)·B^(L-1-i) + suffix(i+1), which is the whole hash plus
// (prefix(i) - prefix(i+1))·B^(L-1-i). Names that are equal have equal hashes; names that differ
// almost never do, and the lookup verifies every candidate anyway, so a collision costs time,
// never a wrong row.

constexpr std::uint64_t kBase = 0x1B873593CC9E2D51ULL; // odd
constexpr std::uint64_t kLengthFactor = 0x9E3779B97F4A7C15ULL;
constexpr std::uint64_t kMixFactor = 0xBF58476D1CE4E5B9ULL;

// Spreads the polynomial value and the length over all 64 bits: the high bits choose the
// bucket, the low ones make the fingerprint.
std::uint64_t finish(std::uint64_t value, std::size_t length)
{
    const std::uint64_t z = value + static_cast<std::uint64_t>(length) * kLengthFactor;
    return (z ^ (z >> 32U)) * kMixFactor;
}

/// A character of a name as the hash sees it: its code point. A name of plain ASCII is hashed
/// from its bytes, with the same values as from its code points.
inline std::uint64_t codeOf(char c)
{
    return static_cast<unsigned char>(c);
}
inline std::uint64_t codeOf(char32_t c)
{
    return c;
}

class VariantHasher
{
public:
    /// Calls `handle(hash)` for each distinct variant of `name`: the name, then its deletions.
    /// Deleting either of two equal neighbours gives one variant, hashed once. `name` is a
    /// std::string_view of plain ASCII or a std::u32string_view of code points.
    template <typename Name, typename Handle>
    void forEachVariant(Name name, Handle handle)
    {
        const std::size_t length = name.size();
        if (m_prefix.size() < length + 1)
            m_prefix.resize(length + 1);
        std::uint64_t *prefix = m_prefix.data();
        prefix[0] = 0;
        for (std::size_t i = 0; i < length; ++i)
            prefix[i + 1] = prefix[i] * kBase + codeOf(name[i]) + 1;

        const std::uint64_t whole = prefix[length];
        handle(finish(whole, length));
        // From the last character back, so that the power of the base grows as it goes.
        std::uint64_t scale = 1; // B^(L-1-i)
        for (std::size_t i = length; i-- > 0; scale *= kBase) {
            if (i > 0 && name[i] == name[i - 1])
                continue;
            handle(finish(whole + (prefix[i] - prefix[i + 1]) * scale, length - 1));
        }
    }

private:
    std::vector<std::uint64_t> m_prefix;
};

template <typename Name>
std::size_t variantCount(Name name)
{
    std::size_t count = 1;
    for (std::size_t i = 0; i < name.size(); ++i)
        if (i == 0 || name[i] != name[i - 1])
            ++count;
    return count;
}

std::uint32_t bucketOf(std::uint64_t hash, std::uint32_t bucketBits)
{
    return bucketBits == 0 ? 0 : static_cast<std::uint32_t>(hash >> (64U - bucketBits));
}

std::uint32_t fingerprintOf(std::uint64_t hash, std::uint32_t fingerprintBits)
{
    return static_cast<std::uint32_t>(hash & ((std::uint64_t{1} << fingerprintBits) - 1));
}

std::uint32_t keySlotOf(std::uint32_t code, std::size_t slotCount)
{
    std::uint32_t z = code * 0x9E3779B1U;
    z ^= z >> 16U;
    return z & static_cast<std::uint32_t>(slotCount - 1);
}

// Four to eight variants to a bucket: the directory costs at most a byte per variant, and a
// lookup reads a few neighbouring entries per variant of the typed name.
constexpr std::size_t kVariantsPerBucket = 4;

std::size_t bucketCountFor(std::size_t variants)
{
    return std::bit_floor(std::max<std::size_t>(1, variants / kVariantsPerBucket));
}

std::size_t keySlotCountFor(std::size_t distinctKeys)
{
    return std::bit_ceil(std::max<std::size_t>(1, 2 * distinctKeys));
}

/// Counts distinct 32-bit values in a set as large as their number, not as the values given:
/// a list has far fewer keys than rows.
class DistinctCounter
{
public:
    void add(std::uint32_t value)
    {
        if (2 * (m_count + 1) > m_slots.size())
            grow();
        if (insert(m_slots, value))
            ++m_count;
    }
    std::size_t count() const { return m_count; }
    /// The most bytes a counter of `distinct` values takes.
    static std::size_t bytesFor(std::size_t distinct)
    {
        return sizeof(std::uint64_t) * std::bit_ceil(std::max<std::size_t>(16, 4 * distinct));
    }

private:
    static constexpr std::uint64_t kUsed = std::uint64_t{1} << 32U;

    static bool insert(std::vector<std::uint64_t> &slots, std::uint32_t value)
    {
        std::size_t slot = keySlotOf(value, slots.size());
        while (slots[slot] != 0) {
            if (slots[slot] == (kUsed | value))
                return false;
            slot = (slot + 1) & (slots.size() - 1);
        }
        slots[slot] = kUsed | value;
        return true;
    }
    void grow()
    {
        std::vector<std::uint64_t> bigger(std::max<std::size_t>(16, 2 * m_slots.size()), 0);
        for (const std::uint64_t slot : m_slots) {
            if (slot != 0)
                insert(bigger, static_cast<std::uint32_t>(slot));
        }
        m_slots = std::move(bigger);
    }

    std::vector<std::uint64_t> m_slots;
    std::size_t m_count = 0;
};

std::string_view englishOf(const NameTableData &table, std::uint32_t row)
{
    return table.english(row);
}

/// Calls `handle(name)` with the English name of `row` as the hash reads it: its bytes when
/// it is plain ASCII, else its code points, decoded into `chars`.
template <typename Handle>
void withNameOf(const NameTableData &table, std::uint32_t row, std::u32string &chars, Handle handle)
{
    const std::string_view english = englishOf(table, row);
    if (table.rows[row].englishIsAscii()) {
        handle(english);
    } else {
        utf8::decodeInto(chars, english);
        handle(std::u32string_view(chars));
    }
}

// --- building ---------------------------------------------------------------------------------

/// The bytes the building may hold at once: each step asks before it allocates, and the
/// building stops at the first step that would pass them.
class Budget
{
public:
    explicit Budget(std::size_t limit)
        : m_limit(limit)
    { }
    [[nodiscard]] bool take(std::size_t bytes)
    {
        if (bytes > m_limit - m_used)
            return false;
        m_used += bytes;
        return true;
    }
    void give(std::size_t bytes) { m_used -= std::min(bytes, m_used); }

private:
    std::size_t m_limit;
    std::size_t m_used = 0;
};

/// Groups the rows of each English name: returns the first row of each name, in table order,
/// and lists the other rows of the names that have them in the index.
std::optional<std::vector<std::uint32_t>> groupEqualNames(
    const NameTableData &table, NameIndexData &index, Budget &budget)
{
    const auto rows = static_cast<std::uint32_t>(table.rows.size());
    // A hash of the names seen, each slot holding the number of its name among the first rows;
    // the first rows and the count of more rows of each name take at most a row each.
    const std::size_t slotCount = std::bit_ceil(std::size_t{rows} + rows / 4 + 1);
    const std::size_t scratch = 4 * slotCount + 2 * 4 * std::size_t{rows};
    if (!budget.take(scratch))
        return std::nullopt;
    std::vector<std::uint32_t> representatives;
    std::vector<std::uint32_t> slots(slotCount, kNoRow);
    const std::size_t mask = slots.size() - 1;
    const auto slotOf = [&](std::string_view name) -> std::uint32_t & {
        std::size_t slot = std::hash<std::string_view>()(name) & mask;
        while (slots[slot] != kNoRow && englishOf(table, representatives[slots[slot]]) != name)
            slot = (slot + 1) & mask;
        return slots[slot];
    };
    // First: the names, and how many more rows each has.
    std::vector<std::uint32_t> more;
    for (std::uint32_t row = 0; row < rows; ++row) {
        std::uint32_t &slot = slotOf(englishOf(table, row));
        if (slot == kNoRow) {
            slot = static_cast<std::uint32_t>(representatives.size());
            representatives.push_back(row);
            more.push_back(0);
        } else {
            ++more[slot];
        }
    }
    // Then the other rows of each name with more, in table order; `more` becomes where the next
    // row of each such name goes.
    const std::size_t repeatedRows = rows - representatives.size();
    if (!budget.take(4 * (2 * repeatedRows + 1)))
        return std::nullopt;
    std::uint32_t start = 0;
    index.ownedRepeatStarts.push_back(0);
    for (std::size_t name = 0; name < representatives.size(); ++name) {
        if (more[name] == 0)
            continue;
        index.ownedRepeatedNames.push_back(representatives[name]);
        const std::uint32_t count = more[name];
        more[name] = start;
        start += count;
        index.ownedRepeatStarts.push_back(start);
    }
    index.ownedRepeatRows.resize(start);
    for (std::uint32_t row = 0; row < rows; ++row) {
        const std::uint32_t name = slotOf(englishOf(table, row));
        if (representatives[name] != row)
            index.ownedRepeatRows[more[name]++] = row;
    }
    budget.give(scratch);
    if (!budget.take(4 * representatives.capacity()))
        return std::nullopt;
    return representatives;
}

bool buildVariants(const NameTableData &table, const std::vector<std::uint32_t> &representatives,
    NameIndexData &index, Budget &budget)
{
    std::u32string chars;
    std::size_t variants = 0;
    for (const std::uint32_t row : representatives)
        withNameOf(table, row, chars, [&](auto name) { variants += variantCount(name); });
    const std::size_t buckets = bucketCountFor(variants);
    if (!budget.take(4 * (buckets + 1) + 4 * variants))
        return false;
    index.bucketBits = static_cast<std::uint32_t>(std::countr_zero(buckets));
    const std::size_t rows = std::max<std::size_t>(1, table.rows.size());
    index.fingerprintBits = 32U - static_cast<std::uint32_t>(std::bit_width(rows));

    // Two passes over the same hashes: count per bucket, then place, so that nothing but the
    // final arrays is held. Each bucket is filled from its end, so that its end, counted
    // first, becomes its start.
    VariantHasher hasher;
    std::vector<std::uint32_t> &bounds = index.ownedVariantBuckets;
    bounds.assign(buckets + 1, 0);
    for (const std::uint32_t row : representatives) {
        withNameOf(table, row, chars, [&](auto name) {
            hasher.forEachVariant(
                name, [&](std::uint64_t hash) { ++bounds[bucketOf(hash, index.bucketBits)]; });
        });
    }
    for (std::size_t b = 1; b <= buckets; ++b)
        bounds[b] += bounds[b - 1];
    index.ownedVariantEntries.resize(variants);
    for (const std::uint32_t row : representatives) {
        withNameOf(table, row, chars, [&](auto name) {
            hasher.forEachVariant(name, [&](std::uint64_t hash) {
                index.ownedVariantEntries[--bounds[bucketOf(hash, index.bucketBits)]]
                    = (row << index.fingerprintBits) | fingerprintOf(hash, index.fingerprintBits);
            });
        });
    }
    return true;
}

/// True when `field` is printable UTF-8 without a backslash: no control character (C0, DEL,
/// C1), no byte outside a well-formed sequence.
bool isPlainText(std::string_view field)
{
    std::size_t i = 0;
    while (i < field.size()) {
        const auto byte = static_cast<unsigned char>(field[i]);
        if (byte < 0x80U) {
            if (byte < 0x20U || byte == 0x7FU || byte == '\\')
                return false;
            ++i;
            continue;
        }
        const utf8::Decoded decoded = utf8::decodeFirst(field.substr(i));
        if (utf8::isRawByte(decoded.codePoint) || decoded.codePoint <= 0x9F)
            return false;
        i += decoded.size;
    }
    return true;
}

bool buildHawaiianSpans(const NameTableData &table, NameIndexData &index, Budget &budget)
{
    if (!budget.take(4 * table.rows.size()))
        return false;
    std::vector<std::uint32_t> &spans = index.ownedHawaiianSpans;
    spans.resize(table.rows.size());
    for (std::size_t row = 0; row < table.rows.size(); ++row) {
        const std::string_view english = table.english(row);
        const std::size_t englishEnd = table.rows[row].englishOffset + english.size();
        const std::string_view hawaiian = hawaiianField(table.text, englishEnd);
        const std::size_t start = hawaiian.empty() && hawaiian.data() == nullptr
            ? englishEnd
            : static_cast<std::size_t>(hawaiian.data() - table.text.data());
        const bool plainPair = start == englishEnd + 1 && table.text[englishEnd] == '\t'
            && isPlainText(english) && isPlainText(hawaiian);
        spans[row] = HawaiianSpan::encode(start - englishEnd, hawaiian.size(), plainPair);
    }
    return true;
}

std::vector<std::uint32_t> keyCodesOf(const NameTableData &table)
{
    std::vector<std::uint32_t> codes(table.rows.size());
    for (std::size_t row = 0; row < codes.size(); ++row)
        codes[row] = keyCodeOfName(table.english(row));
    return codes;
}

bool buildKeys(const NameTableData &table, NameIndexData &index, Budget &budget)
{
    const std::size_t rows = table.rows.size();
    if (!budget.take(4 * rows))
        return false;
    const std::vector<std::uint32_t> codes = keyCodesOf(table);
    DistinctCounter distinct;
    for (const std::uint32_t code : codes)
        distinct.add(code);
    const std::size_t slotCount = keySlotCountFor(distinct.count());
    if (!budget.take(
            DistinctCounter::bytesFor(distinct.count()) + sizeof(KeySlot) * slotCount + 4 * rows))
        return false;
    budget.give(DistinctCounter::bytesFor(distinct.count()));
    std::vector<KeySlot> &slots = index.ownedKeySlots;
    slots.assign(slotCount, KeySlot{0, 0, 0});
    const auto slotFor = [&](std::uint32_t code) -> KeySlot & {
        std::size_t slot = keySlotOf(code, slots.size());
        while (slots[slot].count != 0 && slots[slot].code != code)
            slot = (slot + 1) & (slots.size() - 1);
        return slots[slot];
    };
    for (const std::uint32_t code : codes) {
        KeySlot &slot = slotFor(code);
        slot.code = code;
        ++slot.count;
    }
    // Each key's rows are placed from its end, the last row first, so that they end in table
    // order and the end, counted first, becomes the start.
    std::uint32_t end = 0;
    for (KeySlot &slot : slots) {
        end += slot.count;
        slot.first = end;
    }
    index.ownedRowsByKey.resize(codes.size());
    for (auto row = static_cast<std::uint32_t>(codes.size()); row-- > 0;)
        index.ownedRowsByKey[--slotFor(codes[row]).first] = row;
    budget.give(4 * rows); // the codes
    return true;
}

} // namespace

std::shared_ptr<const NameIndexData> buildNameIndex(const NameTableData &table, std::size_t limit)
{
    auto index = std::make_shared<NameIndexData>();
    Budget budget(limit);
    {
        const auto representatives = groupEqualNames(table, *index, budget);
        if (!representatives || !buildVariants(table, *representatives, *index, budget))
            return nullptr;
        budget.give(4 * representatives->capacity());
    }
    if (!buildKeys(table, *index, budget) || !buildHawaiianSpans(table, *index, budget))
        return nullptr;
    index->adoptOwned();
    return index;
}

std::span<const std::uint32_t> rowsWithKey(const NameIndexData &index, std::uint32_t code)
{
    const std::span<const KeySlot> slots = index.keySlots;
    std::size_t slot = keySlotOf(code, slots.size());
    while (slots[slot].count != 0) {
        if (slots[slot].code == code)
            return index.rowsByKey.subspan(slots[slot].first, slots[slot].count);
        slot = (slot + 1) & (slots.size() - 1);
    }
    return {};
}

namespace {

template <typename Name>
void collectCandidates(
    const NameIndexData &index, Name typed, std::vector<std::uint32_t> &representatives)
{
    thread_local VariantHasher hasher;
    const std::size_t begin = representatives.size();
    const std::uint32_t mask = (std::uint32_t{1} << index.fingerprintBits) - 1;
    const std::uint32_t *buckets = index.variantBuckets.data();
    const std::uint32_t *entries = index.variantEntries.data();
    hasher.forEachVariant(typed, [&](std::uint64_t hash) {
        const std::uint32_t bucket = bucketOf(hash, index.bucketBits);
        const std::uint32_t fingerprint = fingerprintOf(hash, index.fingerprintBits);
        const std::uint32_t end = buckets[bucket + 1];
        for (std::uint32_t e = buckets[bucket]; e < end; ++e) {
            if ((entries[e] & mask) == fingerprint)
                representatives.push_back(entries[e] >> index.fingerprintBits);
        }
    });
    // Sorted, each kept once; a handful of candidates by insertion.
    std::uint32_t *first = representatives.data() + begin;
    std::uint32_t *last = representatives.data() + representatives.size();
    constexpr std::ptrdiff_t kFew = 32;
    if (last - first > kFew) {
        std::sort(first, last);
    } else {
        for (std::uint32_t *i = first; i != last; ++i) {
            const std::uint32_t value = *i;
            std::uint32_t *j = i;
            for (; j != first && *(j - 1) > value; --j)
                *j = *(j - 1);
            *j = value;
        }
    }
    representatives.erase(
        std::unique(first, last) - representatives.data() + representatives.begin(),
        representatives.end());
}

} // namespace

void nearSpellingCandidates(const NameIndexData &index, std::u32string_view typed,
    std::vector<std::uint32_t> &representatives)
{
    collectCandidates(index, typed, representatives);
}

void nearSpellingCandidates(const NameIndexData &index, std::string_view asciiTyped,
    std::vector<std::uint32_t> &representatives)
{
    collectCandidates(index, asciiTyped, representatives);
}

} // namespace quillora::detail
