/*
 * Shortens display text, ending it with an ellipsis.
 */
#include "gui/cutshort.h"

namespace quillora {

QString cutShort(QString text, qsizetype length)
{
    if (text.size() <= length)
        return text;
    qsizetype keep = length - 1; // room for the ellipsis
    // With length 5, keep is 4; a high surrogate at index 3 lowers keep to 3.
    if (keep > 0 && text.at(keep - 1).isHighSurrogate())
        --keep;
    text.truncate(keep);
    text += QChar(0x2026);
    return text;
}

} // namespace quillora
