// The menu bar: its tree of menus and items, the shortcuts in every window, and the editing
// commands on the focused text field.

#include "gui/aboutwindow.h"
#include "gui/appcontroller.h"
#include "gui/helpwindow.h"
#include "gui/mainwindow.h"
#include "gui/menubar.h"
#include "gui/resultsmodel.h"
#include "tests/gui/guitest.h"

#include <QAction>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextEdit>
#include <QTreeView>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

using quillora::AppController;
using quillora::MainWindow;
using quillora::MenuBar;

namespace {

// The six Edit commands in menu order, without separators. enabledEditItems reports in this order,
// and the list doubles as the expectation when all six are enabled.
const QStringList kEditItems{
    u"EditUndo"_s, u"EditCut"_s, u"EditCopy"_s, u"EditPaste"_s, u"EditClear"_s, u"EditSelectAll"_s};

// Chooses an Edit item as the user does: the menu opens, which brings the items up to date, and
// the item is triggered (a disabled one is not).
void chooseEditItem(const MenuBar &bar, const QString &name)
{
    // Emitting aboutToShow stands in for opening the menu. The items' enabled states follow the
    // widget that has focus at that moment. Triggering a disabled QAction does nothing.
    emit bar.item(u"EditMenu"_s)->menu()->aboutToShow();
    bar.item(name)->trigger();
}

// The same refresh comes first. The result keeps the order of kEditItems, so comparing it with an
// expected list also checks that order.
QStringList enabledEditItems(const MenuBar &bar)
{
    emit bar.item(u"EditMenu"_s)->menu()->aboutToShow();
    QStringList enabled;
    for (const QString &name : kEditItems) {
        if (bar.item(name)->isEnabled())
            enabled << name;
    }
    return enabled;
}

// With this table, a search for "Kathy" gives three rows, which
// copyPutsTheSelectedRowsOnTheClipboard relies on.
const std::string kKathyList = "Kathy\tKakai\nCathy\tKakalina\nKatherine\tKakalina";

} // namespace

class TestMenuBar final : public QObject
{
    Q_OBJECT

private slots:
    // Warnings fail the test. After each test, the windows left open are closed so that none holds
    // focus in the next one.
    void init() { quillora::test::failOnWarnings(); }
    void cleanup() { quillora::test::closeAllWindows(); }

    void menusHoldTheirItemsInOrder_data();
    void menusHoldTheirItemsInOrder();
    void itemsCarryTheirRoles();
    void theMainWindowShowsTheMenus();
    void shortcutsWorkInWindowsWithoutAMenuBar();
    void helpAndAboutOpenTheirWindows();
    void editCommandsActOnTheFocusedField();
    void editItemsAreEnabledWhereTheyCanAct_data();
    void editItemsAreEnabledWhereTheyCanAct();
    void copyPutsTheSelectedRowsOnTheClipboard();
};

// Each row gives a menu's object name and text. Then, for each of its actions in order, it lists
// the object name, the text ("-" for a separator) and the shortcut in portable form. Separators
// and items without a shortcut expect an empty string. Edit thus has eight entries: six commands
// and two separators named UntitledMenu1 and UntitledMenu0.
void TestMenuBar::menusHoldTheirItemsInOrder_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("menuText");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("shortcuts");
    // clang-format off
    QTest::newRow("File")
        << u"FileMenu"_s << u"&File"_s
        << QStringList{u"FileQuit"_s}
        << QStringList{u"&Quit"_s}
        << QStringList{u"Ctrl+Q"_s};
    QTest::newRow("Edit")
        << u"EditMenu"_s << u"&Edit"_s
        << QStringList{u"EditUndo"_s, u"UntitledMenu1"_s, u"EditCut"_s, u"EditCopy"_s,
                       u"EditPaste"_s, u"EditClear"_s, u"UntitledMenu0"_s, u"EditSelectAll"_s}
        << QStringList{u"&Undo"_s, u"-"_s, u"Cu&t"_s, u"&Copy"_s,
                       u"&Paste"_s, u"&Delete"_s, u"-"_s, u"Select &All"_s}
        << QStringList{u"Ctrl+Z"_s, QString(), u"Ctrl+X"_s, u"Ctrl+C"_s,
                       u"Ctrl+V"_s, QString(), QString(), u"Ctrl+A"_s};
    QTest::newRow("Help")
        << u"HelpMenu"_s << u"&Help"_s
        << QStringList{u"HelpHelp"_s, u"HelpAbout"_s}
        << QStringList{u"&Help..."_s, u"&About Quillora..."_s}
        << QStringList{QString(), QString()};
    // clang-format on
}

void TestMenuBar::menusHoldTheirItemsInOrder()
{
    QFETCH(QString, menu);
    QFETCH(QString, menuText);
    QFETCH(QStringList, names);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, shortcuts);

    // A MenuBar with no window: its menus and actions exist on their own.
    const MenuBar bar;
    QAction *menuItem = bar.item(menu);
    QVERIFY(menuItem && menuItem->menu());
    QCOMPARE(menuItem->text(), menuText);
    const QList<QAction *> items = menuItem->menu()->actions();
    QCOMPARE(items.size(), names.size());
    for (qsizetype i = 0; i < items.size(); ++i) {
        QCOMPARE(items[i]->objectName(), names[i]);
        QCOMPARE(items[i]->isSeparator() ? u"-"_s : items[i]->text(), texts[i]);
        // PortableText spells shortcuts as "Ctrl+Z" on every platform, where the native form
        // differs on macOS.
        QCOMPARE(items[i]->shortcut().toString(QKeySequence::PortableText), shortcuts[i]);
    }
}

void TestMenuBar::itemsCarryTheirRoles()
{
    const MenuBar bar;
    // The role accessors must return the very actions found in the menus. QuitRole and AboutRole
    // let Qt move these items into the macOS application menu.
    QCOMPARE(bar.item(u"FileQuit"_s), bar.quitAction());
    QCOMPARE(bar.item(u"HelpHelp"_s), bar.helpAction());
    QCOMPARE(bar.item(u"HelpAbout"_s), bar.aboutAction());
    QCOMPARE(bar.quitAction()->menuRole(), QAction::QuitRole);
    QCOMPARE(bar.aboutAction()->menuRole(), QAction::AboutRole);
    // Exactly three menus: File, Edit and Help.
    QCOMPARE(bar.menus().size(), 3);
    // No Close, New, Open, Save or Preferences.
    for (const char *absent : {"FileClose", "FileNew", "FileOpen", "FileSave", "EditPreferences"})
        QVERIFY(!bar.item(QString::fromLatin1(absent)));
}

void TestMenuBar::theMainWindowShowsTheMenus()
{
    // The window's menu bar must hold the controller's own QMenu objects, in the same order.
    // Pointers are compared, so copies would fail.
    AppController controller(quillora::test::nameTable(kKathyList));
    QList<QMenu *> shown;
    for (QAction *action : controller.mainWindow()->menuBar()->actions())
        shown.append(action->menu());
    QCOMPARE(shown, controller.menuBar()->menus());
}

void TestMenuBar::shortcutsWorkInWindowsWithoutAMenuBar()
{
    // The help window has no menu bar; Quit's shortcut works in it all the same, also once the
    // main window has gone.
    AppController controller(quillora::test::nameTable(kKathyList));
    // The main window is closed first, so the shortcut cannot depend on it. Ctrl+Q goes to the
    // focused widget in the active help window, and the spy requires exactly one trigger.
    controller.mainWindow()->close();
    controller.showHelp();
    QWidget *help = controller.helpWindow();
    QVERIFY(QTest::qWaitForWindowActive(help));
    QSignalSpy triggered(controller.menuBar()->quitAction(), &QAction::triggered);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::ControlModifier);
    QCOMPARE(triggered.size(), 1);
}

void TestMenuBar::helpAndAboutOpenTheirWindows()
{
    AppController controller(quillora::test::nameTable(kKathyList));
    // Neither window exists before it is asked for. Opening Help leaves About still uncreated.
    QVERIFY(!controller.helpWindow());
    QVERIFY(!controller.aboutWindow());
    controller.menuBar()->helpAction()->trigger();
    QVERIFY(controller.helpWindow() && controller.helpWindow()->isVisible());
    QVERIFY(!controller.aboutWindow());
    controller.menuBar()->aboutAction()->trigger();
    QVERIFY(controller.aboutWindow() && controller.aboutWindow()->isVisible());
}

void TestMenuBar::editCommandsActOnTheFocusedField()
{
    const MenuBar bar;
    // The window uses this bar, so its Edit items act on this window's focused field.
    MainWindow window(&bar, quillora::test::nameTable(kKathyList));
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const auto run = [&bar](const char *item) { chooseEditItem(bar, QString::fromLatin1(item)); };
    QLineEdit *field = window.nameField();
    field->setFocus();
    QTRY_VERIFY(field->hasFocus());
    QTest::keyClicks(field, u"Kathy"_s);

    // The steps build on each other. Select All selects "Kathy", Copy puts it on the clipboard,
    // Delete empties the field, two pastes give "KathyKathy", and one Undo takes back only the
    // second paste.
    run("EditSelectAll");
    QCOMPARE(field->selectedText(), u"Kathy"_s);
    run("EditCopy");
    QCOMPARE(QGuiApplication::clipboard()->text(), u"Kathy"_s);
    run("EditClear");
    QCOMPARE(field->text(), QString());
    run("EditPaste");
    run("EditPaste");
    QCOMPARE(field->text(), u"KathyKathy"_s);
    run("EditUndo");
    QCOMPARE(field->text(), u"Kathy"_s);
    // Delete removes the selection only: with none, the letter after the caret stays.
    field->setCursorPosition(2);
    run("EditClear");
    QCOMPARE(field->text(), u"Kathy"_s);
    // Selects "Ka". Cut leaves "thy" and puts "Ka" on the clipboard.
    field->setSelection(0, 2);
    run("EditCut");
    QCOMPARE(field->text(), u"thy"_s);
    QCOMPARE(QGuiApplication::clipboard()->text(), u"Ka"_s);
}

// Each row names where the focus goes and the Edit items expected to be enabled, in kEditItems
// order.
void TestMenuBar::editItemsAreEnabledWhereTheyCanAct_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QStringList>("enabled");
    // clang-format off
    QTest::newRow("an empty name field takes a paste only")
        << u"empty field"_s << QStringList{u"EditPaste"_s};
    QTest::newRow("a typed name, all of it selected, takes every command")
        << u"selected field"_s << kEditItems;
    QTest::newRow("a typed name without a selection cannot be cut, copied or deleted")
        << u"typed field"_s
        << QStringList{u"EditUndo"_s, u"EditPaste"_s, u"EditSelectAll"_s};
    QTest::newRow("the results list with a selected row copies and selects")
        << u"list with a selection"_s << QStringList{u"EditCopy"_s, u"EditSelectAll"_s};
    QTest::newRow("the results list with no row selected only selects")
        << u"list without a selection"_s << QStringList{u"EditSelectAll"_s};
    QTest::newRow("the empty results list takes nothing")
        << u"empty list"_s << QStringList{};
    QTest::newRow("the Find button takes nothing") << u"button"_s << QStringList{};
    QTest::newRow("the read-only help text copies its selection and selects")
        << u"help text"_s << QStringList{u"EditCopy"_s, u"EditSelectAll"_s};
    // clang-format on
}

// The target is built as the row's name says. A "typed field" gets "Kathy" with no selection, the
// list rows run a search to get rows, and the help text has all of its read-only text selected.
void TestMenuBar::editItemsAreEnabledWhereTheyCanAct()
{
    QFETCH(QString, focus);
    QFETCH(QStringList, enabled);
    AppController controller(quillora::test::nameTable(kKathyList));
    MainWindow *window = controller.mainWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QWidget *target = nullptr;
    if (focus.endsWith(u"field"_s)) {
        target = window->nameField();
        if (focus != u"empty field"_s)
            QTest::keyClicks(window->nameField(), u"Kathy"_s);
        if (focus == u"selected field"_s)
            window->nameField()->selectAll();
    } else if (focus.contains(u"list"_s)) {
        target = window->resultsView();
        if (focus != u"empty list"_s)
            window->findName(u"Kathy"_s);
        if (focus == u"list with a selection"_s)
            window->resultsView()->selectionModel()->select(window->results()->index(0, 0),
                QItemSelectionModel::Select | QItemSelectionModel::Rows);
    } else if (focus == u"button"_s) {
        target = window->findButton();
    } else {
        controller.showHelp();
        QVERIFY(QTest::qWaitForWindowActive(controller.helpWindow()));
        auto *text = controller.helpWindow()->findChild<QTextEdit *>(u"EditField1"_s);
        QVERIFY(text);
        text->selectAll();
        target = text;
    }
    target->setFocus();
    // The enabled states follow the focused widget, so QTRY waits until the focus has really
    // arrived before the menu is refreshed.
    QTRY_COMPARE(QApplication::focusWidget(), target);
    QCOMPARE(enabledEditItems(*controller.menuBar()), enabled);
}

void TestMenuBar::copyPutsTheSelectedRowsOnTheClipboard()
{
    const MenuBar bar;
    MainWindow window(&bar, quillora::test::nameTable(kKathyList));
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.findName(u"Kathy"_s);
    QTreeView *list = window.resultsView();
    QCOMPARE(window.results()->rowCount(), 3);
    list->setFocus();
    QTRY_VERIFY(list->hasFocus());
    QClipboard *clipboard = QGuiApplication::clipboard();

    // With nothing selected, though a row is current, Copy leaves the clipboard alone.
    list->selectionModel()->setCurrentIndex(
        window.results()->index(1, 0), QItemSelectionModel::NoUpdate);
    clipboard->setText(u"before"_s);
    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard->text(), u"before"_s);

    // The rows in list order, as a drag gives them, by the shortcut and by the menu.
    for (const int row : {2, 0})
        list->selectionModel()->select(window.results()->index(row, 0),
            QItemSelectionModel::Select | QItemSelectionModel::Rows);
    const QString rows = u"Kathy\tKakai\nKathy\tKakahi"_s;
    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard->text(), rows);
    // The clipboard is reset so that the menu's Copy must write the rows afresh.
    clipboard->setText(u"before"_s);
    chooseEditItem(bar, u"EditCopy"_s);
    QCOMPARE(clipboard->text(), rows);
}

// Creates the application object and runs each private slot in declaration order.
QTEST_MAIN(TestMenuBar)

#include "tst_menubar.moc"
