#pragma once

// The storage behind NameTable and its index, shared by the parser, the index builder, the
// lookup and the table image. Not part of the engine's public interface.

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quillora::detail {

inline constexpr std::uint32_t kNoRow = 0xFFFFFFFF;

/// The most rows a table holds: a result packs a row number and its kind of match into 32 bits.
inline constexpr std::size_t kMaxRows = std::size_t{1} << 30;

/// A phonetic key's code (see keycode.h) folded to 16 bits. Equal keys have equal tags; a scan
/// compares tags and checks the key itself only where they are equal.
inline std::uint16_t keyTag(std::uint32_t code)
{
    std::uint32_t z = code * 0x9E3779B1U;
    return static_cast<std::uint16_t>(z >> 16U);
}

/// One row of a table, 8 bytes: where its English name lies in the text, whether it is plain
/// ASCII (so that a scan knows its length in characters without decoding it), and the tag of
/// its key. The row's other fields follow the name on the same line.
struct RowSpan
{
    static constexpr std::uint16_t kNotAscii = 0x8000;
    /// The size field of a name of this many bytes or more; its size is in longEnglishSizes.
    static constexpr std::uint16_t kLongName = 0x7FFF;

    std::uint32_t englishOffset;
    std::uint16_t englishSizeAndFlag; ///< the size in bytes (or kLongName), or'ed with kNotAscii
    std::uint16_t keyTag;

    bool englishIsAscii() const { return (englishSizeAndFlag & kNotAscii) == 0; }
    std::uint16_t sizeField() const
    {
        return static_cast<std::uint16_t>(englishSizeAndFlag & ~kNotAscii);
    }
};

/// The size of an English name of RowSpan::kLongName bytes or more.
struct LongEnglishSize
{
    std::uint32_t row;
    std::uint32_t size;
};

/// One slot of the hash of keys: the rows with key code `code` are rowsByKey[first..first+count).
/// A slot with count 0 is free.
struct KeySlot
{
    std::uint32_t code;
    std::uint32_t first;
    std::uint32_t count;
};

/// Where a row's Hawaiian form lies, in 32 bits: its distance from the end of the English name
/// (7 bits) and its size (24 bits); and whether the line, from the English name to the end of
/// the Hawaiian form, is the English name, one tab and the Hawaiian form, all printable UTF-8
/// without a backslash, so that a writer can copy it as it stands (the top bit). A form too far
/// away or too long is marked kFarAway and read from the line.
struct HawaiianSpan
{
    static constexpr std::uint32_t kPlainPair = 0x8000'0000;
    static constexpr std::uint32_t kGapShift = 24;
    static constexpr std::uint32_t kMaxGap = 0x7E;
    static constexpr std::uint32_t kMaxSize = 0xFF'FFFF;
    static constexpr std::uint32_t kFarAway = 0x7F00'0000;

    static std::uint32_t encode(std::size_t gap, std::size_t size, bool plainPair)
    {
        if (gap > kMaxGap || size > kMaxSize)
            return kFarAway;
        return (plainPair ? kPlainPair : 0U) | static_cast<std::uint32_t>(gap << kGapShift)
            | static_cast<std::uint32_t>(size);
    }
};

/// The rows of a table. The spans point into the owned members, or into a table image that
/// lives as long as the program.
struct NameTableData
{
    std::string_view text;
    std::span<const RowSpan> rows;
    std::span<const LongEnglishSize> longEnglishSizes; ///< by row, ascending
    std::uint32_t maxEnglishChars = 0;                 ///< the longest English name, in code points
    std::uint64_t englishChars = 0; ///< all English names together, in code points

    std::string ownedText;
    std::vector<RowSpan> ownedRows;
    std::vector<LongEnglishSize> ownedLongEnglishSizes;

    /// Points the spans at the owned members; called once they are in their final place.
    void adoptOwned()
    {
        text = ownedText;
        rows = ownedRows;
        longEnglishSizes = ownedLongEnglishSizes;
    }

    std::size_t englishSize(std::size_t row) const
    {
        const std::uint16_t field = rows[row].sizeField();
        if (field != RowSpan::kLongName) [[likely]]
            return field;
        return longEnglishSize(row);
    }

    /// The size of a name of RowSpan::kLongName bytes or more, from its own table.
    std::size_t longEnglishSize(std::size_t row) const;

    std::string_view english(std::size_t row) const
    {
        return {text.data() + rows[row].englishOffset, englishSize(row)};
    }

    std::size_t bytes() const
    {
        return text.size() + rows.size_bytes() + longEnglishSizes.size_bytes();
    }
};

/// The index of a table: a hash of keys, the one-deletion neighbourhood of the English names and
/// where each row's Hawaiian form lies.
///
/// Every distinct English name is represented by its first row. The few names with more rows
/// than one are listed in repeatedNames, by their first row, ascending; the other rows of the
/// k-th are repeatRows[repeatStarts[k]..repeatStarts[k+1]), in table order. The name itself and
/// each of its one-character deletions (its variants) are hashed; variantEntries holds, bucket by
/// bucket, one entry per variant: the representative row shifted left by fingerprintBits, with the
/// low bits of the hash below it. Bucket b is
/// variantEntries[variantBuckets[b]..variantBuckets[b+1]).
struct NameIndexData
{
    std::span<const KeySlot> keySlots; ///< a power of two of them, at most half in use
    std::span<const std::uint32_t> rowsByKey;
    std::span<const std::uint32_t> repeatedNames;
    std::span<const std::uint32_t> repeatStarts;
    std::span<const std::uint32_t> repeatRows;
    std::span<const std::uint32_t> variantBuckets;
    std::span<const std::uint32_t> variantEntries;
    std::span<const std::uint32_t> hawaiianSpans; ///< per row, a HawaiianSpan
    std::uint32_t bucketBits = 0;
    std::uint32_t fingerprintBits = 0;

    std::vector<KeySlot> ownedKeySlots;
    std::vector<std::uint32_t> ownedRowsByKey;
    std::vector<std::uint32_t> ownedRepeatedNames;
    std::vector<std::uint32_t> ownedRepeatStarts;
    std::vector<std::uint32_t> ownedRepeatRows;
    std::vector<std::uint32_t> ownedVariantBuckets;
    std::vector<std::uint32_t> ownedVariantEntries;
    std::vector<std::uint32_t> ownedHawaiianSpans;

    void adoptOwned()
    {
        keySlots = ownedKeySlots;
        rowsByKey = ownedRowsByKey;
        repeatedNames = ownedRepeatedNames;
        repeatStarts = ownedRepeatStarts;
        repeatRows = ownedRepeatRows;
        variantBuckets = ownedVariantBuckets;
        variantEntries = ownedVariantEntries;
        hawaiianSpans = ownedHawaiianSpans;
    }

    std::size_t bytes() const
    {
        return keySlots.size_bytes() + rowsByKey.size_bytes() + repeatedNames.size_bytes()
            + repeatStarts.size_bytes() + repeatRows.size_bytes() + variantBuckets.size_bytes()
            + variantEntries.size_bytes() + hawaiianSpans.size_bytes();
    }

    /// The rows after the first of the English name whose first row is `first`, in table order.
    std::span<const std::uint32_t> repeatsOf(std::uint32_t first) const
    {
        const auto found = std::lower_bound(repeatedNames.begin(), repeatedNames.end(), first);
        if (found == repeatedNames.end() || *found != first)
            return {};
        const auto k = static_cast<std::size_t>(found - repeatedNames.begin());
        return repeatRows.subspan(repeatStarts[k], repeatStarts[k + 1] - repeatStarts[k]);
    }
};

/// The Hawaiian form of the line on which an English name ends at `englishEnd`, read from the
/// line: the trimmed field after its first tab, or empty.
std::string_view hawaiianField(std::string_view text, std::size_t englishEnd);

/// The Hawaiian form of `row`, whose English name is `english`, where the index puts it.
inline std::string_view hawaiianOf(const NameTableData &table, const NameIndexData &index,
    std::size_t row, std::string_view english)
{
    const std::uint32_t span = index.hawaiianSpans[row];
    const char *englishEnd = english.data() + english.size();
    if (span == HawaiianSpan::kFarAway) [[unlikely]]
        return hawaiianField(table.text, static_cast<std::size_t>(englishEnd - table.text.data()));
    return {
        englishEnd + ((span >> HawaiianSpan::kGapShift) & 0x7FU), span & HawaiianSpan::kMaxSize};
}

/// The text "English<TAB>Hawaiian" of `row` when the index marks it a plain pair, else an empty
/// view with a null data pointer.
inline std::string_view plainPairOf(
    const NameTableData &table, const NameIndexData &index, std::size_t row)
{
    const std::uint32_t span = index.hawaiianSpans[row];
    if ((span & HawaiianSpan::kPlainPair) == 0)
        return {};
    return {table.text.data() + table.rows[row].englishOffset,
        table.englishSize(row) + 1 + (span & HawaiianSpan::kMaxSize)};
}

} // namespace quillora::detail
