/*
 * Loads a UTF-8 resource and ends every line with a carriage return.
 */
#include "gui/textresource.h"

#include <QFile>

namespace quillora {

QString textResource(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    // Pairs go first, so "\r\n" becomes one carriage return rather than two.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    text.replace(u'\n', u'\r');
    return text;
}

} // namespace quillora
