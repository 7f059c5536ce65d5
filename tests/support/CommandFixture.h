// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fresh App on the recording double, in a temporary directory, for command tests.

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <optional>

#include "commands/App.h"
#include "platform/testing/RecordingPorts.h"

namespace quorvel::testing {

class CommandFixture {
public:
    CommandFixture();
    // Fails the running test on any question no script answered and on any scripted
    // answer left unused.
    ~CommandFixture();

    RecordingPorts rec;
    App app;
    QTemporaryDir dir;

    // The title the dispatcher gives a command, for a command run directly; it lasts until
    // the next call or the fixture's end.
    void runUnderTitle(const QString& title) { title_.emplace(app.session, title); }

    // The temporary directory with a trailing separator.
    QString dirPath() const;
    QString pathOf(const QString& name) const { return dirPath() + name; }

    // The store as start-up leaves it, started in the temporary directory.
    void initialise(qint64 freeBytes = 8388608);
    // Puts items into the store as if typed (modified stays as the caller sets it).
    void fill(const QStringList& recipes);
    // The items in the store came from NAME in the temporary directory, as a read leaves
    // them: NAME chosen, and the file in hand as it is on disk now (if at all).
    void holdFile(const QString& name);
    void writeFile(const QString& name, const QByteArray& bytes) const;
    QByteArray readFile(const QString& name) const;

private:
    std::optional<CommandTitle> title_;
};

// A 75-byte item with the given recipe, category and source and page.
QByteArray item(const QString& recipe, const QString& category = QStringLiteral("Cat"),
                const QString& source = QStringLiteral("Book"),
                const QString& page = QStringLiteral("1"));

// n items, each followed by CR LF, as an index file holds them.
QByteArray indexFileOf(int n);

}  // namespace quorvel::testing
