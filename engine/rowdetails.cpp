/*
 * Turns one result row into short pieces of text, each kept on a single line, and joins them into
 * a multi-line details text. rowDetails() fills a RowDetails from several sources: the kind comes
 * from matchKindInWords() and the source from sourceInWords(). The note and modern spelling pass
 * through oneLine(). The syllable fields come from pronounce(), and the word note from the
 * glossary. The table overload looks up the row's record and forwards to the field overload.
 * formatRowDetails() then capitalises each non-empty field and joins them with line feeds.
 */
#include "engine/rowdetails.h"

#include "engine/pronunciation.h"
#include "engine/textcase.h"
#include "engine/utf8.h"

#include <optional>

namespace quillora {

namespace {

// The text trimmed, each control character (C0, DEL, C1) and each line or paragraph separator
// (U+2028, U+2029, which a tooltip draws as a line break) replaced by a space so that it cannot
// break a line of the details. Invalid bytes pass through as they are.
std::string oneLine(std::string_view text)
{
    std::u32string codePoints = utf8::decode(text::trimmed(text));
    for (char32_t &cp : codePoints) {
        // Below 0x20 is C0; 0x7F up to 0x9F covers DEL and C1.
        if (cp < 0x20 || (cp >= 0x7F && cp < 0xA0) || cp == 0x2028 || cp == 0x2029)
            cp = U' ';
    }
    // The second trim is needed because a replaced character at an end becomes a space. For
    // example, "Abe\x01" survives the first trim, since U+0001 is no white space; it then becomes
    // "Abe " and finally "Abe".
    return std::string(text::trimmed(utf8::encode(codePoints)));
}

// The text with its first character upper-cased.
std::string capitalised(std::string_view text)
{
    // A size of 0 gives an empty result.
    const utf8::Decoded first = utf8::decodeFirst(text);
    std::string out;
    if (first.size == 0)
        return out;
    // Only the first code point changes. The rest is copied byte for byte, so any invalid bytes
    // after it stay as they were.
    utf8::append(out, text::toUpper(first.codePoint));
    out += text.substr(first.size);
    return out;
}

} // namespace

std::string_view matchKindInWords(MatchKind kind)
{
    switch (kind) {
    case MatchKind::Exact:
        return "exact match";
    case MatchKind::SoundAlike:
        return "sounds alike";
    case MatchKind::NearSpelling:
        return "spelled one letter apart";
    case MatchKind::LetterByLetter:
        return "letter by letter, by rule";
    }
    // Reached only for a value outside the enumerators. The empty text is skipped by
    // formatRowDetails().
    return "";
}

std::string sourceInWords(std::string_view provenanceTag)
{
    struct Known
    {
        std::string_view tag;
        std::string_view words;
    };
    // Two tags share one wording, so the displayed source cannot tell rule:pron from rule:espeak.
    static constexpr Known kKnown[] = {
        {"haw:name", "already a Hawaiian name"},
        {"trad:bible", "traditional form, from the Hawaiian Bible"},
        {"trad:historic", "traditional form, borne by people of the Hawaiian kingdom"},
        {"trad:usage", "in established use"},
        {"trad:meaning", "a Hawaiian word with the same meaning, not the same sound"},
        {"rule:pron", "made by rule from the English pronunciation"},
        {"rule:espeak", "made by rule from the English pronunciation"},
        {"rule:es", "made by rule from the Spanish pronunciation"},
        {"rule:pt", "made by rule from the Portuguese pronunciation"},
        {"rule:reviewed", "made by rule from a reviewed pronunciation"},
        {"rule:spell", "made by rule from the spelling"},
    };
    // The tag is put on one line before matching, so "  trad:bible\n" still matches. An unknown
    // tag shown after "source: " also cannot break a line.
    const std::string tag = oneLine(provenanceTag);
    if (tag.empty())
        return "source not recorded";
    for (const Known &known : kKnown) {
        if (tag == known.tag)
            return std::string(known.words);
    }
    return "source: " + tag;
}

RowDetails rowDetails(MatchKind kind, std::string_view hawaiian, std::string_view provenanceTag,
    std::string_view note, std::string_view modernSpelling, const Glossary *glossary)
{
    RowDetails details;
    details.kind = matchKindInWords(kind);
    // Note and modern spelling stay empty here, so pronounce() gets an empty modern spelling.
    if (kind == MatchKind::LetterByLetter) {
        details.source = "not in the list: made by rule from the typed spelling";
    } else {
        details.source = sourceInWords(provenanceTag);
        details.note = oneLine(note);
        details.modernSpelling = oneLine(modernSpelling);
    }
    // When pronounce() gives nothing, all three syllable fields stay empty.
    if (const std::optional<Pronunciation> said = pronounce(hawaiian, details.modernSpelling)) {
        details.syllables = said->syllableList();
        details.syllableGuide = said->guide;
        details.respelling = said->respelling;
    }
    if (glossary != nullptr)
        details.wordNote = oneLine(wordNote(*glossary, hawaiian).text);
    return details;
}

RowDetails rowDetails(const NameTable &table, const ResultRow &row, const Glossary *glossary)
{
    // A row with no table row has no record, so empty provenance, note and modern spelling are
    // passed.
    if (!row.tableRow)
        return rowDetails(row.kind, row.hawaiian, {}, {}, {}, glossary);
    const NameRecord record = table[*row.tableRow];
    return rowDetails(
        row.kind, row.hawaiian, record.provenance, record.note, record.modern, glossary);
}

std::string formatRowDetails(const RowDetails &details)
{
    std::string text;
    // The '\n' goes only between lines, so there is none after the last line and none at all for a
    // single line.
    const auto addLine = [&text](std::string_view line) {
        if (line.empty())
            return;
        if (!text.empty())
            text += '\n';
        text += capitalised(line);
    };
    addLine(details.kind);
    addLine(details.source);
    addLine(details.note);
    addLine(details.wordNote);
    // The test must come before the prefix is added, because the prefixed text is never empty.
    if (!details.modernSpelling.empty())
        addLine("Modern spelling: " + details.modernSpelling);
    // Only the guide is tested. With an empty respelling the line ends in "()".
    if (!details.syllableGuide.empty())
        addLine("Say it: " + details.syllableGuide + " (" + details.respelling + ')');
    return text;
}

} // namespace quillora
