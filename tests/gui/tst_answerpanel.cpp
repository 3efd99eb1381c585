// The answer panel above the results list: what it says for a name of the list, a name without a
// line, a Hawaiian form typed with or without its marks, and several names at once; its buttons
// (Say It, Copy, Copy Plain Letters); the word notes and their caution; and the list beside it,
// which keeps the rows of the lookup.

#include "engine/lookup.h"
#include "gui/answerpanel.h"
#include "gui/formcard.h"
#include "gui/mainwindow.h"
#include "gui/resultsmodel.h"
#include "speech/status.h"
#include "tests/gui/guitest.h"

#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTreeView>
#include <QtTest>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

using quillora::AnswerPanel;
using quillora::FormCard;
using quillora::MainWindow;
using quillora::ResultsModel;

namespace {

// Names of every kind the answer meets: established forms with and without marks, Hawaiian
// names, a form made by rule, and two forms of one name.
const std::string kNames
    = "Ann\tAna\ttrad:usage\t\t\n"
      "Dave\tKawika\ttrad:bible\tvia David\tKāwika\n"
      "David\tKawika\ttrad:bible\tHawaiian Bible: Davida\tKāwika\n"
      "Iolani\tIolani\thaw:name\tname of the royal palace in Honolulu\tʻIolani\n"
      "John\tKeoni\ttrad:usage\t\t\n"
      "John\tIoane\ttrad:bible\t\t\n"
      "Jose\tHoke\ttrad:usage\t\t\n"
      "Kathy\tKakalina\ttrad:usage\tvia Katherine\t\n"
      "Kawika\tKawika\thaw:name\tHawaiian form of David\tKāwika\n"
      "Mary\tMalia\ttrad:bible\t\t\n"
      "Nora\tNola\ttrad:usage\t\t\n"
      "Ryan\tLaiana\trule:pron\t\t\n";

// Lines of the bundled glossary: a neutral word and one a parent would not want.
const std::string kWords = "ana\tana\tcave, grotto; to measure\tnature\tsure\n"
                           "kola\t\thard, stiff; sexually excited, erect\tsexual\tsure\n";

// Stands in for speech: records what it is asked to say, from the worker thread.
struct SaidForms
{
    std::mutex mutex;
    std::vector<std::string> forms;

    std::vector<std::string> said()
    {
        const std::lock_guard lock(mutex);
        return forms;
    }
};

QString textOf(const QWidget *widget, const QString &name)
{
    const auto *label = widget->findChild<QLabel *>(name);
    return label ? label->text() : QString();
}

// The panel in words: "# " and the heading of each word, "= " and each line the word has beside
// its forms, and each form with the line under it: "Kāwika | Already a Hawaiian name".
QStringList described(const AnswerPanel *panel)
{
    QStringList lines;
    if (panel->isHidden())
        return lines;
    for (const QGroupBox *word :
        panel->widget()->findChildren<QGroupBox *>(Qt::FindDirectChildrenOnly)) {
        lines << u"# "_s + word->title();
        for (const QWidget *part : word->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (const auto *card = qobject_cast<const FormCard *>(part))
                lines << textOf(card, u"FormText"_s) + u" | "_s + textOf(card, u"FormSource"_s);
            else if (const auto *label = qobject_cast<const QLabel *>(part))
                lines << u"= "_s + label->text();
        }
    }
    if (const auto *leftOut = panel->widget()->findChild<QLabel *>(u"AnswerWordsLeftOut"_s))
        lines << u"= "_s + leftOut->text();
    return lines;
}

} // namespace

class TestAnswerPanel final : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        quillora::test::failOnWarnings();
        m_said = std::make_shared<SaidForms>();
        auto say = [said = m_said](const std::string &text) {
            const std::lock_guard lock(said->mutex);
            said->forms.push_back(text);
            return quillora::speech::Status{};
        };
        m_window = quillora::test::shownMainWindow(kNames, say, quillora::test::glossary(kWords));
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }
    void cleanup()
    {
        m_window.reset();
        QVERIFY(QThreadPool::globalInstance()->waitForDone(20000));
        quillora::test::closeAllWindows();
    }

    void nothingIsShownBeforeTheFirstSearch();
    void eachWordIsAnsweredWithItsFormsBestFirst_data();
    void eachWordIsAnsweredWithItsFormsBestFirst();
    void aFormSaysWhereItComesFromAndHowToSayIt();
    void aWordAParentWouldNotWantIsACaution();
    void copyGivesTheFormWithItsMarksAndCopyPlainLettersWithout_data();
    void copyGivesTheFormWithItsMarksAndCopyPlainLettersWithout();
    void sayItSaysTheFormAsShown();
    void sayItRefusesAFormTooLongToSay();
    void theListKeepsTheRowsOfTheLookup_data();
    void theListKeepsTheRowsOfTheLookup();
    void theAnswerLeavesTheListMostOfTheRoom();
    void aLongTypedWordIsShownShortAndCopiedWhole();

private:
    void search(const QString &text);
    FormCard *card(int index) const;

    std::shared_ptr<SaidForms> m_said;
    std::unique_ptr<MainWindow> m_window;
};

void TestAnswerPanel::search(const QString &text)
{
    QLineEdit *field = m_window->nameField();
    field->setText(text);
    QTest::keyClick(field, Qt::Key_Return);
}

FormCard *TestAnswerPanel::card(int index) const
{
    return m_window->answerPanel()->cards().value(index);
}

void TestAnswerPanel::nothingIsShownBeforeTheFirstSearch()
{
    AnswerPanel *panel = m_window->answerPanel();
    QVERIFY(!panel->isVisible());
    search(u"Ryan"_s);
    QVERIFY(panel->isVisible());
    // A blank search answers nothing, and the panel goes.
    search(u"   "_s);
    QVERIFY(!panel->isVisible());
    QVERIFY(panel->cards().isEmpty());
}

void TestAnswerPanel::eachWordIsAnsweredWithItsFormsBestFirst_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("panel");
    const QString byRule = u"Made by rule from the English pronunciation; not a traditional form"_s;
    const QString byLetter = u"Made letter by letter from the typed spelling; not a name in use"_s;
    const QString hawaiianName = u"Already a Hawaiian name"_s;
    const QString established = u"In established use"_s;
    const QString bible = u"Traditional form, from the Hawaiian Bible"_s;

    // clang-format off
    QTest::newRow("a name of the list made by rule")
        << u"Ryan"_s << QStringList{u"# Ryan"_s, u"Laiana | "_s + byRule};
    QTest::newRow("the same name in lower case")
        << u"ryan"_s << QStringList{u"# ryan"_s, u"Laiana | "_s + byRule};
    QTest::newRow("spaces around the name are left out")
        << u" Kathy "_s << QStringList{u"# Kathy"_s, u"Kakalina | "_s + established};
    QTest::newRow("an accent that the list does not write: the heading says so")
        << u"José"_s << QStringList{u"# José (in the list as Jose)"_s, u"Hoke | "_s + established};
    QTest::newRow("two established forms, in the list's order")
        << u"John"_s
        << QStringList{u"# John"_s, u"Keoni | "_s + established, u"Ioane | "_s + bible};
    QTest::newRow("no line: the closest names, then the form made letter by letter")
        << u"Cora"_s
        << QStringList{u"# Cora"_s,
                       u"= Cora is not in the list. The closest names in it have these forms:"_s,
                       u"Nola | For Nora: in established use"_s, u"Kola | "_s + byLetter};
    QTest::newRow("no line and no close name")
        << u"Zuri"_s
        << QStringList{u"# Zuri"_s, u"= Zuri is not in the list, and no name in it is close."_s,
                       u"Kuli | "_s + byLetter};
    QTest::newRow("a Hawaiian name typed without its kahakō: its English names first")
        << u"Kawika"_s
        << QStringList{u"# Kawika"_s, u"= Kāwika is the Hawaiian form of Dave, David."_s,
                       u"Kāwika | "_s + hawaiianName};
    QTest::newRow("the same name typed with its kahakō")
        << u"Kāwika"_s
        << QStringList{u"# Kāwika"_s, u"= Kāwika is the Hawaiian form of Dave, David."_s,
                       u"Kāwika | "_s + hawaiianName};
    QTest::newRow("an apostrophe typed for the ʻokina")
        << u"'Iolani"_s << QStringList{u"# 'Iolani"_s, u"ʻIolani | "_s + hawaiianName};
    QTest::newRow("a right quotation mark typed for the ʻokina")
        << u"\u2019iolani"_s << QStringList{u"# \u2019iolani"_s, u"ʻIolani | "_s + hawaiianName};
    QTest::newRow("a form of the list that is no English name: the names it is the form of")
        << u"Laiana"_s
        << QStringList{u"# Laiana"_s,
                       u"Laiana | Laiana is the form made by rule for Ryan; not a traditional "
                       "form."_s};
    QTest::newRow("two names, one answer each")
        << u"Mary Ann"_s
        << QStringList{u"# Mary"_s, u"Malia | "_s + bible, u"# Ann"_s, u"Ana | "_s + established};
    QTest::newRow("a pasted full name: the surname has no line")
        << u"John Smith"_s
        << QStringList{u"# John"_s, u"Keoni | "_s + established, u"Ioane | "_s + bible,
                       u"# Smith"_s, u"= Smith is not in the list, and no name in it is close."_s,
                       u"Kamikaha | "_s + byLetter};
    QTest::newRow("a hyphenated name, part by part")
        << u"Mary-Ann"_s
        << QStringList{u"# Mary"_s, u"Malia | "_s + bible, u"# Ann"_s, u"Ana | "_s + established};
    // clang-format on
    QStringList twelveAnns;
    for (int i = 0; i < 12; ++i)
        twelveAnns << u"# Ann"_s << u"Ana | "_s + established;
    QTest::newRow("words beyond the limit are counted, not answered") << u"Ann "_s.repeated(14)
                                                                      << twelveAnns
            + QStringList{u"= 2 more words not answered: a search answers up to 12 words."_s};
}

void TestAnswerPanel::eachWordIsAnsweredWithItsFormsBestFirst()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, panel);
    search(typed);
    QCOMPARE(described(m_window->answerPanel()), panel);
}

void TestAnswerPanel::aFormSaysWhereItComesFromAndHowToSayIt()
{
    search(u"David"_s);
    const FormCard *kawika = card(0);
    QVERIFY(kawika);
    QCOMPARE(textOf(kawika, u"FormText"_s), u"Kāwika"_s);
    QCOMPARE(textOf(kawika, u"FormSource"_s), u"Traditional form, from the Hawaiian Bible"_s);
    QCOMPARE(textOf(kawika, u"FormNote"_s), u"Hawaiian Bible: Davida"_s);
    QCOMPARE(textOf(kawika, u"FormPronunciation"_s), u"Say it: ˌkā·WI·ka (kah-VEE-kah)"_s);
    QVERIFY(textOf(kawika, u"FormWordNote"_s).isEmpty());
    // The form is large, and an established form is not in italics.
    const auto *form = kawika->findChild<QLabel *>(u"FormText"_s);
    QVERIFY(QFontInfo(form->font()).pixelSize()
        > QFontInfo(m_window->nameField()->font()).pixelSize() * 1.4);
    QVERIFY(!form->font().italic());
    QVERIFY(!kawika->findChild<QLabel *>(u"FormSource"_s)->font().italic());

    // A form made by rule, or letter by letter, says so in italics.
    search(u"Ryan"_s);
    QVERIFY(card(0)->findChild<QLabel *>(u"FormSource"_s)->font().italic());
    search(u"Zuri"_s);
    QVERIFY(card(0)->findChild<QLabel *>(u"FormText"_s)->font().italic());
}

void TestAnswerPanel::aWordAParentWouldNotWantIsACaution()
{
    // Ann's Ana is a neutral word; Cora made letter by letter is one to be warned of.
    search(u"Ann Cora"_s);
    const QList<FormCard *> cards = m_window->answerPanel()->cards();
    QCOMPARE(cards.size(), 3);
    const auto *ana = cards[0]->findChild<QLabel *>(u"FormWordNote"_s);
    QVERIFY(ana);
    QCOMPARE(ana->text(), u"Also a Hawaiian word: ana \"cave, grotto; to measure\""_s);
    QVERIFY(!ana->font().bold());
    QVERIFY(!cards[0]->findChild<QLabel *>(u"FormCaution"_s));

    QVERIFY(!cards[1]->findChild<QLabel *>(u"FormWordNote"_s)); // Nola is no word
    const auto *kola = cards[2]->findChild<QLabel *>(u"FormWordNote"_s);
    QVERIFY(kola);
    QCOMPARE(
        kola->text(), u"Also a Hawaiian word: kola \"hard, stiff; sexually excited, erect\""_s);
    QVERIFY(kola->font().bold());
    const auto *sign = cards[2]->findChild<QLabel *>(u"FormCaution"_s);
    QVERIFY(sign && sign->isVisible() && !sign->pixmap().isNull());
    // A screen reader hears the caution that the sign shows.
    QVERIFY(kola->accessibleName().startsWith(u"Caution: Also a Hawaiian word: kola"_s));
}

void TestAnswerPanel::copyGivesTheFormWithItsMarksAndCopyPlainLettersWithout_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("clipboard");
    QTest::newRow("Copy keeps the kahakō") << u"David"_s << u"FormCopy"_s << u"Kāwika"_s;
    QTest::newRow("Copy Plain Letters leaves it out")
        << u"David"_s << u"FormCopyPlain"_s << u"Kawika"_s;
    QTest::newRow("Copy keeps the ʻokina") << u"Iolani"_s << u"FormCopy"_s << u"ʻIolani"_s;
    QTest::newRow("Copy Plain Letters leaves the ʻokina out")
        << u"'Iolani"_s << u"FormCopyPlain"_s << u"Iolani"_s;
    QTest::newRow("a form without marks is copied as it stands")
        << u"Ryan"_s << u"FormCopy"_s << u"Laiana"_s;
}

void TestAnswerPanel::copyGivesTheFormWithItsMarksAndCopyPlainLettersWithout()
{
    QFETCH(QString, typed);
    QFETCH(QString, button);
    QFETCH(QString, clipboard);
    search(typed);
    QGuiApplication::clipboard()->setText(u"before"_s);
    auto *copy = card(0)->findChild<QPushButton *>(button);
    QVERIFY(copy);
    QTest::mouseClick(copy, Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
}

void TestAnswerPanel::sayItSaysTheFormAsShown()
{
    // From the keyboard: Tab from Find reaches the first form's Say It, and Space presses it.
    search(u"David"_s);
    m_window->findButton()->setFocus();
    QTest::keyClick(m_window->findButton(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), card(0)->sayButton());
    QTest::keyClick(card(0)->sayButton(), Qt::Key_Space);
    QTRY_COMPARE(m_said->said(), std::vector<std::string>{"Kāwika"});
    QTRY_VERIFY(!m_window->speechPlayer()->isSaying());
    // A form without a modern spelling is said as the list writes it.
    search(u"Ryan"_s);
    card(0)->sayButton()->click();
    QTRY_COMPARE(m_said->said(), (std::vector<std::string>{"Kāwika", "Laiana"}));
}

void TestAnswerPanel::sayItRefusesAFormTooLongToSay()
{
    // The letter-by-letter form of a long typed word: more than Say It says.
    search(u"Zuri"_s.repeated(MainWindow::kMaxSpokenLength / 4 + 1));
    FormCard *longForm = card(0);
    QVERIFY(longForm->form().size() > MainWindow::kMaxSpokenLength);
    longForm->sayButton()->click();
    auto *message = m_window->findChild<QMessageBox *>(u"SpeechMessage"_s);
    QVERIFY(message && message->isVisible());
    QVERIFY(message->informativeText().contains(
        u"up to %1 characters"_s.arg(MainWindow::kMaxSpokenLength)));
    QVERIFY(m_said->said().empty());
}

void TestAnswerPanel::theListKeepsTheRowsOfTheLookup_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("a name of the list") << u"David"_s;
    QTest::newRow("spaces around it, which the list keeps") << u" Kathy "_s;
    QTest::newRow("an accent") << u"José"_s;
    QTest::newRow("two words, which the list searches as one") << u"Mary Ann"_s;
    QTest::newRow("a Hawaiian form with an apostrophe") << u"'Iolani"_s;
}

void TestAnswerPanel::theListKeepsTheRowsOfTheLookup()
{
    // The list shows every row of the lookup of the text as typed, in its order, with its marks:
    // the answer beside it changes none of that.
    QFETCH(QString, typed);
    search(typed);
    const QByteArray utf8 = typed.toUtf8();
    const quillora::LookupResult rows = quillora::lookupName(
        m_window->nameTable(), std::string_view(utf8.constData(), std::size_t(utf8.size())));
    const ResultsModel *model = m_window->results();
    QCOMPARE(model->rowCount(), int(rows.size()));
    for (int i = 0; i < model->rowCount(); ++i) {
        const quillora::ResultRow row = rows[std::size_t(i)];
        const QModelIndex english = model->index(i, ResultsModel::EnglishColumn);
        QCOMPARE(english.data().toString(), QString::fromStdString(std::string(row.english)));
        QCOMPARE(english.siblingAtColumn(ResultsModel::HawaiianColumn).data().toString(),
            QString::fromStdString(std::string(row.hawaiian)));
        QCOMPARE(english.data(ResultsModel::MarkRole).toString(),
            QString::fromStdString(std::string(quillora::rowMark(row.kind))));
    }
}

void TestAnswerPanel::theAnswerLeavesTheListMostOfTheRoom()
{
    // Many forms: the answer takes its share of the room and scrolls; the list keeps the rest.
    search(u"John Cora Mary Ann David"_s);
    AnswerPanel *panel = m_window->answerPanel();
    QTRY_VERIFY(panel->verticalScrollBar()->maximum() > 0);
    QTreeView *list = m_window->resultsView();
    QVERIFY2(list->height() >= panel->height(),
        qPrintable(u"list %1, answer %2"_s.arg(list->height()).arg(panel->height())));
    QVERIFY(panel->height() >= 100);
    // Tab reaches every button, and the answer scrolls to the one that has the focus.
    m_window->findButton()->setFocus();
    for (QWidget *control : panel->focusableControls()) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), control);
        const QRect shown(control->mapTo(panel->viewport(), QPoint(0, 0)), control->size());
        QVERIFY2(panel->viewport()->rect().contains(shown), qPrintable(control->accessibleName()));
    }
    QVERIFY(panel->verticalScrollBar()->value() > 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), list);
    // Shift+Tab from the list, with the answer scrolled to its top, comes back to the last form,
    // and shows the whole of it.
    panel->verticalScrollBar()->setValue(0);
    QTest::keyClick(list, Qt::Key_Tab, Qt::ShiftModifier);
    FormCard *lastForm = panel->cards().last();
    QCOMPARE(QApplication::focusWidget(), panel->focusableControls().last());
    const QRect lastShown(lastForm->mapTo(panel->viewport(), QPoint(0, 0)), lastForm->size());
    QVERIFY(panel->viewport()->rect().contains(lastShown));

    // A short answer takes only the room it needs.
    search(u"Ryan"_s);
    QTRY_COMPARE(panel->verticalScrollBar()->maximum(), 0);
    QVERIFY(panel->height() < list->height() / 2);

    // A larger window shows the whole of a long answer, and the list still has room.
    m_window->resize(700, 1000);
    search(u"John Cora"_s);
    QTRY_COMPARE(panel->verticalScrollBar()->maximum(), 0);
    QVERIFY(list->height() >= 300);

    // Once the user has chosen the answer's height, it keeps it from search to search.
    auto *splitter = m_window->findChild<QSplitter *>(u"answerSplitter"_s);
    QVERIFY(splitter);
    QList<int> sizes = splitter->sizes();
    sizes = {120, sizes[0] + sizes[1] - 120};
    splitter->setSizes(sizes);
    emit splitter->splitterMoved(120, 1);
    search(u"Ryan"_s);
    QCOMPARE(splitter->sizes().first(), 120);
}

void TestAnswerPanel::aLongTypedWordIsShownShortAndCopiedWhole()
{
    const QString typed = u"Zuri"_s.repeated(500);
    search(typed);
    FormCard *form = card(0);
    const QString shown = form->findChild<QLabel *>(u"FormText"_s)->text();
    QCOMPARE(shown.size(), FormCard::kMaxShownFormLength);
    QVERIFY(shown.endsWith(QChar(0x2026)));
    QVERIFY(m_window->answerPanel()->findChild<QGroupBox *>()->title().size() < 50);
    form->copyButton()->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), u"Kuli"_s + u"kuli"_s.repeated(499));
}

QTEST_MAIN(TestAnswerPanel)
#include "tst_answerpanel.moc"
