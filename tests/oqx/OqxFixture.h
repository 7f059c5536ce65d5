// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small index files for the oqx tests, written into a temporary directory.

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

#include "core/IndexItem.h"

namespace quorvel::oqx::testing {

inline QByteArray item(const char* recipe, const char* category, const char* source,
                       const char* page) {
    return composeLine(recipe, category, source, page, PageRule::Numeric);
}

inline QByteArray marked(QByteArray line) {
    line[0] = DeletedMark;
    return line;
}

// The lines as an index file: each followed by CR LF.
inline QByteArray indexBytes(const QList<QByteArray>& lines) {
    QByteArray bytes;
    for (const QByteArray& line : lines) bytes += line + "\r\n";
    return bytes;
}

class FixtureDir {
public:
    FixtureDir() { QVERIFY(dir_.isValid()); }

    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = dir_.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write the fixture %s", qPrintable(path));
        return path;
    }

    QString path(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
};

inline QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace quorvel::oqx::testing
