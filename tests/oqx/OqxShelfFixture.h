// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A shelf of index files in a temporary folder that is the current one while the test
// runs, so that commands take short relative names and their texts can be compared whole.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include "OqxFixture.h"

namespace quorvel::oqx::testing {

class ShelfDir {
public:
    ShelfDir() : previous_(QDir::currentPath()) {
        QVERIFY(dir_.isValid());
        QVERIFY(QDir::setCurrent(dir_.path()));
    }
    ~ShelfDir() { QDir::setCurrent(previous_); }
    ShelfDir(const ShelfDir&) = delete;
    ShelfDir& operator=(const ShelfDir&) = delete;

    // Writes the file at the relative path, making its folders.
    static void put(const QString& path, const QByteArray& bytes) {
        const QString folder = QFileInfo(path).path();
        if (!QDir().mkpath(folder)) qFatal("cannot make the folder %s", qPrintable(folder));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(bytes) != bytes.size())
            qFatal("cannot write the fixture %s", qPrintable(path));
    }

    // The files, name by name, as a table row gives them.
    static void put(const QStringList& names, const QList<QByteArray>& contents) {
        for (qsizetype i = 0; i < names.size(); ++i) put(names.at(i), contents.at(i));
    }

private:
    QString previous_;
    QTemporaryDir dir_;
};

// "NAME:N:" and the item, then '\n', as find and duplicates print a match.
inline QByteArray match(const char* name, int number, const QByteArray& line) {
    return QByteArray(name) + ':' + QByteArray::number(number) + ':' + line + '\n';
}

// count items that differ from each other in their Recipe.
inline QList<QByteArray> distinctItems(int count, const char* prefix) {
    QList<QByteArray> items;
    items.reserve(count);
    for (int i = 0; i < count; ++i) {
        const QByteArray recipe = QByteArray(prefix) + ' ' + QByteArray::number(i);
        items.append(item(recipe.constData(), "Soups", "Saltgrass Quarterly", "7"));
    }
    return items;
}

}  // namespace quorvel::oqx::testing
