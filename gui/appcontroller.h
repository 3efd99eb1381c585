#pragma once

#include "engine/bundled.h"
#include "engine/nametable.h"
#include "gui/speechplayer.h"

#include <QObject>
#include <QPointer>

namespace quillora {

class AboutWindow;
class HelpWindow;
class MainWindow;
class MenuBar;

/// The owner of the program's windows and menus, created by main(): it builds the menus and the
/// main window, connects Quit, Help and About, and opens the Help and About windows on demand,
/// at most one of each. Windows delete themselves when the user closes them; what is still open
/// when the controller goes is deleted with it, before the application object.
class AppController final : public QObject
{
    Q_OBJECT

public:
    /// Builds the menus and the main window, which searches `nameTable` and says forms through
    /// `say` (espeak-ng when none is given); nothing is shown yet.
    explicit AppController(NameTable nameTable = bundledNameTable(),
        SpeechPlayer::SayFunction say = {}, QObject *parent = nullptr);
    ~AppController() override;

    MenuBar *menuBar() const { return m_menuBar; }
    /// The open window of each kind, or null: the main window once the user has closed it (it
    /// does not come back), the Help and About windows before they are opened and after they
    /// are closed.
    MainWindow *mainWindow() const;
    HelpWindow *helpWindow() const;
    AboutWindow *aboutWindow() const;

public slots:
    void showMainWindow();
    /// The Help command: the open help window, as the user left it, or a new one, in front.
    void showHelp();
    /// The About command: the open About window or a new one, with its credits, in front.
    void showAbout();

private:
    MenuBar *m_menuBar;
    QPointer<MainWindow> m_mainWindow;
    QPointer<HelpWindow> m_helpWindow;
    QPointer<AboutWindow> m_aboutWindow;
};

} // namespace quillora
