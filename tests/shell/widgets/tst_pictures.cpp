// SPDX-License-Identifier: GPL-3.0-or-later
// The toolbar's pictures on a screen of two device pixels per pixel (QT_SCALE_FACTOR=2):
// drawn from their SVG at that scale, not a 24-pixel PNG blown up; at one device pixel
// per pixel the PNG as it is. And the window icon at every installed size.

#include <QApplication>
#include <QTest>
#include <QToolButton>

#include "shell/widgets/Pictures.h"
#include "shell/widgets/ToolbarTable.h"
#include "shell/widgets/ToolbarWidget.h"

using namespace quorvel;
using namespace Qt::StringLiterals;

namespace {

QImage png(int image) {
    return QImage(u":/pictures/toolbar-%1.png"_s.arg(image, 2, 10, QChar(u'0')))
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The mean difference per channel of two pictures of one size, from 0 to 255.
double meanDifference(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int column = 0; column < x.width(); ++column) {
            const QRgb p = x.pixel(column, row);
            const QRgb q = y.pixel(column, row);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q)) + std::abs(qAlpha(p) - qAlpha(q));
        }
    }
    return sum / (4.0 * x.width() * x.height());
}

}  // namespace

class PicturesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void everyButton_data();
    void everyButton();
    void drawnAtTheScale();
    void windowIconAtEveryInstalledSize();
};

void PicturesTest::initTestCase() {
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
}

void PicturesTest::everyButton_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("image");
    for (const ToolbarEntry& entry : toolbarTable()) {
        if (!entry.separator)
            QTest::newRow(qPrintable(QString::number(entry.command)))
                << entry.command << entry.image;
    }
}

// What the button paints: the icon at its size and the window's scale.
void PicturesTest::everyButton() {
    QFETCH(int, command);
    QFETCH(int, image);
    ToolbarWidget toolbar(nullptr);
    toolbar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&toolbar));
    auto* button = toolbar.findChild<QToolButton*>(u"toolbarButton_"_s + QString::number(command));
    QVERIFY(button);
    const qreal scale = button->devicePixelRatioF();
    QCOMPARE(scale, 2.0);
    const QImage shown = button->icon().pixmap(button->iconSize(), scale).toImage();
    const QImage small = png(image);
    QCOMPARE(shown.size(), QSize(48, 48));

    // The same picture: halved again it is close to the PNG drawn for 24 pixels.
    const QImage halved = shown.scaled(24, 24, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QVERIFY2(meanDifference(halved, small) < 4,
             qPrintable(u"halved, %1 from the PNG"_s.arg(meanDifference(halved, small))));
    // At one device pixel per pixel, exactly the PNG.
    QCOMPARE(button->icon()
                 .pixmap(QSize(24, 24), 1.0)
                 .toImage()
                 .convertToFormat(QImage::Format_ARGB32_Premultiplied),
             small);
}

// Not the PNGs blown up, neither blocky nor blurred: over the whole toolbar, since a
// picture of upright rectangles alone is the same either way.
void PicturesTest::drawnAtTheScale() {
    double fromBlocky = 0;
    double fromBlurred = 0;
    int pictures = 0;
    for (const ToolbarEntry& entry : toolbarTable()) {
        if (entry.separator) continue;
        const QImage shown = toolbarPicture(entry.image).pixmap(QSize(24, 24), 2.0).toImage();
        const QImage small = png(entry.image);
        QCOMPARE(shown.size(), QSize(48, 48));
        fromBlocky += meanDifference(
            shown, small.scaled(48, 48, Qt::IgnoreAspectRatio, Qt::FastTransformation));
        fromBlurred += meanDifference(
            shown, small.scaled(48, 48, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        ++pictures;
    }
    QVERIFY2(fromBlocky / pictures > 3, qPrintable(u"%1 from blocky"_s.arg(fromBlocky / pictures)));
    QVERIFY2(fromBlurred / pictures > 5,
             qPrintable(u"%1 from blurred"_s.arg(fromBlurred / pictures)));
}

void PicturesTest::windowIconAtEveryInstalledSize() {
    const QList<QSize> sizes = programIcon().availableSizes();
    for (int size : {32, 48, 64, 128, 256})
        QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(u"no %1 px icon"_s.arg(size)));
    const QPixmap big = programIcon().pixmap(QSize(128, 128), 2.0);
    QCOMPARE(big.toImage().size(), QSize(256, 256));
}

int main(int argc, char** argv) {
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication application(argc, argv);
    PicturesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_pictures.moc"
