// SPDX-License-Identifier: GPL-3.0-or-later
// Telling whether a sound server may be reached before loading anything of sound.

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>

#include "platform/qt/SoundServer.h"

using namespace quorvel;

namespace {

// A listening socket at path, as a sound server leaves it.
int listenAt(const QString& path) {
    // The descriptor is handed to the caller, who closes it.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray bytes = QFile::encodeName(path);
    // The extra byte copies the terminating zero that QByteArray keeps behind its data.
    std::memcpy(address.sun_path, bytes.constData(), size_t(bytes.size()) + 1);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(fd, 1);
    return fd;
}

void write(const QString& path, const QByteArray& text) {
    // The folders above the file are made first, as opening a file for writing does not create
    // them.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

}  // namespace

class TestSoundServer : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aServerIsSeenWhereItCanBeReached_data();
    void aServerIsSeenWhereItCanBeReached();
};

// A setting is a kind, a blank and its argument. "env" takes NAME=value, "socket" and "folder"
// take a path below the temporary folder, and "file" takes path=content.
void TestSoundServer::aServerIsSeenWhereItCanBeReached_data() {
    QTest::addColumn<QString>("setting");  // what the machine has, beside an empty home
    QTest::addColumn<bool>("seen");
    QTest::newRow("nothing") << "" << false;
    QTest::newRow("PULSE_SERVER") << "env PULSE_SERVER=tcp:sound.example:4713" << true;
    QTest::newRow("the user's socket") << "socket runtime/pulse/native" << true;
    QTest::newRow("PULSE_RUNTIME_PATH's socket") << "socket pulse-runtime/native" << true;
    QTest::newRow("the system's socket") << "socket system/native" << true;
    // The folder alone must not count: it can be there with no server in it.
    QTest::newRow("a runtime folder without a socket") << "folder runtime/pulse" << false;
    QTest::newRow("the user's client.conf names one")
        << "file home/.config/pulse/client.conf=default-server = tcp:sound.example" << true;
    // A line that starts with a semicolon is a comment in client.conf, so the name behind it does
    // not count.
    QTest::newRow("a commented default-server")
        << "file home/.config/pulse/client.conf=; default-server = tcp:sound.example\n"
           "autospawn = no"
        << false;
    QTest::newRow("the system's client.conf names one")
        << "file system/client.conf=default-server=unix:/somewhere" << true;
}

void TestSoundServer::aServerIsSeenWhereItCanBeReached() {
    QFETCH(QString, setting);
    QFETCH(bool, seen);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Starts empty, not as a copy of the process environment, so a sound server set up on the
    // machine running the test cannot change the answer.
    QProcessEnvironment env;
    env.insert(QStringLiteral("HOME"), dir.filePath(QStringLiteral("home")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.filePath(QStringLiteral("runtime")));
    env.insert(QStringLiteral("PULSE_RUNTIME_PATH"), dir.filePath(QStringLiteral("pulse-runtime")));
    // The system-wide places are moved into the temporary folder too, for the same reason.
    SoundServerPlaces places{env,
                             {dir.filePath(QStringLiteral("system/native"))},
                             {dir.filePath(QStringLiteral("system/client.conf"))}};
    int socket = -1;
    const QString kind = setting.section(u' ', 0, 0);
    // Takes everything after the first blank, so a file's content may hold blanks itself.
    const QString what = setting.section(u' ', 1);
    if (kind == QStringLiteral("env")) {
        places.environment.insert(what.section(u'=', 0, 0), what.section(u'=', 1));
    } else if (kind == QStringLiteral("socket")) {
        QDir().mkpath(QFileInfo(dir.filePath(what)).path());
        socket = listenAt(dir.filePath(what));
    } else if (kind == QStringLiteral("folder")) {
        QDir().mkpath(dir.filePath(what));
    } else if (kind == QStringLiteral("file")) {
        // The path ends at the first equals sign and the rest is the content, so "default-server =
        // ..." keeps its own equals sign.
        write(dir.filePath(what.section(u'=', 0, 0)), what.section(u'=', 1).toUtf8());
    }
    QCOMPARE(soundServerInSight(places), seen);
    // The socket stays open until the question has been answered.
    if (socket >= 0) ::close(socket);
}

QTEST_MAIN(TestSoundServer)
#include "tst_platform_soundserver.moc"
