#pragma once

#include <string>
#include <string_view>

/// The forgiving comparison of names that the answer uses: a name typed as the user happens to
/// type it against the names and forms of the list as the list writes them.
namespace quillora::text {

/// True for the ʻokina (U+02BB) and the characters typed in its place: the apostrophe ', the
/// left and right single quotation marks ‘ ’, the grave accent ` and the modifier letter
/// apostrophe ʼ (U+02BC).
bool isOkinaOrStandIn(char32_t codePoint);

/// The key under which two spellings are the same name: `text` trimmed, each run of inner white
/// space made one space, every character decomposed and its combining marks dropped (José →
/// jose, Kāwika → kawika; the kahakō is a combining macron once decomposed), the ʻokina and the
/// characters typed for it dropped ('Iolani → iolani), and each character case-folded
/// (foldCase(), so that KAWIKA → kawika). English names and Hawaiian forms are compared by
/// this key alike. Characters without a decomposition (ø, ł, æ, ß) stay as they are; invalid
/// UTF-8 is kept byte for byte. Never fails; linear in the length.
std::string matchKey(std::string_view text);

/// `text` trimmed, its characters decomposed and their combining marks dropped, case and
/// everything else kept: José → Jose, Kāwika → Kawika. Invalid UTF-8 is kept byte for byte.
/// Never fails; linear in the length.
std::string withoutMarks(std::string_view text);

} // namespace quillora::text
