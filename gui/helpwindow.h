#pragma once

#include <QWidget>

class QTextEdit;

namespace quillora {

/// The help window: one read-only, scrolling field that fills the window and shows the help text,
/// rendered from its tag markup when the window is built.
class HelpWindow final : public QWidget
{
    Q_OBJECT

public:
    explicit HelpWindow(QWidget *parent = nullptr);

    /// The help text in the tag markup, as the field holds it before rendering.
    static QString helpText();

private:
    QTextEdit *m_field = nullptr;
};

} // namespace quillora
