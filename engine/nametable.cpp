#include "engine/nametable.h"

#include "engine/keycode.h"
#include "engine/lines.h"
#include "engine/nameindex.h"
#include "engine/nametable_data.h"
#include "engine/normalize.h"
#include "engine/stringutils.h"
#include "engine/textcase.h"
#include "engine/utf8.h"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>

namespace quillora {

namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigEndianMark = "\xFE\xFF";
constexpr std::string_view kUtf32LittleEndianMark{"\xFF\xFE\0\0", 4};
constexpr std::string_view kUtf32BigEndianMark{"\0\0\xFE\xFF", 4};

/// The English name of a line: its first field, trimmed.
std::string_view englishField(std::string_view line)
{
    return text::trimmed(line.substr(0, line.find('\t')));
}

/// The fields after the English name, read from what follows it on its line (white space,
/// then a tab and the second field, and so on).
void readFieldsAfterEnglish(std::string_view rest, NameRecord &record)
{
    const std::size_t tab = rest.find('\t');
    if (tab == std::string_view::npos)
        return;
    rest.remove_prefix(tab + 1);
    const std::array<std::string_view *, 4> fields{
        &record.hawaiian, &record.provenance, &record.note, &record.modern};
    for (std::string_view *field : fields) {
        const std::size_t next = rest.find('\t');
        *field = text::trimmed(rest.substr(0, next));
        if (next == std::string_view::npos)
            break;
        rest.remove_prefix(next + 1);
    }
}

std::size_t firstLineOffset(std::string_view text)
{
    return text.starts_with(kUtf8ByteOrderMark) ? kUtf8ByteOrderMark.size() : 0;
}

/// The text in UTF-8: UTF-32 and UTF-16 with their byte-order mark converted.
std::string inUtf8(std::string text)
{
    const std::string_view view = text;
    if (view.starts_with(kUtf32LittleEndianMark) || view.starts_with(kUtf32BigEndianMark))
        return utf8::fromUtf32(view.substr(4), view.starts_with(kUtf32BigEndianMark));
    if (view.starts_with(kUtf16LittleEndianMark) || view.starts_with(kUtf16BigEndianMark))
        return utf8::fromUtf16(view.substr(2), view.starts_with(kUtf16BigEndianMark));
    return text;
}

/// The text with every English name in NFC, when one is not; nothing when all are.
std::optional<std::string> withNfcEnglishNames(std::string_view text)
{
    if (!text::mayChangeUnderNfc(text))
        return std::nullopt; // plain ASCII, or nothing that composes: the common case, at once
    bool changes = false;
    lines::forEach(text, firstLineOffset(text), [&](std::string_view line) {
        const std::string_view english = englishField(line);
        changes = changes || (text::mayChangeUnderNfc(english) && text::toNfc(english) != english);
    });
    if (!changes)
        return std::nullopt;
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    std::size_t copied = 0;
    lines::forEach(text, firstLineOffset(text), [&](std::string_view line) {
        const std::string_view english = englishField(line);
        if (!text::mayChangeUnderNfc(english))
            return;
        const auto start = static_cast<std::size_t>(english.data() - text.data());
        out.append(text.substr(copied, start - copied));
        out += text::toNfc(english);
        copied = start + english.size();
    });
    out.append(text.substr(copied));
    return out;
}

bool isBlank(std::string_view line)
{
    if (line.empty())
        return true;
    // Most lines start with a letter: no need to trim them to know.
    const auto first = static_cast<unsigned char>(line[0]);
    return (first <= ' ' || first >= 0x80) && text::trimmed(line).empty();
}

std::shared_ptr<detail::NameTableData> buildRows(std::string text)
{
    text = inUtf8(std::move(text));
    if (auto normalised = withNfcEnglishNames(text))
        text = std::move(*normalised);
    if (text.size() > kMaxNameListTextBytes)
        throw std::length_error("name list text longer than 4 GiB");

    auto data = std::make_shared<detail::NameTableData>();
    data->ownedText = std::move(text);
    const std::string_view all = data->ownedText;
    // Exactly one row per line at most, so the rows are never copied to grow.
    const std::size_t lines = lines::count(all);
    if (lines > kMaxNameListRows)
        throw std::length_error("name list of more than 2^30 lines");
    data->ownedRows.reserve(lines);
    lines::forEach(all, firstLineOffset(all), [&](std::string_view line) {
        if (isBlank(line))
            return;
        const std::string_view english = englishField(line);
        const bool ascii = utf8::isAscii(english);
        const auto row = static_cast<std::uint32_t>(data->ownedRows.size());
        std::uint16_t sizeField = detail::RowSpan::kLongName;
        if (english.size() < detail::RowSpan::kLongName)
            sizeField = static_cast<std::uint16_t>(english.size());
        else
            data->ownedLongEnglishSizes.push_back(
                {row, static_cast<std::uint32_t>(english.size())});
        const auto flag = ascii ? std::uint16_t{0} : detail::RowSpan::kNotAscii;
        data->ownedRows.push_back({static_cast<std::uint32_t>(english.data() - all.data()),
            static_cast<std::uint16_t>(sizeField | flag), detail::keyTag(keyCodeOfName(english))});
        const std::size_t chars = ascii ? english.size() : utf8::length(english);
        data->maxEnglishChars = std::max(data->maxEnglishChars, static_cast<std::uint32_t>(chars));
        data->englishChars += chars;
    });
    // Blank lines leave room unused; give it back only when it is worth a copy.
    if (data->ownedRows.capacity() - data->ownedRows.size() > data->ownedRows.size() / 4)
        data->ownedRows.shrink_to_fit();
    data->adoptOwned();
    return data;
}

const std::shared_ptr<const detail::NameTableData> &emptyData()
{
    static const std::shared_ptr<const detail::NameTableData> empty
        = std::make_shared<const detail::NameTableData>();
    return empty;
}

} // namespace

namespace detail {

std::size_t NameTableData::longEnglishSize(std::size_t row) const
{
    const auto found = std::lower_bound(longEnglishSizes.begin(), longEnglishSizes.end(), row,
        [](const LongEnglishSize &entry, std::size_t r) { return entry.row < r; });
    return found->size;
}

std::string_view hawaiianField(std::string_view text, std::size_t englishEnd)
{
    // The second field alone: what follows the English name up to the next tab or line end,
    // after the tab that ends the English field.
    const std::size_t lineEnd = lines::endOfLine(text, englishEnd);
    const std::string_view rest = text.substr(englishEnd, lineEnd - englishEnd);
    const std::size_t tab = rest.find('\t');
    if (tab == std::string_view::npos)
        return {};
    const std::string_view field = rest.substr(tab + 1);
    return text::trimmed(field.substr(0, field.find('\t')));
}

} // namespace detail

NameTable::NameTable()
    : m_table(emptyData())
{ }

NameTable::NameTable(std::shared_ptr<const detail::NameTableData> table,
    std::shared_ptr<const detail::NameIndexData> index)
    : m_table(std::move(table))
    , m_index(std::move(index))
{ }

std::size_t NameTable::size() const
{
    return m_table->rows.size();
}

std::string_view NameTable::english(std::size_t row) const
{
    return m_table->english(row);
}

std::string_view NameTable::text() const
{
    return m_table->text;
}

bool NameTable::englishIsAscii(std::size_t row) const
{
    return m_table->rows[row].englishIsAscii();
}

NameRecord NameTable::fields(std::size_t row) const
{
    NameRecord record;
    record.english = english(row);
    const std::string_view text = m_table->text;
    const std::size_t after = m_table->rows[row].englishOffset + record.english.size();
    const std::size_t lineEnd = lines::endOfLine(text, after);
    readFieldsAfterEnglish(text.substr(after, lineEnd - after), record);
    return record;
}

NameRecord NameTable::operator[](std::size_t row) const
{
    NameRecord record = fields(row);
    record.key = StringUtils::Soundex(record.english, true);
    return record;
}

std::string_view NameTable::hawaiian(std::size_t row) const
{
    const std::string_view english = m_table->english(row);
    if (m_index != nullptr)
        return detail::hawaiianOf(*m_table, *m_index, row, english);
    return detail::hawaiianField(m_table->text,
        static_cast<std::size_t>(english.data() - m_table->text.data()) + english.size());
}

std::optional<std::string_view> NameTable::plainPair(std::size_t row) const
{
    if (m_index == nullptr)
        return std::nullopt;
    const std::string_view pair = detail::plainPairOf(*m_table, *m_index, row);
    if (pair.data() == nullptr)
        return std::nullopt;
    return pair;
}

std::size_t NameTable::tableBytes() const
{
    return m_table->bytes();
}

std::size_t NameTable::indexBytes() const
{
    return m_index ? m_index->bytes() : 0;
}

NameTable NameTable::withIndex() const
{
    return NameTable(m_table, detail::buildNameIndex(*m_table));
}

std::optional<NameTable> NameTable::withIndexWithin(std::size_t bytes) const
{
    auto index = detail::buildNameIndex(*m_table, bytes);
    if (!index)
        return std::nullopt;
    return NameTable(m_table, std::move(index));
}

NameTable parseNameList(std::string text, Indexing indexing)
{
    NameTable table(buildRows(std::move(text)), nullptr);
    return indexing == Indexing::Build ? table.withIndex() : table;
}

} // namespace quillora
