// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/testing/RecordingUi.h"

namespace quorvel::testing {

// Stands in for the user interface by writing each request as a transcript line and answering
// questions from scripts. messageBox and choicePopup build the question's text, take the next
// answer from the front of their list and record both together. The other calls only record,
// except that showStatus also adds up its ticks. Answers still in the lists at the end are
// reported by leftovers.
QString boxKindName(BoxKind kind) {
    switch (kind) {
        case BoxKind::Question:
            return QStringLiteral("Question");
        case BoxKind::QuestionNo:
            return QStringLiteral("QuestionNo");
        case BoxKind::ThreeWay:
            return QStringLiteral("ThreeWay");
        case BoxKind::Notice:
            return QStringLiteral("Notice");
        case BoxKind::StartupWarning:
            return QStringLiteral("StartupWarning");
    }
    // Reached only by a value outside the enumerators. With no default label, a compiler can warn
    // when a new kind lacks a case.
    return {};
}

QString answerName(Answer answer) {
    switch (answer) {
        case Answer::Ok:
            return QStringLiteral("Ok");
        case Answer::Cancel:
            return QStringLiteral("Cancel");
        case Answer::Yes:
            return QStringLiteral("Yes");
        case Answer::No:
            return QStringLiteral("No");
    }
    return {};
}

// Reads the lists without emptying them, so it can be called repeatedly; with both scripts used up
// the result is empty.
QStringList RecordingUi::leftovers() const {
    QStringList out;
    for (Answer answer : boxAnswers) out.append(QStringLiteral("box answer ") + answerName(answer));
    for (int choice : popupAnswers)
        out.append(QStringLiteral("popup answer ") + QString::number(choice));
    return out;
}

Answer RecordingUi::messageBox(BoxKind kind, const QString& caption, const QString& text) {
    const QString asked =
        QStringLiteral("box ") + boxKindName(kind) + sep() + caption + sep() + text;
    // Runs before the answer is taken, so anything it records stands ahead of the box line, and an
    // answer it appends to boxAnswers can still serve this question.
    if (whileAsked && kind != BoxKind::Notice) whileAsked(text);
    std::optional<Answer> answer;
    if (kind == BoxKind::Notice)
        answer = Answer::Ok;  // a notice has one button: no script needed
    else
        answer = log_.next(boxAnswers, asked);
    // The UNSCRIPTED line is already recorded by next, so no box line follows. The code under test
    // goes on with a declining answer.
    if (!answer) return kind == BoxKind::ThreeWay ? Answer::Cancel : Answer::No;
    log_.record(asked + QStringLiteral(" -> ") + answerName(*answer));
    return *answer;
}

void RecordingUi::writeStatus(const QString& text, Rgb colour) {
    log_.record(QStringLiteral("status ") + colourName(colour) + sep() + text);
}

void RecordingUi::clearStatus() {
    log_.record(QStringLiteral("clear-status"));
}

void RecordingUi::showStatus(const QString& text, Rgb colour, int ticks) {
    log_.record(QStringLiteral("show-status ") + colourName(colour) + QLatin1Char(' ') +
                QString::number(ticks) + sep() + text);
    // No time passes here; the ticks are only summed. Texts of 35 and 6 ticks leave 41, which
    // RecordingPorts::elapsedTicks adds to the clock's waits.
    statusTicks += ticks;
}

void RecordingUi::setCursor(CursorShape shape) {
    log_.record(shape == CursorShape::Wait ? QStringLiteral("cursor wait")
                                           : QStringLiteral("cursor arrow"));
}

int RecordingUi::choicePopup(const QString& choices, QPoint centre) {
    const QString asked = QStringLiteral("popup ") + choices + QStringLiteral(" @ ") +
                          QString::number(centre.x()) + QLatin1Char(',') +
                          QString::number(centre.y());
    const std::optional<int> choice = log_.next(popupAnswers, asked);
    // An unscripted popup also gives 0, but a scripted 0 differs in the transcript: it leaves a
    // line ending in "-> 0" instead of an UNSCRIPTED one.
    if (!choice) return 0;
    log_.record(asked + QStringLiteral(" -> ") + QString::number(*choice));
    return *choice;
}

void RecordingUi::playSound(SoundId sound) {
    log_.record(QStringLiteral("sound ") + soundName(sound));
}
void RecordingUi::beep() {
    log_.record(QStringLiteral("beep"));
}
void RecordingUi::announce(const QString& text) {
    log_.record(QStringLiteral("announce ") + text);
}
void RecordingUi::flashCaption() {
    log_.record(QStringLiteral("flash"));
}
void RecordingUi::redrawMainWindow() {
    log_.record(QStringLiteral("redraw"));
}

void RecordingUi::aboutBox(const QString& appText, const QString& otherText) {
    log_.record(QStringLiteral("about ") + appText + sep() + otherText);
}

void RecordingUi::closeMainWindow() {
    log_.record(QStringLiteral("close-main-window"));
}

}  // namespace quorvel::testing
