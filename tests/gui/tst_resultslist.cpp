// The results list as the user sees it: stripes, separators and a readable selection under light
// and dark palettes, the text inset, bold and italic rows, and elision with the row's own font.

#include "engine/lookup.h"
#include "gui/mainwindow.h"
#include "gui/resultsmodel.h"
#include "gui/rowcolors.h"
#include "tests/gui/guitest.h"

#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

using quillora::contrastRatio;
using quillora::MainWindow;
using quillora::MatchKind;
using quillora::ResultRow;
using quillora::ResultsModel;

namespace {

constexpr QRgb kStripe = qRgb(0xED, 0xF3, 0xFE);
constexpr QRgb kSeparator = qRgb(0xD9, 0xD9, 0xD9);

// Rows of the given kinds, each cell "Mmmm" unless `english` says otherwise.
void fillRows(
    ResultsModel *model, const QList<MatchKind> &kinds, const std::string &english = "Mmmm")
{
    std::vector<ResultRow> rows;
    for (const MatchKind kind : kinds)
        rows.push_back({english, "Mmmm", kind, std::nullopt});
    model->setResults(quillora::NameTable(), rows);
}

// Pixels of the list's viewport as drawn.
QImage render(QTreeView *list)
{
    return list->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

int inkIn(const QImage &image, const QRect &rect, QRgb background, int *firstColumn = nullptr)
{
    int ink = 0;
    int first = -1;
    for (int x = rect.left(); x <= rect.right(); ++x) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            if (qGray(image.pixel(x, y)) < qGray(background) - 80) {
                ++ink;
                if (first < 0)
                    first = x;
            }
        }
    }
    if (firstColumn)
        *firstColumn = first;
    return ink;
}

// The contrast of a cell's text: its letters' core (the pixel that stands out most from the
// background) against every shade of the background, which a style may draw as a gradient, taken
// down the blank right part of the cell. The weakest pair counts.
double textContrastIn(const QImage &image, const QRect &cell)
{
    const int blankX = cell.right() - 10;
    const QColor middle = image.pixelColor(blankX, cell.center().y());
    QColor letters = middle;
    for (int x = cell.left(); x <= cell.right() - 3; ++x) {
        for (int y = cell.top(); y <= cell.bottom(); ++y) {
            const QColor pixel = image.pixelColor(x, y);
            if (contrastRatio(pixel, middle) > contrastRatio(letters, middle))
                letters = pixel;
        }
    }
    double weakest = 21;
    for (int y = cell.top() + 1; y < cell.bottom(); ++y)
        weakest = std::min(weakest, contrastRatio(letters, image.pixelColor(blankX, y)));
    return weakest;
}

QPalette darkPalette(
    QColor base, QColor alternateBase, QColor text, QColor highlight, QColor highlightedText)
{
    QPalette palette;
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Base, base);
        palette.setColor(group, QPalette::AlternateBase, alternateBase);
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::Highlight, highlight);
        palette.setColor(group, QPalette::HighlightedText, highlightedText);
    }
    return palette;
}

} // namespace

class TestResultsList final : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        quillora::test::failOnWarnings();
        m_window = quillora::test::shownMainWindow("Kathy\tKakai");
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_list = m_window->resultsView();
        m_model = m_window->results();
    }
    void cleanup() { m_window.reset(); }

    void evenRowsAreStripedAndEveryCellHasItsSeparator();
    void selectionIsDrawnOverTheStripe();
    void contrastIsMeasuredAsWcagDoes();
    void everyRowIsReadableUnderADarkPalette_data();
    void everyRowIsReadableUnderADarkPalette();
    void textIsInsetByFivePixels();
    void boldAndItalicRowsLookDifferent();
    void aLongBoldRowEndsInAnEllipsisInsideItsCell();

private:
    QRect cellRect(int row, int column) const
    {
        return m_list->visualRect(m_model->index(row, column));
    }
    void select(int row)
    {
        m_list->selectionModel()->select(
            m_model->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    std::unique_ptr<MainWindow> m_window;
    QTreeView *m_list = nullptr;
    ResultsModel *m_model = nullptr;
};

void TestResultsList::evenRowsAreStripedAndEveryCellHasItsSeparator()
{
    fillRows(m_model, QList<MatchKind>(4, MatchKind::SoundAlike));
    const QImage image = render(m_list);
    const QRgb base = m_list->palette().color(QPalette::Base).rgb();
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 2; ++column) {
            const QRect cell = cellRect(row, column);
            QVERIFY(!cell.isEmpty());
            // Away from the text: the cell's right half, in its middle line.
            const QPoint blank(cell.right() - 10, cell.center().y());
            QCOMPARE(image.pixel(blank), row % 2 == 0 ? kStripe : base);
            QCOMPARE(image.pixel(cell.right(), cell.center().y()), kSeparator);
            QCOMPARE(image.pixel(cell.right(), cell.top()), kSeparator);
        }
    }
}

void TestResultsList::selectionIsDrawnOverTheStripe()
{
    fillRows(m_model, {MatchKind::SoundAlike, MatchKind::SoundAlike});
    select(0);
    const QImage image = render(m_list);
    const QRect cell = cellRect(0, 1);
    QVERIFY(image.pixel(cell.right() - 10, cell.center().y()) != kStripe);
    QVERIFY(image.pixel(cell.right() - 10, cell.center().y()) != kSeparator);
}

void TestResultsList::contrastIsMeasuredAsWcagDoes()
{
    QCOMPARE(contrastRatio(Qt::black, Qt::white), 21.0);
    QCOMPARE(contrastRatio(Qt::white, Qt::black), 21.0);
    QCOMPARE(contrastRatio(QColor(0x30, 0x8C, 0xC6), QColor(0x30, 0x8C, 0xC6)), 1.0);
    // The grey that just passes on white, and the one just lighter that fails.
    QVERIFY(contrastRatio(QColor(0x76, 0x76, 0x76), Qt::white) >= 4.5);
    QVERIFY(contrastRatio(QColor(0x77, 0x77, 0x77), Qt::white) < 4.5);
}

void TestResultsList::everyRowIsReadableUnderADarkPalette_data()
{
    QTest::addColumn<QPalette>("palette");
    // The colours that Qt's GTK theme gives under Adwaita:dark: light text on a faint stripe,
    // and a selection on which that text reaches only 3.2:1.
    QTest::newRow("a dark desktop theme")
        << darkPalette(QColor(0x24, 0x24, 0x24), QColor(0x2B, 0x2B, 0x2B), QColor(0xF0, 0xF0, 0xF0),
               QColor(0x30, 0x8C, 0xC6), QColor(0xF0, 0xF0, 0xF0));
    QTest::newRow("a dark theme without an alternate base, with a pale selection")
        << darkPalette(QColor(0x1E, 0x1E, 0x1E), QColor(0x1E, 0x1E, 0x1E), QColor(0xDD, 0xDD, 0xDD),
               QColor(0xA0, 0xC4, 0xFF), QColor(0xFF, 0xFF, 0xFF));
    QTest::newRow("a dark theme whose selection carries dark text")
        << darkPalette(QColor(0x20, 0x20, 0x28), QColor(0x28, 0x28, 0x30), QColor(0xE8, 0xE8, 0xE8),
               QColor(0x50, 0x60, 0x80), QColor(0x10, 0x10, 0x10));
}

void TestResultsList::everyRowIsReadableUnderADarkPalette()
{
    QFETCH(QPalette, palette);
    m_list->setPalette(palette);
    // Bold, regular and italic rows, striped and not, two of them selected. The style shades the
    // current row of a focused list: its lighter edge must hold the contrast too.
    fillRows(m_model,
        {MatchKind::Exact, MatchKind::SoundAlike, MatchKind::LetterByLetter,
            MatchKind::NearSpelling, MatchKind::Exact});
    select(1);
    select(4);
    m_list->selectionModel()->setCurrentIndex(m_model->index(1, 0), QItemSelectionModel::NoUpdate);
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    m_list->setFocus();
    const QImage image = render(m_list);
    QColor background[5];
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 2; ++column) {
            const QRect cell = cellRect(row, column);
            background[row] = image.pixelColor(cell.right() - 10, cell.center().y());
            const double contrast = textContrastIn(image, cell);
            QVERIFY2(contrast >= 4.5,
                qPrintable(u"row %1, column %2: text contrast %3:1 on %4"_s.arg(row)
                               .arg(column)
                               .arg(contrast, 0, 'f', 2)
                               .arg(background[row].name())));
        }
    }
    // The rows are still striped, and the selection still shows.
    QVERIFY(background[0] != background[3]);
    QVERIFY(background[1] != background[3]);
    QVERIFY(background[4] != background[0]);
}

void TestResultsList::textIsInsetByFivePixels()
{
    // The rows as a search adds them: Kathy, then its letter-by-letter row.
    m_window->findName(u"Kathy"_s);
    QCOMPARE(m_model->rowCount(), 2);
    const QImage withInset = render(m_list);
    // The style's own delegate puts the same text where the style says, with no inset.
    QAbstractItemDelegate *own = m_list->itemDelegate();
    QStyledItemDelegate plain;
    m_list->setItemDelegate(&plain);
    const QImage withoutInset = render(m_list);
    m_list->setItemDelegate(own);
    const QRgb base = m_list->palette().color(QPalette::Base).rgb();
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 2; ++column) {
            const QRect cell = cellRect(row, column).adjusted(0, 0, -2, 0);
            int insetStart = -1;
            int plainStart = -1;
            inkIn(withInset, cell, row % 2 == 0 ? kStripe : base, &insetStart);
            inkIn(withoutInset, cell, base, &plainStart);
            QVERIFY(plainStart >= 0);
            QCOMPARE(insetStart - plainStart, 5);
        }
    }
}

void TestResultsList::boldAndItalicRowsLookDifferent()
{
    fillRows(m_model,
        {MatchKind::Exact, MatchKind::SoundAlike, MatchKind::LetterByLetter,
            MatchKind::NearSpelling});
    const QImage image = render(m_list);
    auto cellInk = [&](int row, int column) {
        const QRgb background
            = row % 2 == 0 ? kStripe : m_list->palette().color(QPalette::Base).rgb();
        return inkIn(image, cellRect(row, column).adjusted(0, 0, -2, 0), background);
    };
    for (int column = 0; column < 2; ++column) {
        const int regular = cellInk(1, column);
        QVERIFY(regular > 0);
        QVERIFY2(cellInk(0, column) > regular * 11 / 10, "the bold row carries more ink");
        // Italic slants the same letters: the ink differs from the regular row's pixels.
        const QImage italicText = image.copy(cellRect(2, column));
        const QImage regularText = image.copy(cellRect(3, column));
        QVERIFY(italicText != regularText);
    }
}

void TestResultsList::aLongBoldRowEndsInAnEllipsisInsideItsCell()
{
    // Shortened with the bold font's widths, the text and its ellipsis fit the cell. Shortened
    // with the regular font's, the bold text would still be too wide, and the cell would cut it
    // off mid-letter, ellipsis and all: as if it had not been shortened at all. Wide cells make
    // the bold font's extra width larger than the ellipsis.
    m_window->resize(1200, m_window->height());
    std::string name;
    for (int i = 0; i < 30; ++i)
        name += "Bartholomew ";
    fillRows(m_model, {MatchKind::Exact}, name);
    QTRY_VERIFY(cellRect(0, 0).width() > 500);
    const QRect cell = cellRect(0, 0);

    const QImage elided = render(m_list).copy(cell);
    m_list->setTextElideMode(Qt::ElideNone);
    const QImage cutOff = render(m_list).copy(cell);
    QVERIFY2(elided != cutOff, "the bold row's ellipsis is cut off");
}

QTEST_MAIN(TestResultsList)
#include "tst_resultslist.moc"
