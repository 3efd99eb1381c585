/*
 * Stores a NameTable and its index as one flat binary image, and turns such an image back into a
 * table without copying it. tableImage() first reserves room for the Header, then appends each
 * section at an 8-byte-aligned offset, recording that offset and its byte length in the header. It
 * copies the filled header over the reserved bytes last. tableFromImage() copies the header out
 * and checks its magic, byte-order mark, version and bit widths. It then views each section as a
 * span inside the image and checks that the section sizes agree with the row count and with each
 * other. Finally it builds the table data from those spans. The order of SectionId fixes both the
 * order of the sections in the image and their slots in the header.
 */
#include "engine/tableimage.h"

#include "engine/nametable_data.h"

#include <array>
#include <bit>
#include <cstring>
#include <memory>
#include <type_traits>

namespace quillora {

namespace {

constexpr std::array<char, 8> kMagic{'Q', 'L', 'N', 'T', 'A', 'B', 'L', 'E'};
constexpr std::uint32_t kVersion = 1;
// Written in native byte order. An image read on a machine of the other byte order sees 0x04030201
// and is rejected.
constexpr std::uint32_t kByteOrderMark = 0x01020304;

// The offset is counted in bytes from the start of the image, header included.
struct Section
{
    std::uint64_t offset;
    std::uint64_t bytes;
};

// SectionCount sizes the header's array. Adding a section changes the Header layout and so the
// image format.
enum SectionId : std::size_t {
    Text,
    Rows,
    KeyCodes,
    KeySlots,
    RowsByKey,
    NextSameEnglish,
    VariantBuckets,
    VariantEntries,
    SectionCount
};

// The header is moved in and out with memcpy, which the static_assert permits. Its layout is the
// one the compiler gives this struct.
struct Header
{
    std::array<char, 8> magic;
    std::uint32_t byteOrder;
    std::uint32_t version;
    std::uint32_t rowCount;
    std::uint32_t maxEnglishChars;
    std::uint64_t englishChars;
    std::uint64_t textSize;
    std::uint32_t textIncluded;
    std::uint32_t bucketBits;
    std::uint32_t fingerprintBits;
    std::uint32_t reserved;
    std::array<Section, SectionCount> sections;
};
static_assert(std::is_trivially_copyable_v<Header>);

// Section offsets are multiples of 8. Combined with the 8-aligned image start that
// tableFromImage() requires, this makes each section's address suitably aligned for its element
// type.
constexpr std::size_t kAlignment = 8;

template <typename T>
void appendSection(std::string &image, Header &header, SectionId id, std::span<const T> values)
{
    // Rounds the size up to the next multiple of 8 with zero bytes. For example, 190 becomes (190
    // + 7) / 8 * 8 = 192, and the section starts there.
    image.resize((image.size() + kAlignment - 1) / kAlignment * kAlignment, '\0');
    header.sections[id] = {image.size(), values.size_bytes()};
    // An empty section still records the current offset with 0 bytes, which sectionOf() accepts.
    if (!values.empty())
        image.append(reinterpret_cast<const char *>(values.data()), values.size_bytes());
}

/// The values of a section, or nothing when it does not fit the image or its element type.
template <typename T>
std::optional<std::span<const T>> sectionOf(std::string_view image, const Section &section)
{
    // The offset is checked first so that image.size() - section.offset cannot wrap. Comparing
    // this way also avoids overflowing offset + bytes.
    if (section.offset > image.size() || section.bytes > image.size() - section.offset
        || section.offset % alignof(T) != 0 || section.bytes % sizeof(T) != 0)
        return std::nullopt;
    // The span points into the image itself.
    return std::span<const T>(
        reinterpret_cast<const T *>(image.data() + section.offset), section.bytes / sizeof(T));
}

} // namespace

std::string tableImage(const NameTable &table, bool includeText)
{
    // An unindexed table is indexed on a copy; the caller's table is left unchanged.
    const NameTable indexed = table.hasIndex() ? table : table.withIndex();
    const detail::NameTableData &rows = indexed.data();
    const detail::NameIndexData &index = *indexed.indexData();

    Header header{};
    header.magic = kMagic;
    header.byteOrder = kByteOrderMark;
    header.version = kVersion;
    header.rowCount = static_cast<std::uint32_t>(rows.rows.size());
    header.maxEnglishChars = rows.maxEnglishChars;
    header.englishChars = rows.englishChars;
    header.textSize = rows.text.size();
    header.textIncluded = includeText ? 1 : 0;
    header.bucketBits = index.bucketBits;
    header.fingerprintBits = index.fingerprintBits;

    // Zeroed placeholder bytes. The real header is written at the end, once every section has its
    // offset.
    std::string image(sizeof(Header), '\0');
    // Without the text, the Text section holds 0 bytes. header.textSize still records the text's
    // length, which the reader compares against the text it is passed.
    appendSection(image, header, Text,
        includeText ? std::span<const char>(rows.text) : std::span<const char>());
    appendSection(image, header, Rows, rows.rows);
    appendSection(image, header, KeyCodes, rows.keyCodes);
    appendSection(image, header, KeySlots, index.keySlots);
    appendSection(image, header, RowsByKey, index.rowsByKey);
    appendSection(image, header, NextSameEnglish, index.nextSameEnglish);
    appendSection(image, header, VariantBuckets, index.variantBuckets);
    appendSection(image, header, VariantEntries, index.variantEntries);
    std::memcpy(image.data(), &header, sizeof header);
    return image;
}

std::optional<NameTable> tableFromImage(std::string_view image, std::string_view text)
{
    Header header;
    // The alignment test matters because sectionOf() checks only offsets against alignof(T).
    // Offsets alone give aligned addresses only when the image starts 8-aligned.
    if (image.size() < sizeof header
        || reinterpret_cast<std::uintptr_t>(image.data()) % kAlignment != 0)
        return std::nullopt;
    std::memcpy(&header, image.data(), sizeof header);
    // Keeping both widths at 31 or below keeps the shift of 1 by bucketBits in range.
    if (header.magic != kMagic || header.byteOrder != kByteOrderMark || header.version != kVersion
        || header.fingerprintBits > 31 || header.bucketBits > 31)
        return std::nullopt;

    auto rows = std::make_shared<detail::NameTableData>();
    auto index = std::make_shared<detail::NameIndexData>();
    const auto textBytes = sectionOf<char>(image, header.sections[Text]);
    const auto rowSpans = sectionOf<detail::RowSpan>(image, header.sections[Rows]);
    const auto keyCodes = sectionOf<std::uint32_t>(image, header.sections[KeyCodes]);
    const auto keySlots = sectionOf<detail::KeySlot>(image, header.sections[KeySlots]);
    const auto rowsByKey = sectionOf<std::uint32_t>(image, header.sections[RowsByKey]);
    const auto next = sectionOf<std::uint32_t>(image, header.sections[NextSameEnglish]);
    const auto buckets = sectionOf<std::uint32_t>(image, header.sections[VariantBuckets]);
    const auto entries = sectionOf<std::uint32_t>(image, header.sections[VariantEntries]);
    // Every section is validated before any of them is used.
    if (!textBytes || !rowSpans || !keyCodes || !keySlots || !rowsByKey || !next || !buckets
        || !entries)
        return std::nullopt;

    const std::size_t rowCount = header.rowCount;
    const std::string_view tableText
        = header.textIncluded != 0 ? std::string_view(textBytes->data(), textBytes->size()) : text;
    // With bucketBits 4 there must be 17 bucket entries, and the last one must equal the number of
    // entries. The size test comes before back() in the && chain, so back() is only read when
    // there are at least 2 buckets. has_single_bit is false for 0, so an empty slot section fails.
    const bool shaped = tableText.size() == header.textSize && rowSpans->size() == rowCount
        && keyCodes->size() == rowCount && rowsByKey->size() == rowCount && next->size() == rowCount
        && std::has_single_bit(keySlots->size())
        && buckets->size() == (std::size_t{1} << header.bucketBits) + 1
        && buckets->back() == entries->size();
    if (!shaped)
        return std::nullopt;

    rows->text = tableText;
    rows->rows = *rowSpans;
    rows->keyCodes = *keyCodes;
    // These two counts are taken as recorded; they are not checked against the rows.
    rows->maxEnglishChars = header.maxEnglishChars;
    rows->englishChars = header.englishChars;
    index->keySlots = *keySlots;
    index->rowsByKey = *rowsByKey;
    index->nextSameEnglish = *next;
    index->variantBuckets = *buckets;
    index->variantEntries = *entries;
    index->bucketBits = header.bucketBits;
    index->fingerprintBits = header.fingerprintBits;
    return NameTable(std::move(rows), std::move(index));
}

} // namespace quillora
