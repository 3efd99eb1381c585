#include "gui/appcontroller.h"

#include "gui/aboutwindow.h"
#include "gui/helpwindow.h"
#include "gui/mainwindow.h"
#include "gui/menubar.h"

#include <QAction>
#include <QCoreApplication>

namespace quillora {

namespace {

// A window that was shown and is hidden again has been closed. It waits a moment for its
// deletion (it deletes itself on close), but it is no longer open: the next command builds a new
// one.
template <typename Window>
Window *openWindow(const QPointer<Window> &window)
{
    const bool closed
        = window && window->testAttribute(Qt::WA_WState_ExplicitShowHide) && window->isHidden();
    return closed ? nullptr : window.data();
}

void bringToFront(QWidget *window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

AppController::AppController(NameTable nameTable, SpeechPlayer::SayFunction say, QObject *parent)
    : QObject(parent)
    , m_menuBar(new MenuBar(this))
{
    setObjectName(QStringLiteral("App"));
    m_mainWindow = new MainWindow(m_menuBar, std::move(nameTable), std::move(say));
    m_mainWindow->setAttribute(Qt::WA_DeleteOnClose);
    // Quit at any time, whatever windows are open; closing the last window quits as well.
    connect(m_menuBar->quitAction(), &QAction::triggered, QCoreApplication::instance(),
        &QCoreApplication::quit, Qt::QueuedConnection);
    connect(m_menuBar->helpAction(), &QAction::triggered, this, &AppController::showHelp);
    connect(m_menuBar->aboutAction(), &QAction::triggered, this, &AppController::showAbout);
}

AppController::~AppController()
{
    // The menus outlive the windows that show them.
    delete m_aboutWindow;
    delete m_helpWindow;
    delete m_mainWindow;
}

MainWindow *AppController::mainWindow() const
{
    return openWindow(m_mainWindow);
}

HelpWindow *AppController::helpWindow() const
{
    return openWindow(m_helpWindow);
}

AboutWindow *AppController::aboutWindow() const
{
    return openWindow(m_aboutWindow);
}

void AppController::showMainWindow()
{
    if (MainWindow *window = mainWindow())
        bringToFront(window);
}

void AppController::showHelp()
{
    if (!helpWindow()) {
        m_helpWindow = new HelpWindow;
        m_menuBar->addShortcutsTo(m_helpWindow);
    }
    bringToFront(m_helpWindow);
}

void AppController::showAbout()
{
    if (!aboutWindow()) {
        m_aboutWindow = new AboutWindow;
        m_menuBar->addShortcutsTo(m_aboutWindow);
    }
    m_aboutWindow->setCreditsShown(true);
    bringToFront(m_aboutWindow);
}

} // namespace quillora
