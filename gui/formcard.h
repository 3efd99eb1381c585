#pragma once

#include "engine/answer.h"

#include <QFrame>
#include <QString>

class QLabel;
class QLayout;
class QPushButton;

namespace quillora {

/// One Hawaiian form of an answer, as the answer panel shows it: the form large, in its modern
/// spelling where the list records one; a line that says where it comes from; the list's note;
/// how to say it; what the form means as a Hawaiian word, as a caution where the word is one a
/// parent would not want; and the buttons Say It, Copy and, where the shown form has ʻokina or
/// kahakō, Copy Plain Letters.
class FormCard final : public QFrame
{
    Q_OBJECT

public:
    /// The longest form shown whole, in UTF-16 code units. Every form of the list is far
    /// shorter; only the letter-by-letter form of a long typed word is cut, and Copy and Say It
    /// still take all of it.
    static constexpr int kMaxShownFormLength = 40;

    /// A card for `form`. `about` is the line under the form, already in words: where it comes
    /// from, or for a form of another name whose it is.
    FormCard(const AnswerForm &form, const QString &about, QWidget *parent = nullptr);

    /// The form as shown and copied: with ʻokina and kahakō where the list records them.
    const QString &form() const { return m_form; }
    /// The form in plain letters, as the list writes it.
    const QString &plainForm() const { return m_plain; }

    QPushButton *sayButton() const { return m_sayButton; }
    QPushButton *copyButton() const { return m_copyButton; }
    /// Null where the form has no ʻokina or kahakō: Copy then gives the plain letters already.
    QPushButton *copyPlainButton() const { return m_copyPlainButton; }

signals:
    /// Say It was pressed for this card's form.
    void sayRequested(const QString &form);

private:
    QLabel *addLine(const QString &name, const QString &text);
    void addWordNote(const WordNote &note);
    void addButtons(QLayout *row);
    QPushButton *addButton(const QString &name, const QString &text, const QString &accessibleName,
        const QString &description);
    void copy(QPushButton *button, const QString &text);

    QString m_form;
    QString m_plain;
    QPushButton *m_sayButton = nullptr;
    QPushButton *m_copyButton = nullptr;
    QPushButton *m_copyPlainButton = nullptr;
};

} // namespace quillora
