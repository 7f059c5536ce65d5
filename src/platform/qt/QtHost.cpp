// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/QtHost.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QInputDevice>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScreen>
#include <QStorageInfo>
#include <algorithm>

namespace quorvel {

namespace {

// What to report when the system does not say: enough for the largest index.
constexpr qint64 FallbackFreeMemory = qint64(256) * 1024 * 1024;

}  // namespace

// Stops at the first line that begins with the key. "MemAvailable:   2048 kB" trims to "2048 kB",
// loses its last three characters and gives 2048 * 1024 = 2097152 bytes. A missing line, another
// unit, or a value that is negative or not a number gives nullopt.
std::optional<qint64> memAvailableBytes(const QByteArray& meminfo) {
    static const QByteArray key("MemAvailable:");
    for (const QByteArray& line : meminfo.split('\n')) {
        if (!line.startsWith(key)) continue;
        const QByteArray value = line.mid(key.size()).trimmed();
        if (!value.endsWith(" kB")) return std::nullopt;
        bool ok = false;
        const qint64 kib = value.chopped(3).toLongLong(&ok);
        if (!ok || kib < 0) return std::nullopt;
        return kib * 1024;
    }
    return std::nullopt;
}

QStringList terminalCandidates(const QString& terminalVariable) {
    QStringList candidates;
    // An unset or blank variable adds no entry, so the fixed names are then tried from the first.
    if (!terminalVariable.trimmed().isEmpty()) candidates.append(terminalVariable);
    candidates << QStringLiteral("x-terminal-emulator") << QStringLiteral("gnome-terminal")
               << QStringLiteral("konsole") << QStringLiteral("xfce4-terminal")
               << QStringLiteral("xterm");
    return candidates;
}

qint64 QtHost::freeMemoryBytes() {
    QFile meminfo(QStringLiteral("/proc/meminfo"));
    // The fallback serves both cases: a file that cannot be opened and one without a readable
    // MemAvailable value.
    if (meminfo.open(QIODevice::ReadOnly))
        if (const auto bytes = memAvailableBytes(meminfo.readAll())) return *bytes;
    return FallbackFreeMemory;
}

QDateTime QtHost::now() {
    return QDateTime::currentDateTime();
}

bool QtHost::hasPointingDevice() {
    const auto devices = QInputDevice::devices();
    // Only a mouse or a touch pad counts; a machine with nothing but a touch screen answers false.
    return std::any_of(devices.cbegin(), devices.cend(), [](const QInputDevice* device) {
        return device->type() == QInputDevice::DeviceType::Mouse ||
               device->type() == QInputDevice::DeviceType::TouchPad;
    });
}

QString QtHost::currentDirectory() {
    const QString current = QDir::toNativeSeparators(QDir::currentPath());
    // Added only when missing, so that the root "/" does not become "//".
    return current.endsWith(QDir::separator()) ? current : current + QDir::separator();
}

bool QtHost::setCurrentDirectory(const QString& directory) {
    return QDir::setCurrent(directory);
}

QString QtHost::volumeOf(const QString& path) {
    const QStorageInfo volume(path);
    // A path on no valid volume gives an empty string, without a separator.
    if (!volume.isValid()) return QString();
    const QString root = QDir::toNativeSeparators(volume.rootPath());
    return root.endsWith(QDir::separator()) ? root : root + QDir::separator();
}

// Found from the program's own folder, so the installed tree can be moved as a whole.
QString QtHost::installedDataDirectory() {
    // cleanPath resolves any ".." steps in the joined path and drops a trailing slash, so the
    // separator added below is not doubled.
    const QString path = QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                                         QStringLiteral(QUORVEL_DATA_FROM_BIN));
    return QDir::toNativeSeparators(path) + QDir::separator();
}

void QtHost::startTerminal() {
    // Each name is started as a program with no arguments, never through a shell.
    const QString chosen =
        QProcessEnvironment::systemEnvironment().value(QStringLiteral("TERMINAL"));
    // startDetached answers false when a program cannot be started, which moves on to the next
    // name; the first one that starts ends the search.
    for (const QString& program : terminalCandidates(chosen))
        if (QProcess::startDetached(program, {})) return;
}

void QtHost::exitProgram() {
    // This asks the main event loop to end with code 0 and returns, so the caller's remaining code
    // still runs.
    QCoreApplication::exit(0);
}

}  // namespace quorvel
