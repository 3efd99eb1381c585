/*
 * Checks before start whether the environment names a display, and while the application object
 * connects it keeps back Qt's messages through an installed handler. The handler stores each
 * non-fatal message, with its category prefixed, in a static list. A fatal message instead prints
 * the display variables that are set and the held messages, then ends the process at once. The
 * guard's destructor puts back the previous handler and replays the held messages to it. The
 * handler and the list are static, so every instance shares them.
 */
#include "app/displaystartguard.h"

#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace quillora {

namespace {

// This order is also the order of the variables in the failure message.
const char *const kDisplayVariables[] = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};

// The displays that the environment names, as "DISPLAY=:1", for the message when none opens.
QString namedDisplays()
{
    QStringList named;
    for (const char *variable : kDisplayVariables) {
        const QByteArray value = qgetenv(variable);
        if (!value.isEmpty())
            named << QString::fromLatin1(variable) + u'=' + QString::fromLocal8Bit(value);
    }
    return named.join(QStringLiteral(", "));
}

} // namespace

bool displayNamed()
{
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
    // Any one of the three that is set and non-empty is enough, so QT_QPA_PLATFORM alone passes
    // even with no DISPLAY.
    for (const char *variable : kDisplayVariables) {
        if (!qEnvironmentVariableIsEmpty(variable))
            return true;
    }
    return false;
#else
    return true;
#endif
}

DisplayStartGuard::DisplayStartGuard()
{
    s_previous = qInstallMessageHandler(&DisplayStartGuard::handle);
}

DisplayStartGuard::~DisplayStartGuard()
{
    qInstallMessageHandler(s_previous);
    // std::exchange empties the list before replaying it, in arrival order, to the restored
    // handler.
    for (const Held &held : std::exchange(s_held, {}))
        s_previous(held.type, QMessageLogContext(), held.text);
}

void DisplayStartGuard::handle(
    QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QString category = QString::fromLatin1(context.category ? context.category : "");
    // Category "qt.x" with message "m" gives "qt.x: m".
    const QString text = category.isEmpty() || category == QLatin1String("default")
        ? message
        : category + QStringLiteral(": ") + message;
    if (type != QtFatalMsg) {
        s_held.append({type, text});
        return;
    }
    // The fatal message itself is never printed, only the held ones.
    std::fprintf(stderr, "quillora: cannot open the display (%s).\n", qPrintable(namedDisplays()));
    for (const Held &held : s_held)
        std::fprintf(stderr, "  %s\n", qPrintable(held.text));
    // Flushed here because std::_Exit does not flush stdio.
    std::fflush(stderr);
    // Nothing of the program exists yet that would need its destructors.
    std::_Exit(EXIT_FAILURE);
}

} // namespace quillora
