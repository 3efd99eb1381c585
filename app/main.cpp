// Quillora: finds the Hawaiian forms of English first names.

#include "app/displaystartguard.h"
#include "gui/appcontroller.h"
#include "gui/buildversion.h"
#include "gui/pictures.h"
#include "speech/synthesizer.h"

#include <QApplication>
#include <QThreadPool>

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

// A form still being said on a worker thread is said to the end: espeak-ng cannot be left in the
// middle of it. This is the one place where the program waits for it, after the windows have gone.
// A sound server that hangs would hold it for half a minute, so the wait is bounded, and past it
// the process ends at once with the call still inside espeak-ng.
void waitForFormBeingSaid(int status)
{
    if (!quillora::speech::waitUntilIdle(quillora::speech::quitWaitLimit)) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
    QThreadPool::globalInstance()->waitForDone();
}

} // namespace

int main(int argc, char *argv[])
{
    if (!quillora::displayNamed()) {
        std::fputs(
            "quillora: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
            "Quillora is a desktop application: start it from a desktop session, or under a\n"
            "virtual display with  xvfb-run -a quillora.\n"
            "For a search without a display, use  quillora-lookup NAME.\n",
            stderr);
        return EXIT_FAILURE;
    }

    std::optional<quillora::DisplayStartGuard> startGuard(std::in_place);
    QApplication app(argc, argv);
    startGuard.reset();
    QApplication::setApplicationName(QStringLiteral("Quillora"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quillora"));
    QApplication::setApplicationVersion(QString::fromLatin1(quillora::kBuildVersionNumber));
    QApplication::setOrganizationName(QStringLiteral("Quillora"));
    QApplication::setDesktopFileName(QStringLiteral("org.quillora.Quillora"));
    QApplication::setWindowIcon(quillora::pictures::applicationIcon());

    // When the display goes away while the program runs, Qt ends the process with exit status 1:
    // the controller lives on this stack, so nothing that exit() destroys holds a window or a menu.
    int status = 0;
    {
        quillora::AppController controller;
        controller.showMainWindow();
        status = QApplication::exec();
    } // the windows and the menus go here, before the application object
    waitForFormBeingSaid(status);
    return status;
}
