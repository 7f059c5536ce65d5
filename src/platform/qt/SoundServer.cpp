// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/SoundServer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace quorvel {

namespace {

// A "default-server = ..." line that is not commented out.
bool namesAServer(const QString& config) {
    // A configuration that is missing or unreadable counts as naming no server.
    QFile file(config);
    if (!file.open(QIODevice::ReadOnly)) return false;
    while (!file.atEnd()) {
        // A commented line ("; default-server = ...") names no key of that name.
        const QByteArray line = file.readLine().trimmed();
        // The line splits at its first equals sign; without one indexOf gives -1 and the line is
        // passed over. An empty value names no server either, so the search goes on to later
        // lines.
        const qsizetype equals = line.indexOf('=');
        if (equals > 0 && line.left(equals).trimmed() == "default-server" &&
            !line.mid(equals + 1).trimmed().isEmpty())
            return true;
    }
    return false;
}

}  // namespace

// Answers from the environment, then from socket files, then from configurations, and stops at the
// first hit. Nothing is connected to: a non-empty PULSE_SERVER or an existing socket path is
// enough, whether or not a server answers there.
bool soundServerInSight(const SoundServerPlaces& places) {
    const QProcessEnvironment& env = places.environment;
    if (!env.value(QStringLiteral("PULSE_SERVER")).isEmpty()) return true;

    QStringList sockets = places.systemSockets;
    // This directory holds the socket directly, whereas under XDG_RUNTIME_DIR it sits in a pulse
    // subfolder. Both are tried when both are set.
    if (const QString runtime = env.value(QStringLiteral("PULSE_RUNTIME_PATH")); !runtime.isEmpty())
        sockets << runtime + QStringLiteral("/native");
    if (const QString runtime = env.value(QStringLiteral("XDG_RUNTIME_DIR")); !runtime.isEmpty())
        sockets << runtime + QStringLiteral("/pulse/native");
    for (const QString& socket : sockets)
        if (QFileInfo::exists(socket)) return true;

    QStringList configs;
    if (const QString named = env.value(QStringLiteral("PULSE_CLIENTCONFIG")); !named.isEmpty())
        configs << named;
    QString userConfig = env.value(QStringLiteral("XDG_CONFIG_HOME"));
    // HOME only stands in for an unset or empty XDG_CONFIG_HOME. With neither, no user
    // configuration is looked for, since the bare suffix would be a path at the file system's
    // root.
    if (userConfig.isEmpty() && !env.value(QStringLiteral("HOME")).isEmpty())
        userConfig = env.value(QStringLiteral("HOME")) + QStringLiteral("/.config");
    if (!userConfig.isEmpty()) configs << userConfig + QStringLiteral("/pulse/client.conf");
    configs << places.systemConfigs;
    for (const QString& config : configs)
        if (namesAServer(config)) return true;
    return false;
}

SoundServerPlaces machineSoundServerPlaces() {
    SoundServerPlaces places{
        QProcessEnvironment::systemEnvironment(),
        {QStringLiteral("/run/pulse/native"), QStringLiteral("/var/run/pulse/native")},
        {QStringLiteral("/etc/pulse/client.conf")}};
    // Read name by name: a name filter would compile a pattern.
    const QDir more(QStringLiteral("/etc/pulse/client.conf.d"));
    // A missing folder gives an empty list, so nothing is added.
    for (const QString& name : more.entryList(QDir::Files, QDir::Name))
        if (name.endsWith(QStringLiteral(".conf"))) places.systemConfigs << more.filePath(name);
    return places;
}

}  // namespace quorvel
