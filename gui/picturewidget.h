#pragma once

#include <QImage>
#include <QWidget>

namespace quillora {

/// A picture drawn through its mask: the part `source` of it, scaled to the widget's size, over
/// the window's background. It takes no keyboard focus; a mouse press anywhere on it, with any
/// button, is reported by pressed() and left unclaimed.
class PictureWidget final : public QWidget
{
    Q_OBJECT

public:
    /// A widget of `size` that shows `source` of the picture; a null picture shows nothing.
    PictureWidget(const QImage &picture, const QImage &mask, const QRect &source, QSize size,
        QWidget *parent = nullptr);

signals:
    void pressed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QImage m_picture;
};

} // namespace quillora
