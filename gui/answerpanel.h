#pragma once

#include "engine/answer.h"

#include <QList>
#include <QScrollArea>

class QGroupBox;
class QVBoxLayout;

namespace quillora {

class FormCard;

/// The answer to a search, above the results list: for each word of the typed text, its
/// Hawaiian forms, best first, each a FormCard; where the list has no line for the word, the
/// forms of the closest names and the form made letter by letter; and where the word is a
/// Hawaiian form of the list, the English names it belongs to. It scrolls when the answer is
/// taller than the room it is given, and when a button of a form takes the focus from the
/// keyboard, to that form.
class AnswerPanel final : public QScrollArea
{
    Q_OBJECT

public:
    explicit AnswerPanel(QWidget *parent = nullptr);

    /// Shows `answer` in place of the one before. An answer without words shows nothing.
    void setAnswer(const TextAnswer &answer);

    /// The cards of the answer, in order.
    QList<FormCard *> cards() const;
    /// The controls of the answer that take the focus from the keyboard, in order.
    QList<QWidget *> focusableControls() const;
    /// The height the answer needs when the panel is `width` wide, frame included.
    int neededHeight(int width) const;

signals:
    /// Say It was pressed for `form`.
    void sayRequested(const QString &form);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QGroupBox *addWord(QVBoxLayout *layout, const WordAnswer &word);
    void addForm(QVBoxLayout *layout, const AnswerForm &form, const QString &about);
};

} // namespace quillora
