// The main window: its controls and how the layout gives them room, the window on small and
// scaled screens, and Find by click and by Return.

#include "gui/mainwindow.h"
#include "gui/resultsmodel.h"
#include "tests/gui/guitest.h"

#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QToolTip>
#include <QTreeView>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

using quillora::MainWindow;
using quillora::ResultsModel;

namespace {

// Each line holds an English name and its Hawaiian form, separated by a tab. Katherine and Cathy
// share the form Kakalina. Every test window in this file is built from this table.
const std::string kKathyList = "Kathy\tKakai\nCathy\tKakalina\nKatherine\tKakalina";

// One results row as the tests compare it: the two column texts and the text of the row's
// MarkRole. The defaulted == lets QCOMPARE compare whole QList<Row> values.
struct Row
{
    QString english;
    QString hawaiian;
    QString mark;
    bool operator==(const Row &) const = default;
};

// Reads the model top to bottom. The English text comes from EnglishColumn, the Hawaiian text from
// the sibling cell in HawaiianColumn, and the mark from MarkRole on the English cell. An empty
// model gives an empty list.
QList<Row> rowsOf(const ResultsModel *model)
{
    QList<Row> rows;
    for (int i = 0; i < model->rowCount(); ++i) {
        const QModelIndex english = model->index(i, ResultsModel::EnglishColumn);
        rows.append({english.data().toString(),
            english.siblingAtColumn(ResultsModel::HawaiianColumn).data().toString(),
            english.data(ResultsModel::MarkRole).toString()});
    }
    return rows;
}

// What dragging or copying every row carries.
QString allRowsAsText(QTreeView *view)
{
    // selectAll changes the view's real selection, so callers see every row selected afterwards.
    // mimeData hands back a new object that the caller owns; the unique_ptr deletes it once its
    // text has been read.
    view->selectAll();
    const std::unique_ptr<QMimeData> mime(
        view->model()->mimeData(view->selectionModel()->selectedIndexes()));
    return mime->text();
}

} // namespace

// Registers QList<Row> with the meta-type system so that it can serve as a QTest data column and
// be fetched with QFETCH.
Q_DECLARE_METATYPE(QList<Row>)

namespace QTest {
// When a QCOMPARE of rows fails, each row is printed as "(english | hawaiian | mark)". QTest takes
// the qstrdup'd buffer and frees it.
template <>
char *toString(const Row &row)
{
    return qstrdup(u"(%1 | %2 | %3)"_s.arg(row.english, row.hawaiian, row.mark).toUtf8());
}
} // namespace QTest

class TestMainWindow final : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function and every data row. Warnings are made fatal, and a fresh
    // window is built from kKathyList, so no text, rows or focus carry over from one test to the
    // next.
    void init()
    {
        quillora::test::failOnWarnings();
        m_window = quillora::test::shownMainWindow(kKathyList);
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    // Destroys the window after each test, so the next init starts from a new one.
    void cleanup() { m_window.reset(); }

    void controlsSitWhereTheDesignPutsThem_data();
    void controlsSitWhereTheDesignPutsThem();
    void windowHasItsTitleTextsAndColumns();
    void theFieldAndTheListTakeTheRoomTheWindowGains_data();
    void theFieldAndTheListTakeTheRoomTheWindowGains();
    void theWindowFitsItsScreen();
    void findByClickAndByReturnListsTheWorkedExample_data();
    void findByClickAndByReturnListsTheWorkedExample();
    void findHandsOverTheTextUntouched();
    void anExactMatchIgnoresCaseInEveryScript_data();
    void anExactMatchIgnoresCaseInEveryScript();
    void eachFindReplacesTheRows();
    void theBundledListIsTheDefault();
    void aHugePasteIsCutToTheFieldAndSaysSo();
    void aPasteOfSeveralLinesIsSearchedAsShown_data();
    void aPasteOfSeveralLinesIsSearchedAsShown();

private:
    // The tests measure the central widget rather than the window, so the menu bar's height never
    // enters the expected sizes.
    QWidget *content() const { return m_window->centralWidget(); }

    std::unique_ptr<MainWindow> m_window;
};

// The geometries are in the central widget's coordinates at its 400 x 500 design size. The Find
// button ends at 300 + 80 = 380, and the captions end at 20 + 360 = 380, so both keep a 20-pixel
// right margin.
void TestMainWindow::controlsSitWhereTheDesignPutsThem_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    // The captions are as wide as the window allows; where they start and their height count.
    QTest::newRow("the caption") << u"sName"_s << QRect(20, 14, 360, 20);
    QTest::newRow("the name field") << u"eName"_s << QRect(20, 35, 258, 22);
    QTest::newRow("the Find button, level with the field") << u"pFind"_s << QRect(300, 35, 80, 22);
    QTest::newRow("the results caption") << u"sResults"_s << QRect(20, 78, 360, 20);
    QTest::newRow("the results list, edge to edge below them")
        << u"lData"_s << QRect(0, 100, 400, 400);
}

void TestMainWindow::controlsSitWhereTheDesignPutsThem()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    // The content size is checked first, so that a window that came up at another size fails here
    // rather than on a control's geometry.
    QCOMPARE(content()->size(), QSize(400, 500));
    auto *control = content()->findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), geometry);
}

void TestMainWindow::windowHasItsTitleTextsAndColumns()
{
    QCOMPARE(m_window->objectName(), u"Window1"_s);
    QCOMPARE(m_window->windowTitle(), u"Quillora"_s);
    QCOMPARE(content()->findChild<QLabel *>(u"sName"_s)->text(), u"Enter a Name to translate:"_s);
    QCOMPARE(content()->findChild<QLabel *>(u"sResults"_s)->text(), u"Results:"_s);
    QCOMPARE(m_window->findButton()->text(), u"Find"_s);
    QVERIFY(m_window->findButton()->isDefault());
    QVERIFY(m_window->nameField()->text().isEmpty());
    QCOMPARE(QApplication::focusWidget(), m_window->nameField());

    const QTreeView *view = m_window->resultsView();
    QCOMPARE(view->model(), m_window->results());
    QCOMPARE(view->header()->count(), 2);
    QCOMPARE(view->model()->headerData(0, Qt::Horizontal).toString(), u"English"_s);
    QCOMPARE(view->model()->headerData(1, Qt::Horizontal).toString(), u"Hawaiian"_s);
    QCOMPARE(view->header()->sectionSize(0), view->header()->sectionSize(1));
    QCOMPARE(view->model()->rowCount(), 0);
    QCOMPARE(view->selectionMode(), QAbstractItemView::ExtendedSelection);
    QCOMPARE(view->dragDropMode(), QAbstractItemView::DragOnly);
}

// An invalid QSize stands for maximising; the test then reads the expected content size back from
// the window. A request of 100 x 50 must be held at the least size of 400 x 300.
void TestMainWindow::theFieldAndTheListTakeTheRoomTheWindowGains_data()
{
    QTest::addColumn<QSize>("requested");
    QTest::addColumn<QSize>("content");
    // clang-format off
    QTest::newRow("the smallest size") << QSize(400, 300) << QSize(400, 300);
    QTest::newRow("smaller than allowed stops at the least size")
        << QSize(100, 50) << QSize(400, 300);
    QTest::newRow("larger") << QSize(700, 650) << QSize(700, 650);
    QTest::newRow("maximised") << QSize() << QSize();
    // clang-format on
}

void TestMainWindow::theFieldAndTheListTakeTheRoomTheWindowGains()
{
    QFETCH(QSize, requested);
    QFETCH(QSize, content);
    // menuHeight is the part of the window the central widget does not cover. It is added to each
    // request so that the content, not the whole window, gets the requested size.
    const int menuHeight = m_window->height() - this->content()->height();
    if (requested.isValid()) {
        m_window->resize(requested.width(), requested.height() + menuHeight);
    } else {
        // As wide as the screen, less the frame that the platform draws around the window.
        m_window->showMaximized();
        // Maximising completes asynchronously. QTRY polls until the window is within 10 pixels of
        // the screen's available width.
        QTRY_VERIFY(m_window->width() > m_window->screen()->availableGeometry().width() - 10);
        content = m_window->size() - QSize(0, menuHeight);
    }
    QTRY_COMPARE(this->content()->size(), content);
    // The field and the list take what the window gains; the rest keep their place and size.
    QCOMPARE(m_window->nameField()->geometry(), QRect(20, 35, content.width() - 142, 22));
    QCOMPARE(m_window->findButton()->geometry(), QRect(content.width() - 100, 35, 80, 22));
    QCOMPARE(m_window->resultsView()->geometry(),
        QRect(0, 100, content.width(), content.height() - 100));
    QCOMPARE(this->content()->findChild<QLabel *>(u"sName"_s)->pos(), QPoint(20, 14));
    QCOMPARE(this->content()->findChild<QLabel *>(u"sResults"_s)->pos(), QPoint(20, 78));
}

void TestMainWindow::theWindowFitsItsScreen()
{
    // Also run with QT_SCALE_FACTOR=2, where the offscreen screen holds 400 x 300 logical pixels:
    // less than the design's 400 x 500, and only just the least size of the content.
    MainWindow window(nullptr, quillora::test::nameTable(kKathyList));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Where the window goes, and the frame around it, are the window manager's to fit.
    const QRect screen = window.screen()->availableGeometry();
    QVERIFY2(window.width() <= screen.width() && window.height() <= screen.height(),
        qPrintable(u"window %1 x %2 on a screen of %3 x %4"_s.arg(window.width())
                       .arg(window.height())
                       .arg(screen.width())
                       .arg(screen.height())));
    if (screen.height() >= 600)
        QCOMPARE(window.centralWidget()->size(), QSize(400, 500));
}

// Each row gives the typed text, whether Find comes by Return or by a click, and the rows
// expected. An exact match carries "+". The last row always repeats the typed text, with its form
// and "-". The other rows have no mark.
void TestMainWindow::findByClickAndByReturnListsTheWorkedExample_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("byReturn");
    QTest::addColumn<QList<Row>>("rows");
    // clang-format off
    const QList<Row> kathy{{u"Kathy"_s, u"Kakai"_s, u"+"_s},
                           {u"Cathy"_s, u"Kakalina"_s, QString()},
                           {u"Kathy"_s, u"Kakahi"_s, u"-"_s}};
    QTest::newRow("Kathy by click") << u"Kathy"_s << false << kathy;
    QTest::newRow("Kathy by Return") << u"Kathy"_s << true << kathy;
    QTest::newRow("KATHY matches Kathy ignoring case")
        << u"KATHY"_s << true
        << QList<Row>{{u"Kathy"_s, u"Kakai"_s, u"+"_s},
                      {u"KATHY"_s, u"KAKaHI"_s, u"-"_s}};
    QTest::newRow("a trailing space keeps the sound-alike, not the mark")
        << u"Kathy "_s << false
        << QList<Row>{{u"Kathy"_s, u"Kakai"_s, QString()},
                      {u"Kathy "_s, u"Kakahi "_s, u"-"_s}};
    QTest::newRow("Cathy")
        << u"Cathy"_s << true
        << QList<Row>{{u"Kathy"_s, u"Kakai"_s, QString()},
                      {u"Cathy"_s, u"Kakalina"_s, u"+"_s},
                      {u"Cathy"_s, u"Kakahi"_s, u"-"_s}};
    // Even with nothing typed, Find runs and yields one row: empty English, empty Hawaiian and the
    // "-" mark.
    QTest::newRow("an empty field still searches")
        << QString() << false << QList<Row>{{QString(), QString(), u"-"_s}};
    // clang-format on
}

void TestMainWindow::findByClickAndByReturnListsTheWorkedExample()
{
    QFETCH(QString, typed);
    QFETCH(bool, byReturn);
    QFETCH(QList<Row>, rows);
    // The focus is set first so that the typed keys and the Return land in the field, as a user's
    // would.
    m_window->nameField()->setFocus();
    QTest::keyClicks(m_window->nameField(), typed);
    if (byReturn)
        QTest::keyClick(m_window->nameField(), Qt::Key_Return);
    else
        QTest::mouseClick(m_window->findButton(), Qt::LeftButton);
    QCOMPARE(rowsOf(m_window->results()), rows);
    // Find leaves the field and the focus as they were.
    QCOMPARE(m_window->nameField()->text(), typed);
    // Focus is checked only for Return, where no other control was touched.
    if (byReturn)
        QCOMPARE(QApplication::focusWidget(), m_window->nameField());
}

void TestMainWindow::findHandsOverTheTextUntouched()
{
    // setText skips typing. The leading and trailing spaces and the precomposed é must reach the
    // search, and the last row, unchanged; the Hawaiian form keeps its spaces too.
    m_window->nameField()->setText(u"  Jos\u00E9 "_s);
    m_window->findButton()->click();
    const QList<Row> rows = rowsOf(m_window->results());
    QCOMPARE(rows.last(), (Row{u"  Jos\u00E9 "_s, u" Kok\u00E9 "_s, u"-"_s}));
}

void TestMainWindow::anExactMatchIgnoresCaseInEveryScript_data()
{
    QTest::addColumn<QString>("listed");
    QTest::addColumn<QString>("typed");
    // Each case builds a one-entry table with the listed name and the form "form". Typing another
    // case must still put the exact "+" row first.
    QTest::newRow("an accented capital") << u"Jos\u00E9"_s << u"JOS\u00C9"_s;
    QTest::newRow("a final sigma matches a capital sigma")
        << u"\u039D\u03B9\u03BA\u03BF\u03C2"_s << u"\u039D\u0399\u039A\u039F\u03A3"_s;
    QTest::newRow("a final sigma matches a medial sigma")
        << u"\u039D\u03B9\u03BA\u03BF\u03C2"_s << u"\u039D\u03B9\u03BA\u03BF\u03C3"_s;
}

void TestMainWindow::anExactMatchIgnoresCaseInEveryScript()
{
    QFETCH(QString, listed);
    QFETCH(QString, typed);
    // This window is never shown; findName fills its model without it.
    MainWindow window(
        nullptr, quillora::test::nameTable(QString(listed + u"\tform"_s).toStdString()));
    window.findName(typed);
    QCOMPARE(rowsOf(window.results()).first(), (Row{listed, u"form"_s, u"+"_s}));
}

void TestMainWindow::eachFindReplacesTheRows()
{
    // The second search's rows replace the first's. Only Zebulon's own row, marked "-", remains.
    m_window->findName(u"Kathy"_s);
    m_window->findName(u"Zebulon"_s);
    QCOMPARE(rowsOf(m_window->results()), (QList<Row>{{u"Zebulon"_s, u"Kepulona"_s, u"-"_s}}));
}

void TestMainWindow::theBundledListIsTheDefault()
{
    // Passing only a null parent makes the window use the bundled table. The floor of 12000
    // entries means that an empty or truncated bundled table also fails.
    MainWindow bundled(nullptr);
    QCOMPARE(bundled.nameTable().size(), quillora::bundledNameTable().size());
    QVERIFY(bundled.nameTable().size() > 12000);
}

void TestMainWindow::aHugePasteIsCutToTheFieldAndSaysSo()
{
    // Five megabytes pasted: the field keeps what it can hold and says that the rest was left
    // out; Return searches what the field holds, and the drag carries all of it.
    QString pasted;
    // 5 << 20 is 5,242,880 characters. Each pass appends "Kathy<i> ", and the loop stops at the
    // first length at or past that.
    for (int i = 0; pasted.size() < 5 << 20; ++i)
        pasted += u"Kathy%1 "_s.arg(i);
    QGuiApplication::clipboard()->setText(pasted);
    QLineEdit *field = m_window->nameField();
    field->setFocus();
    // Ctrl+V runs the field's own paste, so the cut to kMaxNameLength characters and the tooltip
    // are tested the way a user triggers them.
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(field->text(), pasted.left(MainWindow::kMaxNameLength));
    QVERIFY(QToolTip::isVisible());
    QVERIFY(QToolTip::text().contains(u"left out"_s));

    QTest::keyClick(field, Qt::Key_Return);
    const QList<Row> rows = rowsOf(m_window->results());
    QCOMPARE(rows.last().english, field->text());
    QCOMPARE(rows.last().mark, u"-"_s);
    // The list is painted before the drag text is taken, so the long row has been drawn in its
    // cell. The drag must still carry the field's full text, a tab and its form.
    m_window->resultsView()->viewport()->repaint();
    QVERIFY(allRowsAsText(m_window->resultsView())
                .endsWith(field->text() + u'\t' + rows.last().hawaiian));
}

// Each row pairs a paste with the text the field then holds and searches. A CR LF gives two
// spaces, one for each character.
void TestMainWindow::aPasteOfSeveralLinesIsSearchedAsShown_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("searched");
    QTest::newRow("three lines become one line with spaces")
        << u"Kathy\nMary\nJohn"_s << u"Kathy Mary John"_s;
    QTest::newRow("a CR LF line end shows as two spaces") << u"Kathy\r\nMary"_s << u"Kathy  Mary"_s;
    QTest::newRow("a tab becomes a space") << u"Ka\tthy"_s << u"Ka thy"_s;
    QTest::newRow("a Unicode line separator becomes a space")
        << u"Kathy\u2028Mary"_s << u"Kathy Mary"_s;
    QTest::newRow("a line end alone") << u"Kathy\n"_s << u"Kathy "_s;
}

void TestMainWindow::aPasteOfSeveralLinesIsSearchedAsShown()
{
    QFETCH(QString, pasted);
    QFETCH(QString, searched);
    QGuiApplication::clipboard()->setText(pasted);
    QLineEdit *field = m_window->nameField();
    field->setFocus();
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Return);

    QCOMPARE(rowsOf(m_window->results()).last().english, searched);
    // Dragged out, every row is one line of exactly two cells.
    const QStringList lines = allRowsAsText(m_window->resultsView()).split(ResultsModel::lineEnd());
    QCOMPARE(lines.size(), m_window->results()->rowCount());
    for (const QString &line : lines)
        QCOMPARE(line.count(u'\t'), 1);
}

// QTEST_MAIN creates the application object and runs every private slot. The moc include supplies
// the meta-object code for the class declared in this .cpp file.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
