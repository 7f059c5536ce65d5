// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/testing/RecordingVelkit.h"

#include "platform/CheckValue.h"

namespace quorvel::testing {

// Answers the library's dialogs from scripts and records each call. The dialog methods share one
// pattern: build the asked text, take the next answer, fall back to a neutral result if there is
// none, else record the question with its answer. checkValue works out its result instead, and
// meter and the four file utilities only record. Each kind of dialog has its own list, so answers
// must be in calling order within a kind but not across kinds.
QStringList RecordingVelkit::leftovers() const {
    QStringList out;
    for (const FileChoice& c : fileChoices)
        out.append(QStringLiteral("file choice ") + c.directory + c.name);
    for (const QString& a : inputAnswers) out.append(QStringLiteral("input answer ") + a);
    // An entry without a drive is still an answer waiting to be used, so it is listed as "none"
    // rather than skipped.
    for (const std::optional<QString>& a : freeSpaceAnswers)
        out.append(QStringLiteral("free-space answer ") + a.value_or(QStringLiteral("none")));
    for (const QString& a : directoryAnswers) out.append(QStringLiteral("directory answer ") + a);
    return out;
}

FileChoice RecordingVelkit::fileSelect(const QString& startDirectory, const QString& name,
                                       const QString& title, const QString& defaultExtension,
                                       int width, int y, FileMode mode) {
    // The name goes last and only when given, so a call without one leaves no empty field at the
    // end of the line.
    const QString asked =
        QStringLiteral("file-select ") +
        (mode == FileMode::Read ? QStringLiteral("Read") : QStringLiteral("Write")) + sep() +
        startDirectory + sep() + title + sep() + defaultExtension + sep() + QString::number(width) +
        sep() + QString::number(y) + (name.isEmpty() ? QString() : sep() + name);
    const std::optional<FileChoice> choice = log_.next(fileChoices, asked);
    // With no answer the caller gets its start directory back and an empty file name.
    if (!choice) return FileChoice{startDirectory, QString()};
    log_.record(asked + QStringLiteral(" -> ") + choice->directory + sep() + choice->name);
    return *choice;
}

void RecordingVelkit::meter(int x, int y, int width, int height, MeterColours colours, int percent,
                            const QString& title) {
    log_.record(QStringLiteral("meter %1 %2 %3 %4 ").arg(x).arg(y).arg(width).arg(height) +
                colourName(colours.frame) + QLatin1Char('/') + colourName(colours.background) +
                QLatin1Char('/') + colourName(colours.bar) + QLatin1Char(' ') +
                QString::number(percent) + sep() + title);
}

QString RecordingVelkit::inputString(const QString& title, const QString& hint,
                                     const QString& prompt, const QString& defaultText,
                                     int maxLength, int width, int y) {
    const QString asked = QStringLiteral("input-string ") + title + sep() + hint + sep() + prompt +
                          sep() + defaultText + sep() + QString::number(maxLength) + sep() +
                          QString::number(width) + sep() + QString::number(y);
    const std::optional<QString> answer = log_.next(inputAnswers, asked);
    if (!answer) return QString();
    log_.record(asked + QStringLiteral(" -> ") + *answer);
    // The transcript holds the whole scripted answer while the caller gets the cut one: with a
    // maxLength of 3, "abcd" is recorded and "abc" returned.
    return answer->left(maxLength);
}

bool RecordingVelkit::checkValue(int min, int max, const QString& text) {
    // The range test is the platform's own isWholeNumberWithin, so tests need no script for it.
    const bool inRange = isWholeNumberWithin(min, max, text);
    log_.record(QStringLiteral("check-value %1 %2").arg(min).arg(max) + sep() + text +
                QStringLiteral(" -> ") + boolText(inRange));
    return inRange;
}

std::optional<QString> RecordingVelkit::freeSpace(const QString& title, int width, int y,
                                                  const QString& drive, QString& freeBytes) {
    const QString asked = QStringLiteral("free-space ") + title + sep() + QString::number(width) +
                          sep() + QString::number(y) + sep() + drive;
    // There are two layers of optional: the outer one is empty when the script has run out, the
    // inner one when the script says that no drive was chosen. Both return nullopt and leave
    // freeBytes as it was, but only the first counts as unscripted.
    const std::optional<std::optional<QString>> answer = log_.next(freeSpaceAnswers, asked);
    if (!answer) return std::nullopt;
    if (!*answer) {
        log_.record(asked + QStringLiteral(" -> none"));
        return std::nullopt;
    }
    // A bytes text is used up only when a drive is chosen, so freeSpaceBytes has no entry for a
    // "none". With answers none and "/" and the one text "12345", the second call gets "12345". If
    // the list is empty, "0" is given.
    freeBytes = freeSpaceBytes.isEmpty() ? QStringLiteral("0") : freeSpaceBytes.takeFirst();
    log_.record(asked + QStringLiteral(" -> ") + **answer + sep() + freeBytes);
    return *answer;
}

QString RecordingVelkit::chooseDirectory(const QString& directory, int width, int y) {
    const QString asked = QStringLiteral("choose-directory ") + directory + sep() +
                          QString::number(width) + sep() + QString::number(y);
    const std::optional<QString> answer = log_.next(directoryAnswers, asked);
    // Returning the directory passed in leaves the caller where it was.
    if (!answer) return directory;
    log_.record(asked + QStringLiteral(" -> ") + *answer);
    return *answer;
}

// Gives the four utilities one line format, differing in the first word. No file or folder is
// touched, so a test sees just that the utility was asked for, and with what.
void RecordingVelkit::recordUtility(const char* name, const QString& directory, int width, int y) {
    log_.record(QLatin1String(name) + QLatin1Char(' ') + directory + sep() +
                QString::number(width) + sep() + QString::number(y));
}

void RecordingVelkit::copyFiles(const QString& d, int w, int y) {
    recordUtility("copy-files", d, w, y);
}
void RecordingVelkit::killFiles(const QString& d, int w, int y) {
    recordUtility("kill-files", d, w, y);
}
void RecordingVelkit::renameFile(const QString& d, int w, int y) {
    recordUtility("rename-file", d, w, y);
}
void RecordingVelkit::makeFolder(const QString& d, int w, int y) {
    recordUtility("make-folder", d, w, y);
}

}  // namespace quorvel::testing
