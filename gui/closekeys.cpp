/*
 * Adds to the window one action that closes it on Escape or any of the platform's Close key
 * bindings, with the window as the action's parent.
 */
#include "gui/closekeys.h"

#include <QAction>
#include <QKeySequence>
#include <QWidget>

namespace quillora {

void closeOnEscapeAndCloseKeys(QWidget *window)
{
    auto *close = new QAction(window);
    close->setObjectName(QStringLiteral("closeWindow"));
    QList<QKeySequence> keys{QKeySequence(Qt::Key_Escape)};
    keys += QKeySequence::keyBindings(QKeySequence::Close);
    close->setShortcuts(keys);
    // WindowShortcut lets the keys act from any control inside the window.
    close->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(close, &QAction::triggered, window, &QWidget::close);
    window->addAction(close);
}

} // namespace quillora
