#include "gui/aboutwindow.h"

#include "gui/buildversion.h"
#include "gui/closekeys.h"
#include "gui/pictures.h"
#include "gui/picturewidget.h"
#include "gui/styledtextfield.h"
#include "gui/tagrenderer.h"
#include "gui/textresource.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QScreen>
#include <QTextEdit>
#include <QVBoxLayout>

namespace quillora {

namespace {

constexpr int kWidth = 284;
// The labels leave this much room on either side.
constexpr int kLabelMargin = 20;

// The labels' type sizes are pixel heights, and their boxes are cut to fit them; in points the
// type would outgrow its box on any screen finer than 72 dpi.
QLabel *makeLabel(const QString &name, int pixels, bool bold, int height)
{
    auto *label = new QLabel;
    label->setObjectName(name);
    QFont font = QApplication::font();
    font.setPixelSize(pixels);
    font.setBold(bold);
    label->setFont(font);
    label->setFixedHeight(height);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// A label breaks its lines at line feeds; the program's texts end theirs with carriage returns.
QString labelText(QString text)
{
    return text.replace(u'\r', u'\n');
}

} // namespace

AboutWindow::AboutWindow(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("AboutWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    // A document window that can be minimised and closed but neither maximised nor resized.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QString());
    // The window has no title; a screen reader names it all the same.
    setAccessibleName(tr("About Quillora"));
    createControls();
    createLayout();
    closeOnEscapeAndCloseKeys(this);

    // It opens in the middle of the main screen.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(), size());
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void AboutWindow::createControls()
{
    using pictures::Picture;
    // The whole icon, whatever its size, fills its square; the badge shows its top-left corner,
    // unscaled.
    const QImage icon = pictures::load(Picture::AppIcon);
    m_icon
        = new PictureWidget(icon, pictures::load(Picture::AppIconMask), icon.rect(), QSize(64, 64));
    m_icon->setObjectName(QStringLiteral("AppIconCanvas"));
    m_icon->setAccessibleName(tr("Quillora icon"));

    m_name = makeLabel(QStringLiteral("StatAppName"), 14, true, 16);
    m_name->setText(QStringLiteral("Quillora"));
    m_version = makeLabel(QStringLiteral("StatAppVersion"), 10, false, 12);
    m_version->setText(tr("Version ") + formatVersion(kBuildVersion));

    m_credits = makeReadOnlyStyledField(QStringLiteral("EditAppCredits"));
    m_credits->setAccessibleName(tr("Credits"));
    m_credits->setFixedSize(kWidth, 140);
    setCreditsText(creditsText(), true);

    m_copyright = makeLabel(QStringLiteral("StatAppCopyright"), 10, false, 32);
    m_copyright->setText(labelText(copyrightNotice()));

    const QRect badge(0, 0, 216, 30);
    m_badge = new PictureWidget(
        pictures::load(Picture::Badge), pictures::load(Picture::BadgeMask), badge, badge.size());
    m_badge->setObjectName(QStringLiteral("ZorvikIconCanvas"));
    m_badge->setCursor(Qt::PointingHandCursor);
    m_badge->setToolTip(webAddress().toString());
    m_badge->setAccessibleName(tr("Hawaiian dictionaries"));
    m_badge->setAccessibleDescription(webAddress().toString());
    // Any press on the badge, once per press.
    connect(
        m_badge, &PictureWidget::pressed, this, [] { QDesktopServices::openUrl(webAddress()); });
}

void AboutWindow::createLayout()
{
    // Everything below the version label moves up when the credits are hidden: the field and the
    // gap under it go together.
    m_creditsArea = new QWidget;
    auto *credits = new QVBoxLayout(m_creditsArea);
    credits->setContentsMargins(0, 0, 0, 8);
    credits->addWidget(m_credits);

    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(0, 8, 0, 12);
    layout->setSpacing(0);
    layout->addWidget(m_icon, 0, Qt::AlignHCenter);
    layout->addSpacing(14);
    for (QLabel *label : {m_name, m_version}) {
        layout->addWidget(label);
        layout->addSpacing(label == m_name ? 10 : 8);
    }
    layout->addWidget(m_creditsArea);
    layout->addWidget(m_copyright);
    layout->addSpacing(12);
    layout->addWidget(m_badge, 0, Qt::AlignHCenter);
    layout->addStrut(kWidth);
    for (QLabel *label : {m_name, m_version, m_copyright})
        label->setContentsMargins(kLabelMargin, 0, kLabelMargin, 0);
    layout->activate();
}

void AboutWindow::setCreditsShown(bool shown)
{
    m_creditsShown = shown;
    m_creditsArea->setVisible(shown);
    layout()->activate(); // the window takes its new height at once
}

void AboutWindow::setCreditsText(const QString &text, bool render)
{
    setUnstyledText(m_credits, text);
    if (render)
        renderTaggedText(m_credits);
}

QString AboutWindow::creditsText()
{
    return textResource(QStringLiteral(":/quillora/credits.txt"));
}

QString AboutWindow::copyrightNotice()
{
    return tr("\u00a9 2026 The Quillora developers,\rAll rights reserved.");
}

QUrl AboutWindow::webAddress()
{
    return QUrl(QStringLiteral("https://wehewehe.org/"));
}

} // namespace quillora
