#include "nameindex.h"

#include "keycode.h"
#include "stringutils.h"
#include "utf8.h"

#include <algorithm>
#include <bit>
#include <functional>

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

std::size_t distinctKeyCount(std::span<const std::uint32_t> keyCodes)
{
    std::vector<std::uint32_t> sorted(keyCodes.begin(), keyCodes.end());
    std::sort(sorted.begin(), sorted.end());
    return static_cast<std::size_t>(std::unique(sorted.begin(), sorted.end()) - sorted.begin());
}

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

/// Chains the rows of each English name and returns the first row of each, in table order.
std::vector<std::uint32_t> chainEqualNames(
    const NameTableData &table, std::vector<std::uint32_t> &nextSameEnglish)
{
    const auto rows = static_cast<std::uint32_t>(table.rows.size());
    nextSameEnglish.assign(rows, kNoRow);
    std::vector<std::uint32_t> representatives;
    std::vector<std::uint32_t> last(rows, kNoRow); // per representative, the last row so far
    std::vector<std::uint32_t> slots(std::bit_ceil(std::size_t{rows} + rows / 4 + 1), kNoRow);
    const std::size_t mask = slots.size() - 1;
    for (std::uint32_t row = 0; row < rows; ++row) {
        const std::string_view name = englishOf(table, row);
        std::size_t slot = std::hash<std::string_view>()(name) & mask;
        while (slots[slot] != kNoRow && englishOf(table, slots[slot]) != name)
            slot = (slot + 1) & mask;
        if (slots[slot] == kNoRow) {
            slots[slot] = row;
            last[row] = row;
            representatives.push_back(row);
        } else {
            const std::uint32_t first = slots[slot];
            nextSameEnglish[last[first]] = row;
            last[first] = row;
        }
    }
    return representatives;
}

void buildVariants(const NameTableData &table, const std::vector<std::uint32_t> &representatives,
    NameIndexData &index)
{
    std::u32string chars;
    std::size_t variants = 0;
    for (const std::uint32_t row : representatives)
        withNameOf(table, row, chars, [&](auto name) { variants += variantCount(name); });
    const std::size_t buckets = bucketCountFor(variants);
    index.bucketBits = static_cast<std::uint32_t>(std::countr_zero(buckets));
    const std::size_t rows = std::max<std::size_t>(1, table.rows.size());
    index.fingerprintBits = 32U - static_cast<std::uint32_t>(std::bit_width(rows));

    // Two passes over the same hashes: count per bucket, then place, so that nothing but the
    // final arrays is held.
    VariantHasher hasher;
    std::vector<std::uint32_t> &starts = index.ownedVariantBuckets;
    starts.assign(buckets + 1, 0);
    for (const std::uint32_t row : representatives) {
        withNameOf(table, row, chars, [&](auto name) {
            hasher.forEachVariant(
                name, [&](std::uint64_t hash) { ++starts[bucketOf(hash, index.bucketBits) + 1]; });
        });
    }
    for (std::size_t b = 0; b < buckets; ++b)
        starts[b + 1] += starts[b];
    std::vector<std::uint32_t> cursor(starts.begin(), starts.end() - 1);
    index.ownedVariantEntries.resize(variants);
    for (const std::uint32_t row : representatives) {
        withNameOf(table, row, chars, [&](auto name) {
            hasher.forEachVariant(name, [&](std::uint64_t hash) {
                index.ownedVariantEntries[cursor[bucketOf(hash, index.bucketBits)]++]
                    = (row << index.fingerprintBits) | fingerprintOf(hash, index.fingerprintBits);
            });
        });
    }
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

void buildHawaiianSpans(const NameTableData &table, NameIndexData &index)
{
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
}

std::vector<std::uint32_t> keyCodesOf(const NameTableData &table)
{
    std::vector<std::uint32_t> codes(table.rows.size());
    for (std::size_t row = 0; row < codes.size(); ++row)
        codes[row] = keyCodeOfName(table.english(row));
    return codes;
}

void buildKeys(const NameTableData &table, NameIndexData &index)
{
    const std::vector<std::uint32_t> codes = keyCodesOf(table);
    std::vector<KeySlot> &slots = index.ownedKeySlots;
    slots.assign(keySlotCountFor(distinctKeyCount(codes)), KeySlot{0, 0, 0});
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
    std::uint32_t first = 0;
    for (KeySlot &slot : slots) {
        slot.first = first;
        first += slot.count;
    }
    index.ownedRowsByKey.resize(codes.size());
    std::vector<std::uint32_t> placed(slots.size(), 0);
    for (std::uint32_t row = 0; row < codes.size(); ++row) {
        KeySlot &slot = slotFor(codes[row]);
        const auto slotNumber = static_cast<std::size_t>(&slot - slots.data());
        index.ownedRowsByKey[slot.first + placed[slotNumber]++] = row;
    }
}

} // namespace

std::shared_ptr<const NameIndexData> buildNameIndex(const NameTableData &table)
{
    auto index = std::make_shared<NameIndexData>();
    {
        const std::vector<std::uint32_t> representatives
            = chainEqualNames(table, index->ownedNextSameEnglish);
        buildVariants(table, representatives, *index);
    }
    buildKeys(table, *index);
    buildHawaiianSpans(table, *index);
    index->adoptOwned();
    return index;
}

std::size_t nameIndexBuildBytesBound(const NameTableData &table)
{
    const std::size_t rows = table.rows.size();
    const std::size_t variants = static_cast<std::size_t>(table.englishChars) + rows;
    const std::size_t kept = sizeof(KeySlot) * keySlotCountFor(rows) // at most a key a row
        + 4 * rows                                                   // rows by key
        + 4 * rows                                                   // rows of one name
        + 4 * rows                                                   // Hawaiian spans
        + 4 * (bucketCountFor(variants) + 1) * 2                     // buckets, and cursors
        + 4 * variants;                                              // entries
    // Scratch of chaining the names: the last row of each, a hash of names and the list of
    // first rows; of the keys, the codes, a sorted copy of them and the rows placed per slot.
    const std::size_t chaining = 4 * rows + 4 * std::bit_ceil(rows + rows / 4 + 1) + 4 * rows;
    const std::size_t keys = 4 * rows + 4 * rows + 4 * keySlotCountFor(rows);
    return kept + std::max(chaining, keys);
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
