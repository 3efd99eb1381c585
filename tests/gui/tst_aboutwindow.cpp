// The About window: its version text, its controls and two layouts, the credits rendered from
// their tags, the pictures drawn through their masks, and the badge that opens the dictionaries.

#include "gui/aboutwindow.h"
#include "gui/appcontroller.h"
#include "gui/buildversion.h"
#include "gui/pictures.h"
#include "tests/gui/guitest.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

using namespace Qt::StringLiterals;
using quillora::AboutWindow;
using quillora::AppController;

namespace {

// Finds a child of the window by object name, of type T (any widget by default); findChild
// searches all descendants and returns null when no child has that name and type.
template <typename T = QWidget>
T *control(AboutWindow *window, const QString &name)
{
    return window->findChild<T *>(name);
}

QTextEdit *credits(AboutWindow *window)
{
    // The credits field, which holds the credits; several tests read its plain text and character
    // formats.
    return control<QTextEdit>(window, u"EditAppCredits"_s);
}

// Where a control sits in the window.
QRect placeOf(AboutWindow *window, const QString &name)
{
    QWidget *widget = control(window, name);
    // mapTo gives the widget's top-left in the window's own coordinates, even through nested
    // layouts, so the result can be checked against fixed pixel places such as QRect(110, 8, 64,
    // 64) for the icon.
    return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
}

// The style of the first character of the given text in the field.
QTextCharFormat formatOf(const QTextEdit *edit, const QString &text)
{
    // find returns a cursor whose selection covers the first match of the text.
    const QTextCursor found = edit->document()->find(text);
    QTextCursor at(edit->document());
    // A cursor's charFormat is the format of the character just before its position, so the cursor
    // goes one past the match's start: for "Author:" at position 0 it sits at 1 and reads the
    // format of the A.
    at.setPosition(found.selectionStart() + 1);
    return at.charFormat();
}

// Takes the addresses that the program asks the desktop to open, in place of a browser.
class UrlCatcher final : public QObject
{
    Q_OBJECT

public:
    // Every address handed to open(), in order; duplicates are kept, so a count shows how many
    // times a press opened it.
    const QList<QUrl> &opened() const { return m_opened; }

public slots:
    // A slot, so that QDesktopServices::setUrlHandler can call it by its name "open".
    void open(const QUrl &url) { m_opened << url; }

private:
    QList<QUrl> m_opened;
};

} // namespace

class TestAboutWindow final : public QObject
{
    Q_OBJECT

private slots:
    // init and cleanup run around each test function: any warning outside the offscreen notices
    // fails it, and no window is left for the next one.
    void init() { quillora::test::failOnWarnings(); }
    void cleanup() { quillora::test::closeAllWindows(); }

    void formatsVersion_data();
    void formatsVersion();
    void windowSettings();
    void showsTexts();
    void creditsTextHasItsFiveLines();
    void rendersCredits();
    void creditsUnrenderedOnRequest();
    void layoutsWithAndWithoutCredits();
    void aboutAgainKeepsOneWindowAndOneCopyOfCredits();
    void aboutAfterCloseShowsANewWindowWithTheSameContent();
    void badgeOpensTheDictionariesOncePerPress();
    void picturesAndTheirMasksLoad();
    void paintsPicturesThroughTheirMasks();
};

// The columns feed formatVersion's five fields in this order. In these rows, stage 0 adds " (Dev.
// n)", 1 adds "an", 2 adds "bn" and 3 adds " (n)", while 4, 5 and -1 add nothing.
void TestAboutWindow::formatsVersion_data()
{
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<int>("bug");
    QTest::addColumn<int>("stage");
    QTest::addColumn<int>("nonRelease");
    QTest::addColumn<QString>("version");

    // clang-format off
    QTest::newRow("final release shows its number, also 0") << 1 << 0 << 0 << 3 << 0
                                                            << u"1.0.0 (0)"_s;
    QTest::newRow("development") << 1 << 2 << 3 << 0 << 7 << u"1.2.3 (Dev. 7)"_s;
    QTest::newRow("alpha") << 1 << 2 << 3 << 1 << 4 << u"1.2.3a4"_s;
    QTest::newRow("beta") << 2 << 0 << 1 << 2 << 11 << u"2.0.1b11"_s;
    QTest::newRow("unknown stage adds nothing") << 1 << 2 << 3 << 5 << 9 << u"1.2.3"_s;
    QTest::newRow("negative stage adds nothing") << 1 << 2 << 3 << -1 << 9 << u"1.2.3"_s;
    QTest::newRow("bug-fix 0 is still written") << 2 << 1 << 0 << 4 << 0 << u"2.1.0"_s;
    // No field is clamped: -1 and -2 keep their minus signs, giving -1.0.10b-2.
    QTest::newRow("negative numbers keep their sign") << -1 << 0 << 10 << 2 << -2
                                                      << u"-1.0.10b-2"_s;
    // clang-format on
}

void TestAboutWindow::formatsVersion()
{
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(int, bug);
    QFETCH(int, stage);
    QFETCH(int, nonRelease);
    QFETCH(QString, version);
    // The braces build the version value from the five fetched numbers, in column order.
    QCOMPARE(quillora::formatVersion({major, minor, bug, stage, nonRelease}), version);
}

void TestAboutWindow::windowSettings()
{
    AboutWindow window;
    QVERIFY(window.creditsShown());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.windowTitle().isEmpty());
    // Equal minimum and maximum sizes fix the window's size, and the maximize button is off while
    // minimize stays.
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QVERIFY(!window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(window.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));

    QCOMPARE(placeOf(&window, u"AppIconCanvas"_s), QRect(110, 8, 64, 64));
    QCOMPARE(placeOf(&window, u"StatAppName"_s), QRect(0, 86, 284, 16));
    // The name label spans the window's whole width of 284, and its contents are inset 20 pixels
    // on each side: 20 + 244 + 20 = 284.
    QCOMPARE(control(&window, u"StatAppName"_s)->contentsRect(), QRect(20, 0, 244, 16));
    QCOMPARE(placeOf(&window, u"StatAppVersion"_s), QRect(0, 112, 284, 12));
    QVERIFY(control<QLabel>(&window, u"StatAppName"_s)->font().bold());
    QVERIFY(credits(&window)->isReadOnly());
    QCOMPARE(credits(&window)->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    // Centred on the screen.
    const QPoint screenCentre = window.screen()->availableGeometry().center();
    // Accepts up to 40 pixels between the two centres, with the x and y offsets added together,
    // rather than an exact centre.
    QVERIFY((window.geometry().center() - screenCentre).manhattanLength() <= 40);
}

void TestAboutWindow::showsTexts()
{
    AboutWindow window;
    QCOMPARE(control<QLabel>(&window, u"StatAppName"_s)->text(), u"Quillora"_s);
    QCOMPARE(control<QLabel>(&window, u"StatAppVersion"_s)->text(),
        u"Version "_s + quillora::formatVersion(quillora::kBuildVersion));

    // The notice separates its two lines with carriage returns, and the label shows them joined by
    // newlines, so the window converts one to the other.
    const QStringList notice = AboutWindow::copyrightNotice().split(u'\r');
    QCOMPARE(notice.size(), 2);
    QVERIFY(notice[0].startsWith(u"\u00a9 2026 "_s));
    QVERIFY(notice[0].endsWith(u','));
    QVERIFY(notice[1].endsWith(u'.'));
    QCOMPARE(control<QLabel>(&window, u"StatAppCopyright"_s)->text(), notice.join(u'\n'));
}

void TestAboutWindow::creditsTextHasItsFiveLines()
{
    const QStringList lines = AboutWindow::creditsText().split(u'\r');
    QCOMPARE(lines.size(), 5);
    QCOMPARE(lines[0], u"<b>Author:</b>"_s);
    QVERIFY(QRegularExpression(u"^ {6}\\S"_s).match(lines[1]).hasMatch());
    QCOMPARE(lines[2], QString());
    QCOMPARE(lines[3], u"<b>Disclaimer:</b>"_s);
    QVERIFY(lines[4].startsWith(u"<font size=\"10\">"_s));
    QVERIFY(lines[4].endsWith(u"</font>"_s));
    // mid(16) drops the 16 characters of <font size="10"> and chopped(7) the 7 of </font>, leaving
    // the disclaimer, which must be all capitals and free of tags.
    const QString disclaimer = lines[4].mid(16).chopped(7);
    QCOMPARE(disclaimer, disclaimer.toUpper());
    QVERIFY(!disclaimer.contains(u'<'));
}

void TestAboutWindow::rendersCredits()
{
    // The field renders the tags rather than showing them: no angle bracket remains, <b> becomes
    // bold, the font tag sets 10 points, and the rest uses the document's 12.
    AboutWindow window;
    const QTextEdit *field = credits(&window);
    const QString shown = field->toPlainText();
    QVERIFY(shown.startsWith(u"Author:\n      "_s));
    QVERIFY(!shown.contains(u'<'));

    QCOMPARE(formatOf(field, u"Author:"_s).fontWeight(), QFont::Bold);
    QCOMPARE(formatOf(field, u"Disclaimer:"_s).fontWeight(), QFont::Bold);
    QCOMPARE(formatOf(field, u"developers"_s).fontWeight(), QFont::Normal);
    const QTextCharFormat disclaimer = formatOf(field, u"WARRANTY"_s);
    QCOMPARE(disclaimer.fontWeight(), QFont::Normal);
    QCOMPARE(disclaimer.fontPointSize(), 10.0);
    QCOMPARE(field->document()->defaultFont().pointSize(), 12);
}

void TestAboutWindow::creditsUnrenderedOnRequest()
{
    AboutWindow window;
    // With false as the second argument the text is shown as written, so its tags stay literal and
    // nothing in it turns bold.
    window.setCreditsText(u"<b>as written</b>"_s, false);
    QCOMPARE(credits(&window)->toPlainText(), u"<b>as written</b>"_s);
    QCOMPARE(formatOf(credits(&window), u"as"_s).fontWeight(), QFont::Normal);
}

void TestAboutWindow::layoutsWithAndWithoutCredits()
{
    AboutWindow window;
    window.show();

    window.setCreditsShown(false);
    QVERIFY(!window.creditsShown());
    QCOMPARE(window.size(), QSize(284, 218));
    QVERIFY(!credits(&window)->isVisible());
    QCOMPARE(placeOf(&window, u"StatAppCopyright"_s), QRect(0, 132, 284, 32));
    QCOMPARE(placeOf(&window, u"ZorvikIconCanvas"_s), QRect(34, 176, 216, 30));

    window.setCreditsShown(true);
    QVERIFY(window.creditsShown());
    QCOMPARE(window.size(), QSize(284, 366));
    QVERIFY(credits(&window)->isVisible());
    QCOMPARE(placeOf(&window, u"EditAppCredits"_s), QRect(0, 132, 284, 140));
    QCOMPARE(placeOf(&window, u"StatAppCopyright"_s), QRect(0, 280, 284, 32));
    QCOMPARE(placeOf(&window, u"ZorvikIconCanvas"_s), QRect(34, 324, 216, 30));
}

void TestAboutWindow::aboutAgainKeepsOneWindowAndOneCopyOfCredits()
{
    AppController controller(quillora::test::nameTable("Kathy\tKakai"));
    controller.showAbout();
    AboutWindow *first = controller.aboutWindow();
    const QString shown = credits(first)->toPlainText();

    // A second showAbout reuses the open window: there is still one About window, its credits are
    // not added again ("Author:" occurs once), and their bold survives.
    controller.showAbout();

    QCOMPARE(controller.aboutWindow(), first);
    int aboutWindows = 0;
    for (QWidget *window : QApplication::topLevelWidgets())
        aboutWindows += qobject_cast<AboutWindow *>(window) ? 1 : 0;
    QCOMPARE(aboutWindows, 1);
    QCOMPARE(credits(first)->toPlainText(), shown);
    QCOMPARE(shown.count(u"Author:"_s), 1);
    QCOMPARE(formatOf(credits(first), u"Author:"_s).fontWeight(), QFont::Bold);
}

void TestAboutWindow::aboutAfterCloseShowsANewWindowWithTheSameContent()
{
    AppController controller(quillora::test::nameTable("Kathy\tKakai"));
    controller.showAbout();
    QPointer<AboutWindow> first = controller.aboutWindow();
    first->setCreditsShown(false);
    const QString shown = credits(first)->toPlainText();
    first->close();
    // Delivers the deferred delete that closing queued; the guarded pointer turning null shows
    // that the window deletes itself on close.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(first.isNull());

    // The new window is built afresh, so credits hidden in the first one are shown again while the
    // text stays the same.
    controller.showAbout();
    AboutWindow *second = controller.aboutWindow();
    QVERIFY(second->isVisible());
    QVERIFY(second->creditsShown());
    QCOMPARE(credits(second)->toPlainText(), shown);
}

void TestAboutWindow::badgeOpensTheDictionariesOncePerPress()
{
    UrlCatcher catcher;
    // Sends https addresses to the catcher in place of a browser. The scope guard removes the
    // handler when the test returns, even early from a failed check, so no later test delivers to
    // the catcher once it is gone.
    QDesktopServices::setUrlHandler(u"https"_s, &catcher, "open");
    const auto unset = qScopeGuard([] { QDesktopServices::unsetUrlHandler(u"https"_s); });
    AboutWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QWidget *badge = control(&window, u"ZorvikIconCanvas"_s);
    // Left clicks near two opposite corners and a right-button press each open the address once,
    // which makes three equal entries.
    QTest::mouseClick(badge, Qt::LeftButton, {}, QPoint(1, 1));
    QTest::mouseClick(badge, Qt::LeftButton, {}, QPoint(200, 25));
    QTest::mousePress(badge, Qt::RightButton, {}, QPoint(100, 15));
    QCOMPARE(catcher.opened(), QList<QUrl>(3, QUrl(u"https://wehewehe.org/"_s)));
    QCOMPARE(badge->toolTip(), u"https://wehewehe.org/"_s);

    // Clicks on the icon, the name and the window's background open nothing, so the count stays 3.
    QTest::mouseClick(control(&window, u"AppIconCanvas"_s), Qt::LeftButton);
    QTest::mouseClick(control(&window, u"StatAppName"_s), Qt::LeftButton);
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(catcher.opened().size(), 3);
}

void TestAboutWindow::picturesAndTheirMasksLoad()
{
    using quillora::pictures::load;
    using quillora::pictures::Picture;
    const QImage icon = load(Picture::AppIcon);
    QVERIFY(!icon.isNull());
    // Each mask has its picture's size, and the badge is at least as large as its 216 by 30
    // canvas.
    QCOMPARE(load(Picture::AppIconMask).size(), icon.size());
    const QImage badge = load(Picture::Badge);
    QVERIFY(badge.width() >= 216 && badge.height() >= 30);
    QCOMPARE(load(Picture::BadgeMask).size(), badge.size());

    const QIcon appIcon = quillora::pictures::applicationIcon();
    QVERIFY(!appIcon.isNull());
    // The application icon can be drawn at 16 by 16.
    QCOMPARE(appIcon.pixmap(16, 16).size(), QSize(16, 16));
}

void TestAboutWindow::paintsPicturesThroughTheirMasks()
{
    AboutWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // grab paints the window into an image, whose pixels are compared with the palette's window
    // colour.
    const QImage shown = window.grab().toImage();
    const QColor background = window.palette().color(QPalette::Window);

    // The icon's tile and the badge's pill have rounded corners that their masks leave out.
    const QRect icon = placeOf(&window, u"AppIconCanvas"_s);
    QCOMPARE(shown.pixelColor(icon.topLeft()), background);
    QVERIFY(shown.pixelColor(icon.center()) != background);
    // The top-left corner shows the background, while the centre and a point 32 across and 4 down,
    // the middle of the top edge, are painted.
    QVERIFY(shown.pixelColor(icon.topLeft() + QPoint(32, 4)) != background);

    const QRect badge = placeOf(&window, u"ZorvikIconCanvas"_s);
    QCOMPARE(shown.pixelColor(badge.topLeft()), background);
    QCOMPARE(shown.pixelColor(badge.bottomRight()), background);
    // 108 is half the badge's 216-pixel width, so this pixel lies at the middle of its top edge, 2
    // pixels down.
    QVERIFY(shown.pixelColor(badge.topLeft() + QPoint(108, 2)) != background);
}

// QTEST_MAIN creates the application and runs each private slot as a test; the .moc include
// supplies the meta-object code for the Q_OBJECT classes in this source file.
QTEST_MAIN(TestAboutWindow)

#include "tst_aboutwindow.moc"
