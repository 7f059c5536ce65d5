// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/widgets/Pictures.h"

#include <QFile>
#include <QImageReader>
#include <QPixmap>

#include "shell/widgets/StatusBarLayout.h"

namespace quorvel {

QIcon toolbarPicture(int image) {
    const QString name =
        QStringLiteral(":/pictures/toolbar-%1").arg(image, 2, 10, QLatin1Char('0'));
    // Without the SVG (or Qt's SVG engine) the PNG is all.
    const QString svg = name + QStringLiteral(".svg");
    QIcon icon = QFile::exists(svg) ? QIcon(svg) : QIcon();
    if (icon.isNull()) return QIcon(pngPicture(name + QStringLiteral(".png")));
    // The SVG engine shows a pixmap added for exactly the size asked, and draws every other.
    icon.addPixmap(pngPicture(name + QStringLiteral(".png")));
    return icon;
}

QPixmap pngPicture(const QString& path) {
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

QIcon programIcon(int largest) {
    QIcon icon;
    for (int size : {32, 48, 64, 128, 256})
        if (size <= largest)
            icon.addPixmap(pngPicture(QStringLiteral(":/pictures/icon-%1.png").arg(size)));
    return icon;
}

}  // namespace quorvel
