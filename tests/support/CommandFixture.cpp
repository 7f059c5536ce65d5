// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandFixture.h"

#include <QFile>
#include <QTest>

#include "core/Windows1252.h"

namespace quorvel::testing {

// Runs an app on recorded ports, with its files in a temporary directory. Tests prepare the store,
// session and files through the helpers, and the destructor turns problems left in the recorder
// into a failure. The host directory is set in the body because dir, declared after app, is
// constructed last.
CommandFixture::CommandFixture() : app(rec.ports()) {
    rec.host.directory = dirPath();
}

CommandFixture::~CommandFixture() {
    if (QTest::currentTestFailed()) return;  // the first failure says enough
    const QStringList problems = rec.problems();
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

QString CommandFixture::dirPath() const {
    return dir.path() + QLatin1Char('/');
}

void CommandFixture::initialise(qint64 freeBytes) {
    app.store.initialise(freeBytes);
    app.session.begin(dirPath());
}

void CommandFixture::fill(const QStringList& recipes) {
    // A refused append fails the test and ends only this function; the caller runs on.
    for (const QString& recipe : recipes) QVERIFY(app.store.append(item(recipe)));
}

void CommandFixture::holdFile(const QString& name) {
    app.session.file.chosen(dirPath(), name);
    // The identity is taken from disk now, so write the file before this call.
    app.session.file.read(pathOf(name), FileIdentity::of(pathOf(name)), true);
}

void CommandFixture::writeFile(const QString& name, const QByteArray& bytes) const {
    QFile file(pathOf(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray CommandFixture::readFile(const QString& name) const {
    QFile file(pathOf(name));
    // The marker tells a file that can't be opened from an empty one.
    if (!file.open(QIODevice::ReadOnly)) return QByteArray("<missing>");
    return file.readAll();
}

QByteArray item(const QString& recipe, const QString& category, const QString& source,
                const QString& page) {
    // Text that does not convert becomes an empty field, without failing the test.
    return composeLine(toWindows1252(recipe).value_or(QByteArray()),
                       toWindows1252(category).value_or(QByteArray()),
                       toWindows1252(source).value_or(QByteArray()),
                       toWindows1252(page).value_or(QByteArray()), PageRule::Numeric);
}

QByteArray indexFileOf(int n) {
    QByteArray bytes;
    for (int i = 1; i <= n; ++i)
        bytes += item(QStringLiteral("Recipe %1").arg(i)) + QByteArray("\r\n");
    // The last item ends in CR LF too: n = 2 gives 2 × (75 + 2) = 154 bytes, n = 0 none.
    return bytes;
}

}  // namespace quorvel::testing
