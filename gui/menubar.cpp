/*
 * Builds the File, Edit and Help menus once and hands the same menu and action objects to every
 * window that needs them. The menus are held by unique pointers, while each item is a child of
 * this object, so a window's menu bar or action list only refers to them. attachTo places the
 * menus in a main window's bar, and addShortcutsTo gives the shortcut-bearing items to windows
 * without one. The Edit items are re-enabled whenever focus moves or the Edit menu opens, so their
 * state follows the focused control.
 */
#include "gui/menubar.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace quillora {

namespace {

// A menu with its name on itself and on the action that opens it.
std::unique_ptr<QMenu> makeMenu(const QString &name, const QString &text)
{
    auto menu = std::make_unique<QMenu>(text);
    menu->setObjectName(name);
    // The action that opens the menu takes the menu's own name, so a search by name finds the menu
    // whichever object it looks at.
    menu->menuAction()->setObjectName(name);
    return menu;
}

} // namespace

MenuBar::MenuBar(QObject *parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("MenuBar1"));
    createFileMenu();
    createEditMenu();
    createHelpMenu();
}

// The menus go before the actions, which are children of this object.
MenuBar::~MenuBar() = default;

QAction *MenuBar::addItem(
    QMenu *menu, const QString &name, const QString &text, const QKeySequence &shortcut)
{
    // The item is parented to this object rather than to the menu, so it can also be added to
    // other windows through addShortcutsTo.
    auto *action = new QAction(text, this);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    menu->addAction(action);
    return action;
}

void MenuBar::createFileMenu()
{
    m_fileMenu = makeMenu(QStringLiteral("FileMenu"), tr("&File"));
    m_quit = addItem(m_fileMenu.get(), QStringLiteral("FileQuit"), tr("&Quit"),
        QKeySequence(Qt::CTRL | Qt::Key_Q));
    // With this role, Qt may move the item to the place the platform uses for quitting, such as
    // the application menu on macOS.
    m_quit->setMenuRole(QAction::QuitRole);
}

void MenuBar::createEditMenu()
{
    m_editMenu = makeMenu(QStringLiteral("EditMenu"), tr("&Edit"));
    QMenu *menu = m_editMenu.get();
    const auto editItem = [&](const QString &name, const QString &text,
                              const QKeySequence &shortcut, EditCommand command) {
        QAction *action = addItem(menu, name, text, shortcut);
        // The command is captured by value, so each item keeps its own command after editItem
        // returns.
        connect(action, &QAction::triggered, this, [command] { runEditCommand(command); });
        m_editItems.append({action, command});
    };
    const auto separator = [&](const QString &name) {
        QAction *action = menu->addSeparator();
        action->setObjectName(name);
    };
    editItem(QStringLiteral("EditUndo"), tr("&Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z),
        EditCommand::Undo);
    separator(QStringLiteral("UntitledMenu1"));
    editItem(QStringLiteral("EditCut"), tr("Cu&t"), QKeySequence(Qt::CTRL | Qt::Key_X),
        EditCommand::Cut);
    editItem(QStringLiteral("EditCopy"), tr("&Copy"), QKeySequence(Qt::CTRL | Qt::Key_C),
        EditCommand::Copy);
    editItem(QStringLiteral("EditPaste"), tr("&Paste"), QKeySequence(Qt::CTRL | Qt::Key_V),
        EditCommand::Paste);
    // Delete has an empty shortcut, so addShortcutsTo leaves it out of windows that have no menu
    // bar.
    editItem(QStringLiteral("EditClear"), tr("&Delete"), QKeySequence(), EditCommand::Clear);
    separator(QStringLiteral("UntitledMenu0"));
    editItem(QStringLiteral("EditSelectAll"), tr("Select &All"), QKeySequence(Qt::CTRL | Qt::Key_A),
        EditCommand::SelectAll);

    // An item that cannot act is disabled, and its shortcut then goes to the focused control,
    // which handles the standard editing keys itself in the same way.
    connect(menu, &QMenu::aboutToShow, this, &MenuBar::updateEditItems);
    // Following focus changes keeps the items' enabled state current while the menu is closed,
    // which matters because a disabled item's shortcut passes to the focused control.
    connect(qApp, &QApplication::focusChanged, this, &MenuBar::updateEditItems);
    // Sets the starting state before any focus change or menu opening has happened.
    updateEditItems();
}

void MenuBar::createHelpMenu()
{
    m_helpMenu = makeMenu(QStringLiteral("HelpMenu"), tr("&Help"));
    m_help = addItem(m_helpMenu.get(), QStringLiteral("HelpHelp"), tr("&Help..."), QKeySequence());
    m_about = addItem(
        m_helpMenu.get(), QStringLiteral("HelpAbout"), tr("&About Quillora..."), QKeySequence());
    m_about->setMenuRole(QAction::AboutRole);
}

void MenuBar::updateEditItems()
{
    QWidget *focus = QApplication::focusWidget();
    for (const auto &[action, command] : std::as_const(m_editItems))
        action->setEnabled(canRunEditCommand(command, focus));
}

void MenuBar::attachTo(QMainWindow *window) const
{
    // The menu bar does not take ownership of the menus, so they stay owned here and can also
    // serve other windows.
    for (QMenu *menu : menus())
        window->menuBar()->addMenu(menu);
}

void MenuBar::addShortcutsTo(QWidget *window) const
{
    for (QMenu *menu : menus()) {
        for (QAction *action : menu->actions()) {
            // Separators and the Help and About items have no shortcut, so they are skipped.
            if (!action->shortcut().isEmpty())
                window->addAction(action);
        }
    }
}

QAction *MenuBar::item(const QString &name) const
{
    for (QMenu *menu : menus()) {
        // A menu's name is checked before its items, and the first match in bar order is returned.
        if (menu->objectName() == name)
            return menu->menuAction();
        for (QAction *action : menu->actions()) {
            if (action->objectName() == name)
                return action;
        }
    }
    return nullptr;
}

QList<QMenu *> MenuBar::menus() const
{
    return {m_fileMenu.get(), m_editMenu.get(), m_helpMenu.get()};
}

} // namespace quillora
