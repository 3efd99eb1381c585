/*
 * Decides whether the Edit menu's commands apply to a widget, and runs them. dispatch casts the
 * widget to one of four kinds and hands it to a generic lambda, so overload resolution picks the
 * matching canRunOn or runOn. Line edits, rich text edits and plain text edits share templates
 * through small helpers that hide how each reports selection, undo and emptiness. Item views take
 * only Copy and Select All. runEditCommand always acts on the focus widget, and the text fields
 * check canRunOn again before acting.
 */
#include "gui/editcommands.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace quillora {

namespace {

// What the commands need to know of a text field, alike for the three kinds.
bool hasSelection(const QLineEdit *edit)
{
    return edit->hasSelectedText();
}

bool undoAvailable(const QLineEdit *edit)
{
    return edit->isUndoAvailable();
}

bool isEmpty(const QLineEdit *edit)
{
    return edit->text().isEmpty();
}

// Used for QTextEdit and QPlainTextEdit. For a QLineEdit, which has no document(), the plain
// overloads above are chosen, since overload resolution prefers a non-template function over an
// equally good template.
template <typename TextEdit>
bool hasSelection(const TextEdit *edit)
{
    return edit->textCursor().hasSelection();
}

template <typename TextEdit>
bool undoAvailable(const TextEdit *edit)
{
    return edit->document()->isUndoAvailable();
}

template <typename TextEdit>
bool isEmpty(const TextEdit *edit)
{
    return edit->document()->isEmpty();
}

// Delete removes the selection only, never the character after the cursor.
void deleteSelection(QLineEdit *edit)
{
    if (edit->hasSelectedText())
        edit->del();
}

template <typename TextEdit>
void deleteSelection(TextEdit *edit)
{
    // removeSelectedText on a cursor without a selection changes nothing, so no check is needed
    // here.
    edit->textCursor().removeSelectedText();
}

template <typename Edit>
bool canRunOn(const Edit *edit, EditCommand command)
{
    const bool editable = !edit->isReadOnly();
    switch (command) {
    case EditCommand::Undo:
        // A read-only field never offers Undo, even when its document still has undo steps.
        return editable && undoAvailable(edit);
    case EditCommand::Cut:
    case EditCommand::Clear:
        return editable && hasSelection(edit);
    case EditCommand::Copy:
        return hasSelection(edit);
    case EditCommand::Paste:
        return editable;
    case EditCommand::SelectAll:
        // Select All is allowed in read-only fields too, so their text can be selected and copied.
        return !isEmpty(edit);
    }
    // Reached only for a value outside the enumerators; it keeps every path returning.
    return false;
}

bool canRunOn(const QAbstractItemView *view, EditCommand command)
{
    switch (command) {
    case EditCommand::Copy:
        // A view can lack a selection model, so that case is checked before hasSelection is asked.
        return view->selectionModel() && view->selectionModel()->hasSelection();
    case EditCommand::SelectAll:
        // The view needs rows under its root and a selection mode of MultiSelection or later in
        // the enum (Extended, Contiguous). For example, a SingleSelection list of three rows gives
        // false.
        return view->model() && view->model()->rowCount(view->rootIndex()) > 0
            && view->selectionMode() >= QAbstractItemView::MultiSelection;
    default:
        // Undo, Cut, Paste and Clear never apply to a list.
        return false;
    }
}

// QLineEdit, QTextEdit and QPlainTextEdit offer the editing slots under the same names.
template <typename Edit>
void runOn(Edit *edit, EditCommand command)
{
    // Because of this check, a command that reaches here while not applicable does nothing.
    if (!canRunOn(edit, command))
        return;
    switch (command) {
    case EditCommand::Undo:
        edit->undo();
        break;
    case EditCommand::Cut:
        edit->cut();
        break;
    case EditCommand::Copy:
        edit->copy();
        break;
    case EditCommand::Paste:
        edit->paste();
        break;
    case EditCommand::Clear:
        deleteSelection(edit);
        break;
    case EditCommand::SelectAll:
        edit->selectAll();
        break;
    }
}

void runOn(QAbstractItemView *view, EditCommand command)
{
    // Other commands are ignored for lists. copySelection does its own selection check.
    if (command == EditCommand::Copy)
        copySelection(view);
    else if (command == EditCommand::SelectAll)
        view->selectAll();
}

// Calls `action` with the target as the kind of widget it is; false for any other widget.
template <typename Action>
bool dispatch(QWidget *target, Action action)
{
    // qobject_cast also matches subclasses, so a subclass of any of these four is handled as its
    // base.
    if (auto *line = qobject_cast<QLineEdit *>(target))
        return action(line);
    if (auto *text = qobject_cast<QTextEdit *>(target))
        return action(text);
    if (auto *plain = qobject_cast<QPlainTextEdit *>(target))
        return action(plain);
    if (auto *view = qobject_cast<QAbstractItemView *>(target))
        return action(view);
    return false;
}

} // namespace

bool canRunEditCommand(EditCommand command, QWidget *target)
{
    // Each branch of dispatch instantiates the generic lambda for one widget type. An unsupported
    // widget or a null target gives false.
    return dispatch(target, [command](const auto *widget) { return canRunOn(widget, command); });
}

void copySelection(const QAbstractItemView *view)
{
    const QItemSelectionModel *selection = view->selectionModel();
    if (!selection || !selection->hasSelection())
        return;
    // mimeData can return null, and the clipboard takes ownership of the object it is given.
    if (QMimeData *mime = view->model()->mimeData(selection->selectedIndexes()))
        QGuiApplication::clipboard()->setMimeData(mime);
}

void runEditCommand(EditCommand command)
{
    // The lambda returns true only to satisfy dispatch. The result is not used, and a null focus
    // widget matches no cast.
    dispatch(QApplication::focusWidget(), [command](auto *widget) {
        runOn(widget, command);
        return true;
    });
}

} // namespace quillora
