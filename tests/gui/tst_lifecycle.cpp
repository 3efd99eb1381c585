// The application's life under its controller: one window of each kind, quitting when the last
// window closes, Quit, the keys that close Help and About, and a teardown that leaves nothing.

#include "gui/aboutwindow.h"
#include "gui/appcontroller.h"
#include "gui/helpwindow.h"
#include "gui/mainwindow.h"
#include "gui/menubar.h"
#include "tests/gui/guitest.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include <chrono>

using namespace Qt::StringLiterals;

using quillora::AppController;

namespace {

const std::string kNames = "Kathy\tKakai";

// A command of the controller and the window of that kind which it opens.
struct Command
{
    void (AppController::*show)();
    QWidget *(*window)(const AppController &);
};

const Command kHelp{
    &AppController::showHelp, [](const AppController &c) -> QWidget * { return c.helpWindow(); }};
const Command kAbout{
    &AppController::showAbout, [](const AppController &c) -> QWidget * { return c.aboutWindow(); }};

// The longest an event loop of these tests may run. A window that fails to quit the application
// then fails its test with a message, long before ctest's time-out ends the whole program.
constexpr auto kLoopLimit = std::chrono::seconds(30);

struct LoopRun
{
    bool ended = false; // by the application, not by the watchdog
    int status = -1;
};

// Runs the event loop as the program does, under a watchdog.
LoopRun runEventLoop()
{
    LoopRun run;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, &watchdog, [] { QCoreApplication::exit(-1); });
    watchdog.start(kLoopLimit);
    run.status = QCoreApplication::exec();
    run.ended = watchdog.isActive();
    return run;
}

} // namespace

Q_DECLARE_METATYPE(Command)

class TestLifecycle final : public QObject
{
    Q_OBJECT

private slots:
    void init() { quillora::test::failOnWarnings(); }
    void cleanup() { quillora::test::closeAllWindows(); }

    void aCommandBringsBackTheOpenWindowUntilItCloses_data();
    void aCommandBringsBackTheOpenWindowUntilItCloses();
    void theMainWindowDoesNotComeBack();
    void closingTheLastWindowQuits();
    void closingTheMainWindowWhileHelpIsOpenDoesNotQuit();
    void quitEndsTheLoopWithSeveralWindowsOpen();
    void helpAndAboutCloseWithEscapeAndTheCloseKey_data();
    void helpAndAboutCloseWithEscapeAndTheCloseKey();
    void theControllerTakesEveryWindowAndMenuWithIt();
};

void TestLifecycle::aCommandBringsBackTheOpenWindowUntilItCloses_data()
{
    QTest::addColumn<Command>("command");
    QTest::newRow("Help") << kHelp;
    QTest::newRow("About") << kAbout;
}

void TestLifecycle::aCommandBringsBackTheOpenWindowUntilItCloses()
{
    QFETCH(Command, command);
    AppController controller(quillora::test::nameTable(kNames));
    QVERIFY(!command.window(controller));
    (controller.*command.show)();
    QPointer<QWidget> first = command.window(controller);
    QVERIFY(first && first->isVisible());
    (controller.*command.show)();
    QCOMPARE(command.window(controller), first.data());
    int windows = 0;
    for (QWidget *window : QApplication::topLevelWidgets())
        windows += window->metaObject() == first->metaObject() ? 1 : 0;
    QCOMPARE(windows, 1);

    // A closed window lives on until its deletion comes round, but it is no longer the open one.
    first->close();
    QVERIFY(first);
    QVERIFY(!command.window(controller));
    (controller.*command.show)();
    QWidget *fresh = command.window(controller);
    QVERIFY(fresh && fresh != first.data());
    QTRY_VERIFY(first.isNull());
    QCOMPARE(command.window(controller), fresh);
}

void TestLifecycle::theMainWindowDoesNotComeBack()
{
    AppController controller(quillora::test::nameTable(kNames));
    controller.showMainWindow();
    QPointer<quillora::MainWindow> main = controller.mainWindow();
    QVERIFY(main && main->isVisible());
    main->close();
    QVERIFY(!controller.mainWindow());
    controller.showMainWindow();
    QVERIFY(!controller.mainWindow());
    QTRY_VERIFY(main.isNull());
}

void TestLifecycle::closingTheLastWindowQuits()
{
    AppController controller(quillora::test::nameTable(kNames));
    controller.showMainWindow();
    QPointer<quillora::MainWindow> main = controller.mainWindow();
    QTimer::singleShot(0, main, &QWidget::close);
    const LoopRun run = runEventLoop();
    QVERIFY2(run.ended, "closing the only window did not quit the application");
    QCOMPARE(run.status, 0);
}

void TestLifecycle::closingTheMainWindowWhileHelpIsOpenDoesNotQuit()
{
    AppController controller(quillora::test::nameTable(kNames));
    controller.showMainWindow();
    controller.showHelp();
    QPointer<quillora::MainWindow> main = controller.mainWindow();
    QPointer<QWidget> help = controller.helpWindow();
    bool runningWithHelpAlone = false;
    // Once the main window is gone and the loop has had its turn, the application still runs
    // with the help window; closing that one then quits.
    connect(main, &QObject::destroyed, help, [&] {
        QTimer::singleShot(0, help, [&] {
            runningWithHelpAlone = help && help->isVisible();
            help->close();
        });
    });
    QTimer::singleShot(0, main, &QWidget::close);
    const LoopRun run = runEventLoop();
    QVERIFY2(run.ended, "closing the help window, the last one open, did not quit the application");
    QCOMPARE(run.status, 0);
    QVERIFY(runningWithHelpAlone);
}

void TestLifecycle::quitEndsTheLoopWithSeveralWindowsOpen()
{
    AppController controller(quillora::test::nameTable(kNames));
    controller.showMainWindow();
    controller.showHelp();
    controller.showAbout();
    QTimer::singleShot(0, controller.menuBar()->quitAction(), &QAction::trigger);
    const LoopRun run = runEventLoop();
    QVERIFY2(run.ended, "Quit did not end the event loop");
    QCOMPARE(run.status, 0);
}

void TestLifecycle::helpAndAboutCloseWithEscapeAndTheCloseKey_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<QKeyCombination>("key");
    QTest::newRow("Help closes with Escape") << kHelp << QKeyCombination(Qt::Key_Escape);
    QTest::newRow("Help closes with Ctrl+W") << kHelp << (Qt::CTRL | Qt::Key_W);
    QTest::newRow("About closes with Escape") << kAbout << QKeyCombination(Qt::Key_Escape);
    QTest::newRow("About closes with Ctrl+W") << kAbout << (Qt::CTRL | Qt::Key_W);
}

void TestLifecycle::helpAndAboutCloseWithEscapeAndTheCloseKey()
{
    QFETCH(Command, command);
    QFETCH(QKeyCombination, key);
    AppController controller(quillora::test::nameTable(kNames));
    controller.showMainWindow();
    (controller.*command.show)();
    QPointer<QWidget> window = command.window(controller);
    QVERIFY(QTest::qWaitForWindowActive(window));
    // The key goes where the user's keys go: to the control with the focus, the text field.
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus && focus->window() == window);
    QTest::keyClick(focus, key.key(), key.keyboardModifiers());
    QTRY_VERIFY(window.isNull());
    QVERIFY(controller.mainWindow() && controller.mainWindow()->isVisible());
}

void TestLifecycle::theControllerTakesEveryWindowAndMenuWithIt()
{
    QPointer<QWidget> main;
    QPointer<QWidget> help;
    QPointer<QWidget> about;
    QPointer<QObject> menus;
    {
        AppController controller(quillora::test::nameTable(kNames));
        controller.showMainWindow();
        controller.showHelp();
        controller.showAbout();
        main = controller.mainWindow();
        help = controller.helpWindow();
        about = controller.aboutWindow();
        menus = controller.menuBar();
        // One window closed by the user just before the end, its deletion still pending.
        about->close();
    }
    QVERIFY(main.isNull());
    QVERIFY(help.isNull());
    QVERIFY(about.isNull());
    QVERIFY(menus.isNull());
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

QTEST_MAIN(TestLifecycle)

#include "tst_lifecycle.moc"
