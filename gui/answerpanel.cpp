#include "gui/answerpanel.h"

#include "gui/cutshort.h"
#include "gui/formcard.h"

#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace quillora {

namespace {

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The longest typed word shown whole in a heading, in UTF-16 code units.
constexpr qsizetype kMaxShownWordLength = 40;

QString capitalized(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

QLabel *addText(QVBoxLayout *layout, const QString &name, const QString &text)
{
    auto *label = new QLabel(text);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    layout->addWidget(label);
    return label;
}

// The entry of a reverse answer that writes the form as the answer shows it: where one line
// records the modern spelling, that line's, so that the form is said and copied with its marks.
const AnswerForm &shownEntry(const ReverseAnswer &reverse)
{
    for (const AnswerForm &entry : reverse.englishNames) {
        if (entry.shown() == reverse.shownForm)
            return entry;
    }
    return reverse.englishNames.front();
}

} // namespace

AnswerPanel::AnswerPanel(QWidget *parent)
    : QScrollArea(parent)
{
    setObjectName(QStringLiteral("AnswerPanel"));
    setAccessibleName(tr("Answer"));
    setAccessibleDescription(tr("The Hawaiian forms of the name, best first"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    // The controls inside take the focus, and the area scrolls to the one that has it.
    setFocusPolicy(Qt::NoFocus);
}

void AnswerPanel::setAnswer(const TextAnswer &answer)
{
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("AnswerContent"));
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(20, 0, 20, 8);
    layout->setSpacing(8);
    for (const WordAnswer &word : answer.words)
        addWord(layout, word);
    if (answer.wordsLeftOut > 0) {
        const QString leftOut = answer.wordsLeftOut == 1
            ? tr("1 more word not answered: a search answers up to %1 words.")
            : tr("%L1 more words not answered: a search answers up to %2 words.")
                  .arg(answer.wordsLeftOut);
        addText(layout, QStringLiteral("AnswerWordsLeftOut"), leftOut.arg(kMaxAnsweredWords));
    }
    layout->addStretch(1);

    // Built anew for each search; the old answer goes with its widgets.
    delete takeWidget();
    setWidget(content);
    verticalScrollBar()->setValue(0);
}

QGroupBox *AnswerPanel::addWord(QVBoxLayout *layout, const WordAnswer &word)
{
    const QString typed = cutShort(fromUtf8(word.typed), kMaxShownWordLength);
    QString title = typed;
    // Found forgivingly (José as Jose): the heading says under which name. A Hawaiian name is
    // shown with its marks in its own card, which says enough.
    if (word.hasLine() && word.forms.front().rank != FormRank::HawaiianName) {
        const QString listed = fromUtf8(word.forms.front().english);
        if (listed.compare(typed, Qt::CaseInsensitive) != 0)
            title = tr("%1 (in the list as %2)").arg(typed, listed);
    }
    auto *group = new QGroupBox(QString(title).replace(u'&', QStringLiteral("&&")));
    group->setObjectName(QStringLiteral("AnswerWord"));
    group->setFlat(true);
    group->setAccessibleName(title);
    auto *forms = new QVBoxLayout(group);
    forms->setSpacing(10);
    layout->addWidget(group);

    const QString sentence = fromUtf8(reverseSentence(word.reverse));
    if (word.hasLine()) {
        if (!sentence.isEmpty())
            addText(forms, QStringLiteral("AnswerReverse"), sentence);
        for (const AnswerForm &form : word.forms)
            addForm(forms, form, capitalized(fromUtf8(form.source)));
    } else if (!sentence.isEmpty()) {
        // A Hawaiian form of the list that is no English name of it: the English names it
        // belongs to are the answer, and a form made of its letters would be none.
        AnswerForm form = shownEntry(word.reverse);
        form.note.clear(); // the note of one of its lines, not of the form
        addForm(forms, form, sentence);
    } else {
        addText(forms, QStringLiteral("AnswerNotListed"),
            word.closest.empty()
                ? tr("%1 is not in the list, and no name in it is close.").arg(typed)
                : tr("%1 is not in the list. The closest names in it have these forms:")
                      .arg(typed));
        for (const AnswerForm &form : word.closest) {
            addForm(
                forms, form, tr("For %1: %2").arg(fromUtf8(form.english), fromUtf8(form.source)));
        }
        addForm(forms, word.letterByLetter, capitalized(fromUtf8(word.letterByLetter.source)));
    }
    return group;
}

void AnswerPanel::addForm(QVBoxLayout *layout, const AnswerForm &form, const QString &about)
{
    if (form.shown().empty())
        return;
    auto *card = new FormCard(form, about);
    connect(card, &FormCard::sayRequested, this, &AnswerPanel::sayRequested);
    for (QPushButton *button : {card->sayButton(), card->copyButton(), card->copyPlainButton()}) {
        if (button)
            button->installEventFilter(this);
    }
    layout->addWidget(card);
}

bool AnswerPanel::eventFilter(QObject *watched, QEvent *event)
{
    // Tab, Shift+Tab from the list below, or a screen reader: the form whose button has the
    // focus comes into view with its lines, its caution among them, as far as the room allows.
    // A click leaves the answer where it is, so the button stays under the pointer.
    if (event->type() == QEvent::FocusIn
        && static_cast<QFocusEvent *>(event)->reason() != Qt::MouseFocusReason) {
        auto *control = static_cast<QWidget *>(watched);
        ensureWidgetVisible(control->parentWidget(), 0, 0);
        ensureWidgetVisible(control);
    }
    return QScrollArea::eventFilter(watched, event);
}

QList<FormCard *> AnswerPanel::cards() const
{
    return widget() ? widget()->findChildren<FormCard *>() : QList<FormCard *>();
}

QList<QWidget *> AnswerPanel::focusableControls() const
{
    QList<QWidget *> controls;
    for (const FormCard *card : cards()) {
        for (QPushButton *button :
            {card->sayButton(), card->copyButton(), card->copyPlainButton()}) {
            if (button)
                controls.append(button);
        }
    }
    return controls;
}

int AnswerPanel::neededHeight(int width) const
{
    const QWidget *content = widget();
    if (!content)
        return 0;
    const int inner = width - 2 * frameWidth();
    const int height = content->hasHeightForWidth() ? content->heightForWidth(inner)
                                                    : content->sizeHint().height();
    return height + 2 * frameWidth();
}

} // namespace quillora
