/*
 * Counts the line ends in text, treating LF, a lone CR and a CR LF pair each as one line end.
 */
#include "engine/lines.h"

#include <algorithm>

namespace quillora::lines {

std::size_t countLineEnds(std::string_view text)
{
    const auto lineFeeds = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    std::size_t returns = 0;
    std::size_t pairs = 0;
    for (std::size_t cr = find(text, '\r', 0); cr < text.size(); cr = find(text, '\r', cr + 1)) {
        ++returns;
        if (cr + 1 < text.size() && text[cr + 1] == '\n')
            ++pairs;
    }
    // Each CR LF pair was counted once as a CR and once as an LF, so it is subtracted once:
    // "a\r\nb\rc\n" gives 2+2−1=3.
    return lineFeeds + returns - pairs;
}

} // namespace quillora::lines
