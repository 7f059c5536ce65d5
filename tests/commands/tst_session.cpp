// SPDX-License-Identifier: GPL-3.0-or-later
// The session's start values, and command titles that nest and end with their scope.
#include <QTest>
#include <stdexcept>

#include "commands/Session.h"

using namespace quorvel;

// Checks the values a session holds after begin, and the title it reports while CommandTitle
// objects are alive. Each slot builds its own Session on the stack, so no state passes from one
// test to another. The title tests lean on scope order: an inner CommandTitle is destroyed before
// the outer one, and the title is read again once the inner one is gone.
class SessionTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void beginSetsStartValues();
    void titlesNestAndEnd();
    void titleEndsWhenAStepFails();
};

void SessionTest::beginSetsStartValues() {
    Session session;
    // modified and startDirectory start with values other than those expected below, so a begin
    // that left either alone would fail.
    session.modified = true;
    session.startDirectory = QStringLiteral("/elsewhere/");
    session.file.chosen(QStringLiteral("/elsewhere/"), QStringLiteral("OTHER.OQX"));
    session.file.forgotten();
    session.file.recoveryKept(QStringLiteral("a copy"));

    session.begin(QStringLiteral("/home/cook/index/"));

    QCOMPARE(session.modified, false);
    QCOMPARE(session.initialDirectory, QStringLiteral("/home/cook/index/"));
    QCOMPARE(session.startDirectory, QStringLiteral("/home/cook/index/"));
    QCOMPARE(session.file.name(), QStringLiteral("Quorvel.oqx"));
    QCOMPARE(session.file.folder(), QString());
    // No folder is chosen, yet the path is complete: the directory given to begin goes before the
    // name.
    QCOMPARE(session.file.path(), QStringLiteral("/home/cook/index/Quorvel.oqx"));
    QCOMPARE(session.file.recoveryName(), QString());
    QCOMPARE(session.commandTitle(), QStringLiteral("Read"));
}

// View, its viewer, and the Write the viewer offers: each title while its step runs, the
// one around it back afterwards.
void SessionTest::titlesNestAndEnd() {
    Session session;
    {
        const CommandTitle view(session, QStringLiteral("View"));
        QCOMPARE(session.commandTitle(), QStringLiteral("View"));
        {
            const CommandTitle viewer(session, session.commandTitle() + QStringLiteral(" [Index]"));
            QCOMPARE(session.commandTitle(), QStringLiteral("View [Index]"));
            {
                const CommandTitle write(session, QStringLiteral("Write"));
                QCOMPARE(session.commandTitle(), QStringLiteral("Write"));
            }
            QCOMPARE(session.commandTitle(), QStringLiteral("View [Index]"));
        }
        QCOMPARE(session.commandTitle(), QStringLiteral("View"));
    }
    QCOMPARE(session.commandTitle(), QStringLiteral("Read"));
}

void SessionTest::titleEndsWhenAStepFails() {
    Session session;
    const CommandTitle find(session, QStringLiteral("Find"));
    try {
        const CommandTitle viewer(session, QStringLiteral("Find [Index]"));
        // Unwinding destroys viewer before the handler runs, so the handler already sees the title
        // of find, which lives outside the try block.
        throw std::runtime_error("a step failed");
    } catch (const std::runtime_error&) {
        QCOMPARE(session.commandTitle(), QStringLiteral("Find"));
    }
}

QTEST_GUILESS_MAIN(SessionTest)
#include "tst_session.moc"
