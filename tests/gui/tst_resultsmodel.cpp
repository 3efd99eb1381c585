// The results model: what each row answers by role, the text that a drag or copy of rows
// carries, and QAbstractItemModelTester's checks across searches.

#include "engine/lookup.h"
#include "gui/resultsmodel.h"
#include "tests/gui/guitest.h"

#include <QAbstractItemModelTester>
#include <QFont>
#include <QMimeData>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

using quillora::MatchKind;
using quillora::ResultRow;
using quillora::ResultsModel;

namespace {

// For David: an exact match from the Hawaiian Bible with its note and modern spelling, a
// sound-alike made by rule; the letter-by-letter row comes last.
const std::string kDavidList = "David\tKawika\ttrad:bible\tHawaiian Bible: Davida\tKāwika\n"
                               "Davida\tKewika\trule:pron\n";

// The model after a search in a table of the test's own.
struct Searched
{
    quillora::NameTable table;
    ResultsModel model;

    Searched(const std::string &list, const QString &typed)
        : table(quillora::test::nameTable(list))
    {
        search(typed);
    }
    void search(const QString &typed)
    {
        const QByteArray utf8 = typed.toUtf8();
        model.setResults(table, quillora::lookupName(table, utf8.toStdString()));
    }
};

// Five rows E0/H0 ... E4/H4 as a lookup gives them: the first an exact match, the last the
// letter-by-letter row.
void fillFiveRows(ResultsModel &model)
{
    std::vector<ResultRow> rows;
    for (int i = 0; i < 5; ++i) {
        const std::string n = std::to_string(i);
        const MatchKind kind = i == 0 ? MatchKind::Exact
            : i == 4                  ? MatchKind::LetterByLetter
                                      : MatchKind::SoundAlike;
        rows.push_back({"E" + n, "H" + n, kind, std::nullopt});
    }
    model.setResults(quillora::NameTable(), rows);
}

} // namespace

class TestResultsModel final : public QObject
{
    Q_OBJECT

private slots:
    void init() { quillora::test::failOnWarnings(); }

    void passesTheModelTesterAcrossSearches();
    void rowsAnswerByRole_data();
    void rowsAnswerByRole();
    void detailsLinesAreCutShortWithoutSplittingACharacter_data();
    void detailsLinesAreCutShortWithoutSplittingACharacter();
    void dragAndCopyCarryTheRowsOnce_data();
    void dragAndCopyCarryTheRowsOnce();
};

void TestResultsModel::passesTheModelTesterAcrossSearches()
{
    Searched searched(kDavidList, u"David"_s);
    QAbstractItemModelTester tester(
        &searched.model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(searched.model.rowCount(), 3);
    QCOMPARE(searched.model.columnCount(), 2);
    for (const QString &typed : {u"Davie"_s, QString(), u"Kathy"_s.repeated(2000), u"David"_s})
        searched.search(typed);
    QCOMPARE(searched.model.rowCount(), 3);
    QCOMPARE(searched.model.headerData(ResultsModel::HawaiianColumn, Qt::Horizontal).toString(),
        u"Hawaiian"_s);
}

void TestResultsModel::rowsAnswerByRole_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("mark");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<QString>("accessibleText");
    QTest::addColumn<QString>("modernSpelling");
    QTest::addColumn<QString>("firstDetail");
    QTest::newRow("an exact match is bold")
        << 0 << u"+"_s << true << false << u"David, Hawaiian Kawika, exact match"_s << u"Kāwika"_s
        << u"Exact match"_s;
    QTest::newRow("a sound-alike is regular")
        << 1 << QString() << false << false << u"Davida, Hawaiian Kewika, sounds alike"_s
        << QString() << u"Sounds alike"_s;
    QTest::newRow("the letter-by-letter row is italic")
        << 2 << u"-"_s << false << true << u"David, Hawaiian Kawika, letter by letter, by rule"_s
        << QString() << u"Letter by letter, by rule"_s;
}

void TestResultsModel::rowsAnswerByRole()
{
    QFETCH(int, row);
    QFETCH(QString, mark);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(QString, accessibleText);
    QFETCH(QString, modernSpelling);
    QFETCH(QString, firstDetail);
    Searched searched(kDavidList, u"David"_s);
    for (int column = 0; column < 2; ++column) {
        const QModelIndex cell = searched.model.index(row, column);
        // Both cells of a row look alike and explain the row alike.
        QCOMPARE(cell.data(ResultsModel::MarkRole).toString(), mark);
        const QVariant font = cell.data(Qt::FontRole);
        QCOMPARE(font.isValid() && font.value<QFont>().bold(), bold);
        QCOMPARE(font.isValid() && font.value<QFont>().italic(), italic);
        QCOMPARE(cell.data(ResultsModel::ModernSpellingRole).toString(), modernSpelling);
        const QString details = cell.data(Qt::ToolTipRole).toString();
        QVERIFY2(details.startsWith(firstDetail + u'\n'), qPrintable(details));
        QCOMPARE(cell.data(Qt::AccessibleDescriptionRole).toString(), details);
    }
    // A screen reader on the English cell hears the whole row; the Hawaiian cell reads its form.
    const QModelIndex english = searched.model.index(row, ResultsModel::EnglishColumn);
    QCOMPARE(english.data(Qt::AccessibleTextRole).toString(), accessibleText);
    QVERIFY(!english.siblingAtColumn(1).data(Qt::AccessibleTextRole).isValid());
}

void TestResultsModel::detailsLinesAreCutShortWithoutSplittingACharacter_data()
{
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("shown");
    const int limit = ResultsModel::kMaxDetailsLineLength;
    const QString smiles = u"\U0001F600"_s.repeated(5); // each two UTF-16 code units
    // clang-format off
    QTest::newRow("a note that fits stays whole")
        << u"a"_s.repeated(limit - 1) + u"b"_s
        << u"A"_s + u"a"_s.repeated(limit - 2) + u"b"_s;
    QTest::newRow("a long note is cut with an ellipsis")
        << u"a"_s.repeated(limit + 20)
        << u"A"_s + u"a"_s.repeated(limit - 2) + u"\u2026"_s;
    QTest::newRow("a cut inside a surrogate pair takes the whole character")
        << u"a"_s.repeated(limit - 2) + smiles
        << u"A"_s + u"a"_s.repeated(limit - 3) + u"\u2026"_s;
    QTest::newRow("a cut after a whole character keeps it")
        << u"a"_s.repeated(limit - 3) + smiles
        << u"A"_s + u"a"_s.repeated(limit - 4) + u"\U0001F600\u2026"_s;
    // clang-format on
}

void TestResultsModel::detailsLinesAreCutShortWithoutSplittingACharacter()
{
    QFETCH(QString, note);
    QFETCH(QString, shown);
    Searched searched("David\tKawika\ttrad:bible\t" + note.toStdString() + '\n', u"David"_s);
    const QStringList lines
        = searched.model.index(0, 1).data(Qt::ToolTipRole).toString().split(u'\n');
    QCOMPARE(lines.value(2), shown);
    QVERIFY(QStringView(lines.value(2)).isValidUtf16());
}

void TestResultsModel::dragAndCopyCarryTheRowsOnce_data()
{
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QString>("text");
    const QString n = ResultsModel::lineEnd();
    QTest::newRow("one row that is not the last, with its line end")
        << QList<int>{1} << u"E1\tH1"_s + n;
    QTest::newRow("the last row alone, without a line end") << QList<int>{4} << u"E4\tH4"_s;
    QTest::newRow("rows 3 and 1, in list order, each with a line end")
        << QList<int>{3, 1} << u"E1\tH1"_s + n + u"E3\tH3"_s + n;
    QTest::newRow("row 1 and the last, a line end after the first only")
        << QList<int>{4, 1} << u"E1\tH1"_s + n + u"E4\tH4"_s;
    QTest::newRow("no row") << QList<int>{} << QString();
}

void TestResultsModel::dragAndCopyCarryTheRowsOnce()
{
    QFETCH(QList<int>, selected);
    QFETCH(QString, text);
    ResultsModel model;
    fillFiveRows(model);
    // A selection of rows gives both cells of each, Hawaiian before English here: neither the
    // order of the indexes nor their number per row changes the text.
    QModelIndexList indexes;
    for (const int row : selected)
        indexes << model.index(row, 1) << model.index(row, 0);
    const std::unique_ptr<QMimeData> mime(model.mimeData(indexes));
    QVERIFY(mime);
    QCOMPARE(mime->text(), text);
    // The marks and styles are no part of it.
    QVERIFY(!mime->text().contains(u'+'));
}

QTEST_MAIN(TestResultsModel)
#include "tst_resultsmodel.moc"
