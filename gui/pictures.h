#pragma once

#include <QIcon>
#include <QImage>

/// The About window's four picture resources. A picture comes with a mask: a grey picture of the
/// same size whose white pixels are drawn, black ones left out and greys drawn partly transparent.
namespace quillora::pictures {

enum class Picture {
    AppIcon = 168,
    AppIconMask = 169,
    Badge = 170,
    BadgeMask = 171,
};

/// The picture from the application's resources; a null image when it cannot be loaded.
QImage load(Picture picture);

/// The picture with the mask set as its transparency. Where the mask is smaller than the
/// picture, the rest of the picture is drawn; a null mask leaves the picture opaque.
QImage masked(const QImage &picture, const QImage &mask);

/// The application icon, with its mask applied, for window decorations and task bars.
QIcon applicationIcon();

} // namespace quillora::pictures
