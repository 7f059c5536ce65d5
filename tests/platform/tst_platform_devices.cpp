// SPDX-License-Identifier: GPL-3.0-or-later
// The device module loaded when first asked for, and a program without it: silent and with
// no printer ready, going on as before.

#include <QTest>

#include "platform/qt/DeviceLoader.h"
#include "platform/qt/LoadedPrinter.h"
#include "platform/qt/SoundPlayer.h"

using namespace quorvel;

class TestDevices : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theModuleIsLoadedWhenFirstAskedFor();
    void withoutTheModuleNothingSoundsAndNoPrinterIsReady_data();
    void withoutTheModuleNothingSoundsAndNoPrinterIsReady();
};

void TestDevices::theModuleIsLoadedWhenFirstAskedFor() {
    DeviceLoader devices(QStringLiteral(QUORVEL_DEVICE_MODULE), [] { return false; });
    LoadedPrinter printer(devices);
    QVERIFY(!devices.moduleLoaded());
    // No sound server in sight: the first cue loads nothing.
    SoundPlayer sounds([&devices] { return devices.soundOutput(); });
    QCOMPARE(sounds.start(SoundId::Wave1), 0);
    QVERIFY(!devices.moduleLoaded());
    // Asking whether a printer is ready (Print chosen) loads it.
    printer.ready();
    QVERIFY(devices.moduleLoaded());
    QVERIFY(devices.printer());
}

void TestDevices::withoutTheModuleNothingSoundsAndNoPrinterIsReady_data() {
    QTest::addColumn<QString>("module");
    QTest::newRow("missing") << QStringLiteral("/nonexistent/libquorvel-devices.so");
    QTest::newRow("not a module") << QStringLiteral(QUORVEL_NOT_A_MODULE);
    QTest::newRow("none named") << QString();
}

void TestDevices::withoutTheModuleNothingSoundsAndNoPrinterIsReady() {
    QFETCH(QString, module);
    DeviceLoader devices(module, [] { return true; });
    SoundPlayer sounds([&devices] { return devices.soundOutput(); });
    LoadedPrinter printer(devices);
    QCOMPARE(sounds.start(SoundId::Wave1), 0);
    QVERIFY(!printer.ready());
    QVERIFY(!printer.beginDocument(QStringLiteral("Print Index"), 96, 72));
    printer.drawText(0, 0, QStringLiteral("nothing"));
    QVERIFY(!printer.newPage());
    QVERIFY(!printer.endDocument());
    printer.cancelDocument();
    QVERIFY(!devices.moduleLoaded());
}

QTEST_MAIN(TestDevices)
#include "tst_platform_devices.moc"
