#pragma once

#include <QUrl>
#include <QWidget>

class QLabel;
class QTextEdit;

namespace quillora {

class PictureWidget;

/// The About window: the application icon, name and version, the credits in a scrolling field,
/// the copyright notice, and a badge that opens webAddress() in the user's browser (through
/// QDesktopServices). Without its credits the window is shorter, everything below them moving
/// up.
class AboutWindow final : public QWidget
{
    Q_OBJECT

public:
    explicit AboutWindow(QWidget *parent = nullptr);

    /// Whether the credits field is part of the window; it is when the window is built.
    bool creditsShown() const { return m_creditsShown; }
    void setCreditsShown(bool shown);

    /// The credits in the tag markup.
    static QString creditsText();
    /// The two-line copyright notice, lines ended by a carriage return.
    static QString copyrightNotice();
    /// Where the badge leads: the Hawaiian dictionaries, in which the words of a name's form can
    /// be looked up.
    static QUrl webAddress();

    /// Puts the text into the credits field, rendering its tags when `render` is true.
    void setCreditsText(const QString &text, bool render);

private:
    void createControls();
    void createLayout();

    bool m_creditsShown = true;
    PictureWidget *m_icon = nullptr;
    QLabel *m_name = nullptr;
    QLabel *m_version = nullptr;
    QWidget *m_creditsArea = nullptr;
    QTextEdit *m_credits = nullptr;
    QLabel *m_copyright = nullptr;
    PictureWidget *m_badge = nullptr;
};

} // namespace quillora
