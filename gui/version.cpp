/*
 * Builds the version string from its three numbers and a suffix chosen by stage.
 */
#include "gui/version.h"

namespace quillora {

QString formatVersion(const Version &version)
{
    const QString numbers = QString::number(version.major) + u'.' + QString::number(version.minor)
        + u'.' + QString::number(version.bug);
    const QString n = QString::number(version.nonRelease);
    // With 1.2.0, stage 1 and build 3 this gives "1.2.0a3"; stage 7 gives plain "1.2.0".
    switch (version.stage) {
    case 0:
        return numbers + u" (Dev. " + n + u')';
    case 1:
        return numbers + u'a' + n;
    case 2:
        return numbers + u'b' + n;
    case 3:
        return numbers + u" (" + n + u')';
    default:
        return numbers;
    }
}

} // namespace quillora
