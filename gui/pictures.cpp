/*
 * Loads the About window's pictures from the application's resources, applies a grey mask to a
 * picture as its transparency, and builds the application icon from the icon picture and its mask
 * at several sizes.
 */
#include "gui/pictures.h"

#include <QPixmap>

#include <algorithm>

namespace quillora::pictures {

QImage load(Picture picture)
{
    switch (picture) {
    case Picture::AppIcon:
        return QImage(QStringLiteral(":/quillora/pictures/168-icon.png"));
    case Picture::AppIconMask:
        return QImage(QStringLiteral(":/quillora/pictures/169-icon-mask.png"));
    case Picture::Badge:
        return QImage(QStringLiteral(":/quillora/pictures/170-badge.png"));
    case Picture::BadgeMask:
        return QImage(QStringLiteral(":/quillora/pictures/171-badge-mask.png"));
    }
    // Reached only for a value outside the listed pictures; it gives a null image.
    return {};
}

QImage masked(const QImage &picture, const QImage &mask)
{
    // ARGB32 gives the result an alpha channel for the mask to fill.
    QImage result = picture.convertToFormat(QImage::Format_ARGB32);
    if (mask.isNull() || result.isNull())
        return result;
    // The mask is laid at (0, 0) on an all-white one of the picture's size.
    const QImage grey = mask.convertToFormat(QImage::Format_Grayscale8);
    QImage alpha(result.size(), QImage::Format_Grayscale8);
    alpha.fill(Qt::white);
    // For example, a 100×80 mask on a 120×60 picture copies 100 bytes in each of 60 rows, so the
    // rightmost 20 columns stay white and therefore opaque.
    const int width = std::min(grey.width(), alpha.width());
    for (int y = 0; y < std::min(grey.height(), alpha.height()); ++y)
        std::copy_n(grey.constScanLine(y), width, alpha.scanLine(y));
    result.setAlphaChannel(alpha);
    return result;
}

QIcon applicationIcon()
{
    const QImage icon = masked(load(Picture::AppIcon), load(Picture::AppIconMask));
    if (icon.isNull())
        return {};
    QIcon result;
    // Each size is scaled from the same masked image, ignoring aspect ratio, so a source that is
    // not square is stretched to fit.
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        result.addPixmap(QPixmap::fromImage(
            icon.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    return result;
}

} // namespace quillora::pictures
