#include "gui/picturewidget.h"

#include "gui/pictures.h"

#include <QMouseEvent>
#include <QPainter>

namespace quillora {

PictureWidget::PictureWidget(
    const QImage &picture, const QImage &mask, const QRect &source, QSize size, QWidget *parent)
    : QWidget(parent)
    // Part of the source outside the picture is transparent.
    , m_picture(pictures::masked(picture, mask).copy(source))
{
    setFixedSize(size);
    setFocusPolicy(Qt::NoFocus);
}

void PictureWidget::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull())
        return;
    // Scaled here rather than by the painter, which averages well when shrinking, and at the
    // screen's pixel ratio, so that a scaled desktop gets a sharp picture.
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    QImage shown = m_picture.size() == pixels
        ? m_picture
        : m_picture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    shown.setDevicePixelRatio(ratio);
    QPainter(this).drawImage(QPoint(0, 0), shown);
}

void PictureWidget::mousePressEvent(QMouseEvent *event)
{
    emit pressed();
    event->ignore();
}

} // namespace quillora
