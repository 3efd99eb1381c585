#include "gui/formcard.h"

#include "gui/cutshort.h"
#include "gui/flowlayout.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolTip>
#include <QVBoxLayout>

namespace quillora {

namespace {

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The longest line of the card's small print, as the results list's tooltips keep theirs.
constexpr qsizetype kMaxLineLength = 120;

// How much larger than the window's text the form is shown.
constexpr qreal kFormScale = 1.6;

QFont scaledFont(QFont font, qreal scale)
{
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * scale);
    else
        font.setPixelSize(qRound(font.pixelSize() * scale));
    return font;
}

} // namespace

FormCard::FormCard(const AnswerForm &form, const QString &about, QWidget *parent)
    : QFrame(parent)
    , m_form(fromUtf8(form.shown()))
    , m_plain(fromUtf8(form.hawaiian))
{
    setObjectName(QStringLiteral("FormCard"));
    setAccessibleName(m_form);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);

    // The form, large, with its buttons beside it, or below it where the width ends.
    auto *shown = new QLabel(cutShort(m_form, kMaxShownFormLength));
    shown->setObjectName(QStringLiteral("FormText"));
    shown->setTextFormat(Qt::PlainText);
    shown->setAccessibleName(m_form);
    QFont large = scaledFont(shown->font(), kFormScale);
    large.setBold(true);
    // The letter-by-letter form is italic, as in the results list.
    large.setItalic(form.rank == FormRank::LetterByLetter);
    shown->setFont(large);
    auto *top = new FlowLayout;
    top->setSpacing(6);
    top->addWidget(shown);
    layout->addLayout(top);
    addButtons(top);

    QLabel *source = addLine(QStringLiteral("FormSource"), about);
    // A form made by a rule, not by the people who bear it, says so in italics too.
    if (form.rank >= FormRank::ByRule) {
        QFont italic = source->font();
        italic.setItalic(true);
        source->setFont(italic);
    }
    if (!form.note.empty()) {
        QString note = fromUtf8(form.note);
        note[0] = note[0].toUpper();
        addLine(QStringLiteral("FormNote"), note);
    }
    addWordNote(form.word);
    if (form.pronunciation) {
        const Pronunciation &said = *form.pronunciation;
        QLabel *guide = addLine(QStringLiteral("FormPronunciation"),
            tr("Say it: %1 (%2)").arg(fromUtf8(said.guide), fromUtf8(said.respelling)));
        // The stress marks and middle dots mean nothing read aloud: a screen reader hears the
        // respelling and the syllables.
        guide->setAccessibleName(
            tr("Say it %1; syllables %2")
                .arg(fromUtf8(said.respelling), fromUtf8(said.syllableList())));
    }
}

QLabel *FormCard::addLine(const QString &name, const QString &text)
{
    auto *label = new QLabel(cutShort(text, kMaxLineLength));
    label->setObjectName(name);
    // Typed text is shown as typed, never as markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    layout()->addWidget(label);
    return label;
}

void FormCard::addWordNote(const WordNote &note)
{
    if (note.text.empty())
        return;
    QLabel *label = addLine(QStringLiteral("FormWordNote"), fromUtf8(note.text));
    if (!note.unwanted)
        return;
    // A word a parent would not want is a caution: a warning sign and bold text, and for a
    // screen reader the word "Caution".
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->setAccessibleName(tr("Caution: %1").arg(label->text()));
    layout()->removeWidget(label);

    auto *sign = new QLabel;
    sign->setObjectName(QStringLiteral("FormCaution"));
    const int side = label->fontMetrics().height();
    sign->setPixmap(style()
                        ->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this)
                        .pixmap(QSize(side, side), devicePixelRatioF()));
    sign->setAlignment(Qt::AlignTop);
    sign->setAccessibleName(tr("Caution"));
    auto *row = new QHBoxLayout;
    row->setSpacing(4);
    row->addWidget(sign, 0, Qt::AlignTop);
    row->addWidget(label, 1);
    static_cast<QVBoxLayout *>(layout())->addLayout(row);
}

void FormCard::addButtons(QLayout *row)
{
    m_sayButton = addButton(QStringLiteral("FormSayIt"), tr("Say It"), tr("Say It: %1").arg(m_form),
        tr("Says the form aloud with a Hawaiian voice"));
    connect(m_sayButton, &QPushButton::clicked, this, [this] { emit sayRequested(m_form); });
    row->addWidget(m_sayButton);

    m_copyButton = addButton(QStringLiteral("FormCopy"), tr("Copy"), tr("Copy: %1").arg(m_form),
        m_form == m_plain ? tr("Copies the form")
                          : tr("Copies the form with its ʻokina and kahakō"));
    connect(m_copyButton, &QPushButton::clicked, this, [this] { copy(m_copyButton, m_form); });
    row->addWidget(m_copyButton);

    if (m_form != m_plain) {
        m_copyPlainButton = addButton(QStringLiteral("FormCopyPlain"), tr("Copy Plain Letters"),
            tr("Copy Plain Letters: %1").arg(m_plain),
            tr("Copies the form without ʻokina and kahakō, for forms and systems that take "
               "only plain letters"));
        connect(m_copyPlainButton, &QPushButton::clicked, this,
            [this] { copy(m_copyPlainButton, m_plain); });
        row->addWidget(m_copyPlainButton);
    }
}

QPushButton *FormCard::addButton(const QString &name, const QString &text,
    const QString &accessibleName, const QString &description)
{
    auto *button = new QPushButton(text);
    button->setObjectName(name);
    // Each card has its own Say It and Copy: a screen reader names the form they act on.
    button->setAccessibleName(cutShort(accessibleName, kMaxLineLength));
    button->setAccessibleDescription(description);
    button->setToolTip(description);
    button->setAutoDefault(false);
    return button;
}

void FormCard::copy(QPushButton *button, const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    QToolTip::showText(button->mapToGlobal(QPoint(0, button->height())),
        tr("Copied: %1").arg(cutShort(text, kMaxShownFormLength)), button);
}

} // namespace quillora
