#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

namespace quillora {

/// Whether the environment names a display (DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM); without
/// one Qt would stop with a message about platform plugins.
bool displayNamed();

/// Held while the application object connects to the display. Qt's notices are kept back; when
/// the display cannot be opened, Qt ends the start with a fatal error that advises reinstalling
/// the application, and the guard says instead which display failed, shows Qt's notices as the
/// details, and ends the process with status 1. Once the guard goes, the notices go out as usual.
class DisplayStartGuard final
{
public:
    DisplayStartGuard();
    ~DisplayStartGuard();
    DisplayStartGuard(const DisplayStartGuard &) = delete;
    DisplayStartGuard &operator=(const DisplayStartGuard &) = delete;

private:
    struct Held
    {
        QtMsgType type;
        QString text;
    };

    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message);

    static inline QtMessageHandler s_previous = nullptr;
    static inline QList<Held> s_held;
};

} // namespace quillora
