#include "gui/helpwindow.h"

#include "gui/closekeys.h"
#include "gui/styledtextfield.h"
#include "gui/tagrenderer.h"
#include "gui/textresource.h"

#include <QTextEdit>
#include <QVBoxLayout>

namespace quillora {

HelpWindow::HelpWindow(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("winHelp"));
    setAttribute(Qt::WA_DeleteOnClose);
    // A document window that can be minimised and closed but not maximised.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(tr("Help"));
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    resize(400, 400);

    m_field = makeReadOnlyStyledField(QStringLiteral("EditField1"));
    m_field->setAccessibleName(tr("Help"));
    // The text fills the window; a border would only double the window's.
    m_field->setFrameShape(QFrame::NoFrame);
    m_field->setPlainText(helpText());
    renderTaggedText(m_field);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_field);

    closeOnEscapeAndCloseKeys(this);
}

QString HelpWindow::helpText()
{
    return textResource(QStringLiteral(":/quillora/help.txt"));
}

} // namespace quillora
