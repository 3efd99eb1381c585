#pragma once

#include "gui/editcommands.h"

#include <QList>
#include <QObject>

#include <memory>
#include <utility>

class QAction;
class QKeySequence;
class QMainWindow;
class QMenu;
class QWidget;

namespace quillora {

/// The program's menus and their actions: File (Quit), Edit (the text-editing commands) and Help
/// (Help, About), one set for every window. The main window shows the menus in its menu bar; the
/// Help and About windows, which have none, take the actions, so that their shortcuts work there
/// too. The editing commands act on the focused control by themselves; Quit, Help and About are
/// for the owner to connect.
class MenuBar final : public QObject
{
    Q_OBJECT

public:
    explicit MenuBar(QObject *parent = nullptr);
    ~MenuBar() override;

    QAction *quitAction() const { return m_quit; }
    QAction *helpAction() const { return m_help; }
    QAction *aboutAction() const { return m_about; }

    /// The menu or item of this name (FileMenu, FileQuit, EditMenu, EditUndo, ..., HelpAbout), or
    /// null.
    QAction *item(const QString &name) const;
    /// The menus, in the order of the bar.
    QList<QMenu *> menus() const;

    /// Shows the menus in the window's menu bar.
    void attachTo(QMainWindow *window) const;
    /// Gives a window without a menu bar the actions that have shortcuts.
    void addShortcutsTo(QWidget *window) const;

public slots:
    /// Enables the Edit items that can act on the control with the keyboard focus and disables
    /// the others. Runs when the focus moves and when the Edit menu opens.
    void updateEditItems();

private:
    void createFileMenu();
    void createEditMenu();
    void createHelpMenu();
    QAction *addItem(
        QMenu *menu, const QString &name, const QString &text, const QKeySequence &shortcut);

    std::unique_ptr<QMenu> m_fileMenu;
    std::unique_ptr<QMenu> m_editMenu;
    std::unique_ptr<QMenu> m_helpMenu;
    QAction *m_quit = nullptr;
    QAction *m_help = nullptr;
    QAction *m_about = nullptr;
    QList<std::pair<QAction *, EditCommand>> m_editItems;
};

} // namespace quillora
