// The help window: its text, rendered from the tag markup, a field that fills the window, and the
// Help command, which brings back the open window or builds a fresh one.

#include "gui/appcontroller.h"
#include "gui/helpwindow.h"
#include "tests/gui/guitest.h"

#include <QFile>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include <memory>

using namespace Qt::StringLiterals;
using quillora::AppController;
using quillora::HelpWindow;

namespace {

// Looks the text field up by its object name; findChild gives null when the window has no such
// field, which windowSettings checks before using it.
QTextEdit *helpField(QWidget *window)
{
    return window->findChild<QTextEdit *>(u"EditField1"_s);
}

// The stretches of text that have the given property, in order, across lines.
QStringList stretches(const QTextEdit *edit, bool (*has)(const QTextCharFormat &))
{
    // Each entry is one run of consecutive fragments that have the property. For example, bold
    // "ab", plain "c", bold "d" gives {"ab", "d"}.
    QStringList found;
    bool inside = false;
    // inside is not reset between blocks, so a run that ends one line and starts the next joins
    // into one stretch.
    for (QTextBlock block = edit->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const bool now = has(fragment.charFormat());
            // inside can only be true after an append, so found.last() always has an entry here.
            if (now && inside)
                found.last() += fragment.text();
            else if (now)
                found << fragment.text();
            inside = now;
        }
    }
    return found;
}

} // namespace

class TestHelpWindow final : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Set before the controller is built, so a warning raised while it is constructed also
        // fails the test.
        quillora::test::failOnWarnings();
        m_controller = std::make_unique<AppController>(quillora::test::nameTable("Kathy\tKakai"));
    }
    void cleanup()
    {
        // The controller goes first, then any top-level window still open is closed, so each test
        // starts with no windows.
        m_controller.reset();
        quillora::test::closeAllWindows();
    }

    void helpTextEndsEachLineWithCarriageReturn();
    void windowSettings();
    void rendersHelpText();
    void helpAgainRaisesSameWindowUnchanged();
    void helpAfterCloseShowsFreshWindowAtTop();
    void fieldCoversWindowWhenResized();
    void userCannotTypeIntoText();

private:
    // The help window as the Help command leaves it: open and in front.
    HelpWindow *shownHelp()
    {
        // Calling showHelp and then asking the controller for its window gives the window that a
        // user would see after the Help command.
        m_controller->showHelp();
        return m_controller->helpWindow();
    }

    std::unique_ptr<AppController> m_controller;
};

void TestHelpWindow::helpTextEndsEachLineWithCarriageReturn()
{
    // The resource file keeps ordinary line ends; the window's text has the same lines, each
    // ended by a carriage return, the last one included.
    QFile file(u":/quillora/help.txt"_s);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // If the file ends with a newline, the split ends in an empty entry. For example, "a\nb\n"
    // gives {"a","b",""}, and "a\rb\r" split on '\r' gives the same list, so the final carriage
    // return is counted.
    const QStringList fileLines = QString::fromUtf8(file.readAll()).split(u'\n');
    const QString text = HelpWindow::helpText();
    QVERIFY(!text.contains(u'\n'));
    QVERIFY(text.endsWith(u'\r'));
    QCOMPARE(text.split(u'\r'), fileLines);
    QVERIFY(text.startsWith(u"<b>Quillora - Help</b>\r\rTo translate a name,"_s));
}

void TestHelpWindow::windowSettings()
{
    HelpWindow *window = shownHelp();
    QVERIFY(window->isVisible());
    QCOMPARE(window->objectName(), u"winHelp"_s);
    QCOMPARE(window->windowTitle(), u"Help"_s);
    QCOMPARE(window->size(), QSize(400, 400));
    QCOMPARE(window->minimumSize(), QSize(64, 64));
    QVERIFY(!window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(window->windowFlags().testFlag(Qt::WindowCloseButtonHint));

    QTextEdit *field = helpField(window);
    QVERIFY(field);
    QCOMPARE(field->geometry(), window->rect());
    QVERIFY(field->isReadOnly());
    QCOMPARE(field->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(field->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(field->lineWrapMode(), QTextEdit::WidgetWidth);
    QCOMPARE(field->document()->defaultFont().pointSize(), 12);
}

void TestHelpWindow::rendersHelpText()
{
    const QTextEdit *field = helpField(shownHelp());
    const QString shown = field->toPlainText();
    // Neither angle bracket survives rendering, so every tag was interpreted rather than shown as
    // text.
    QVERIFY(!shown.contains(u'<'));
    QVERIFY(!shown.contains(u'>'));
    QVERIFY(shown.startsWith(u"Quillora - Help\n\nTo translate a name,"_s));
    // Deleting the tags leaves every line in place.
    QCOMPARE(shown.count(u'\n'), HelpWindow::helpText().count(u'\r'));

    // >= Bold also counts heavier weights as bold. The three expected stretches are in document
    // order.
    QCOMPARE(
        stretches(field, [](const QTextCharFormat &f) { return f.fontWeight() >= QFont::Bold; }),
        (QStringList{
            u"Quillora - Help"_s, u"bold font"_s, u"Letter-By-Letter Translation Method"_s}));
    QCOMPARE(stretches(field, [](const QTextCharFormat &f) { return f.fontItalic(); }),
        QStringList{u"italic font"_s});
    QCOMPARE(stretches(field,
                 [](const QTextCharFormat &f) {
                     // Text that takes the document's default 12-point font has no point-size
                     // property of its own, so only an explicit other size would be counted.
                     return f.hasProperty(QTextFormat::FontPointSize) && f.fontPointSize() != 12;
                 }),
        QStringList());
}

void TestHelpWindow::helpAgainRaisesSameWindowUnchanged()
{
    HelpWindow *first = shownHelp();
    QTextEdit *field = helpField(first);
    // Until the window is exposed, the scroll bar may have no range, and setting it to 40 could be
    // clamped to 0.
    QVERIFY(QTest::qWaitForWindowExposed(first));
    field->verticalScrollBar()->setValue(40);
    // Any change to the document, even one that puts back the same text, raises the revision, so
    // an equal value later means the text was left untouched.
    const int revision = field->document()->revision();

    m_controller->showHelp();

    QCOMPARE(m_controller->helpWindow(), first);
    int helpWindows = 0;
    // Counts every top-level HelpWindow, so a second window built by the command would make the
    // count 2.
    for (QWidget *window : QApplication::topLevelWidgets())
        helpWindows += qobject_cast<HelpWindow *>(window) ? 1 : 0;
    QCOMPARE(helpWindows, 1);
    QCOMPARE(field->verticalScrollBar()->value(), 40);
    QCOMPARE(field->document()->revision(), revision);
}

void TestHelpWindow::helpAfterCloseShowsFreshWindowAtTop()
{
    QPointer<HelpWindow> first = shownHelp();
    QVERIFY(QTest::qWaitForWindowExposed(first));
    helpField(first)->verticalScrollBar()->setValue(40);
    first->close();
    // After close the window is only scheduled for deletion; delivering the pending deferred
    // deletes destroys it now, so the QPointer reads null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(first.isNull());

    HelpWindow *second = shownHelp();
    QVERIFY(second->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(second));
    QTextEdit *field = helpField(second);
    // The old window was scrolled to 40, so 0 here shows the new window did not inherit the old
    // one's position.
    QCOMPARE(field->verticalScrollBar()->value(), 0);
    QVERIFY(!field->textCursor().hasSelection());
    QVERIFY(field->toPlainText().startsWith(u"Quillora - Help\n"_s));
}

void TestHelpWindow::fieldCoversWindowWhenResized()
{
    HelpWindow *window = shownHelp();
    window->resize(250, 180);
    // The field's geometry may follow the resize only after events are processed, hence the
    // retrying compare.
    QTRY_COMPARE(helpField(window)->geometry(), QRect(0, 0, 250, 180));
    window->resize(10, 10);
    // The 64x64 minimum size clamps the 10x10 request.
    QCOMPARE(window->size(), QSize(64, 64));
    QTRY_COMPARE(helpField(window)->geometry(), QRect(0, 0, 64, 64));
}

void TestHelpWindow::userCannotTypeIntoText()
{
    QTextEdit *field = helpField(shownHelp());
    const QString before = field->toPlainText();
    QTest::keyClicks(field, u"typed"_s);
    QTest::keyClick(field, Qt::Key_Backspace);
    // Tab is included so that a tab character cannot be inserted either.
    QTest::keyClick(field, Qt::Key_Tab);
    QCOMPARE(field->toPlainText(), before);
}

QTEST_MAIN(TestHelpWindow)

#include "tst_helpwindow.moc"
