// SPDX-License-Identifier: GPL-3.0-or-later
// The helpers that answer modal windows end a test that goes wrong instead of hanging it:
// a question nobody answers is closed and named, and a helper whose window never comes
// says so. Each case runs in a child copy of this program, whose test must fail.

#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QTest>

#include "WindowTestHelpers.h"

using namespace quorvel::testing;

namespace {

constexpr char ScenarioVariable[] = "QUORVEL_HELPER_SCENARIO";

}  // namespace

// Run only in the child: every one of these fails.
class Scenarios : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The first question is answered; a second one that nobody expected comes after it.
    void aSecondQuestionNobodyAnswers() {
        onNextModal([](QWidget* box) { qobject_cast<QMessageBox*>(box)->accept(); });
        QMessageBox first(QMessageBox::Question, QStringLiteral("Kill"), QStringLiteral("First?"),
                          QMessageBox::Yes | QMessageBox::No);
        first.exec();
        QMessageBox second(QMessageBox::Question, QStringLiteral("Kill"),
                           QStringLiteral("Delete for good?"), QMessageBox::Yes | QMessageBox::No);
        second.exec();
    }
    // A question the helper waits for is never asked.
    void aQuestionThatNeverComes() {
        onNextModal([](QWidget*) {});
        QVERIFY(QTest::qWaitFor([] { return QTest::currentTestFailed(); }, 3 * AnswerLimitMs));
    }
};

class WindowHelpersTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aTestThatGoesWrongEndsAndSaysWhy_data() {
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<QString>("said");
        QTest::newRow("a question nobody answers")
            << "aSecondQuestionNobodyAnswers"
            << "nobody answered the message box \"Delete for good?\" within 3000 ms";
        QTest::newRow("a question that never comes")
            << "aQuestionThatNeverComes"
            << "no modal window or popup came within 5000 ms";
    }
    // An answer that takes longer than a question may go unanswered (a dialog that fills its
    // list slowly on a loaded machine) is not cut off as a question nobody answers.
    void aSlowAnswerIsNotCutOff() {
        bool openWhenAnswered = false;
        onNextModal([&](QWidget* box) {
            QTest::qWait(UnansweredLimitMs + 500);  // the slow answer itself
            openWhenAnswered = box->isVisible();
            qobject_cast<QMessageBox*>(box)->accept();
        });
        QMessageBox box(QMessageBox::Question, QStringLiteral("Kill"), QStringLiteral("Sure?"),
                        QMessageBox::Yes | QMessageBox::No);
        box.exec();
        QVERIFY2(openWhenAnswered, "the box was closed while its helper was answering it");
    }
    void aTestThatGoesWrongEndsAndSaysWhy() {
        QFETCH(QString, scenario);
        QFETCH(QString, said);
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(ScenarioVariable), QStringLiteral("1"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), {scenario});
        const bool ended = child.waitForFinished(AnswerLimitMs + UnansweredLimitMs + 20000);
        if (!ended) child.kill();
        const QString output = QString::fromUtf8(child.readAll());
        QVERIFY2(ended, qPrintable(QStringLiteral("the child hung:\n") + output));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QVERIFY2(child.exitCode() != 0, qPrintable(output));
        QVERIFY2(output.contains(QStringLiteral("FAIL!  : Scenarios::") + scenario + "() " + said),
                 qPrintable(output));
    }
};

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (qEnvironmentVariableIsSet(ScenarioVariable)) {
        Scenarios scenarios;
        return QTest::qExec(&scenarios, argc, argv);
    }
    WindowHelpersTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowhelpers.moc"
