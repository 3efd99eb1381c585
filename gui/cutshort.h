#pragma once

#include <QString>

namespace quillora {

/// The text, when it is longer than `length` UTF-16 code units, cut to that length with an
/// ellipsis as its last character; shorter texts come back as they are. A surrogate pair is
/// never split: when the cut would fall inside one, the pair goes and the text ends one unit
/// shorter.
QString cutShort(QString text, qsizetype length);

} // namespace quillora
