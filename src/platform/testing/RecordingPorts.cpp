#include "RecordingPorts.h"

namespace quorvel::testing {

namespace {
QString sep() { return QStringLiteral(" | "); }
QString boolText(bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); }
}  // namespace

QString boxKindName(BoxKind kind) {
    switch (kind) {
        case BoxKind::Question: return QStringLiteral("Question");
        case BoxKind::ThreeWay: return QStringLiteral("ThreeWay");
        case BoxKind::Notice: return QStringLiteral("Notice");
        case BoxKind::StartupWarning: return QStringLiteral("StartupWarning");
    }
    return {};
}

QString answerName(Answer answer) {
    switch (answer) {
        case Answer::Ok: return QStringLiteral("Ok");
        case Answer::Cancel: return QStringLiteral("Cancel");
        case Answer::Yes: return QStringLiteral("Yes");
        case Answer::No: return QStringLiteral("No");
    }
    return {};
}

RecordingPorts::RecordingPorts() = default;

QStringList RecordingPorts::lines(const QString& prefix) const {
    QStringList out;
    for (const QString& line : transcript)
        if (line.startsWith(prefix)) out.append(line);
    return out;
}

template <typename T>
std::optional<T> RecordingPorts::next(QList<T>& script, const QString& what) {
    if (script.isEmpty()) {
        record(QStringLiteral("UNSCRIPTED ") + what);
        return std::nullopt;
    }
    return script.takeFirst();
}

Answer RecordingPorts::messageBox(BoxKind kind, const QString& caption, const QString& text) {
    const QString asked = QStringLiteral("box ") + boxKindName(kind) + sep() + caption + sep() + text;
    std::optional<Answer> answer;
    if (kind == BoxKind::Notice)
        answer = Answer::Ok;  // a notice has one button: no script needed
    else
        answer = next(boxAnswers, asked);
    if (!answer) return kind == BoxKind::ThreeWay ? Answer::Cancel : Answer::No;
    record(asked + QStringLiteral(" -> ") + answerName(*answer));
    return *answer;
}

void RecordingPorts::writeStatus(const QString& text, Rgb colour) {
    record(QStringLiteral("status ") + colourName(colour) + sep() + text);
}

void RecordingPorts::clearStatus() { record(QStringLiteral("clear-status")); }

void RecordingPorts::showStatus(const QString& text, Rgb colour, int ticks) {
    record(QStringLiteral("show-status ") + colourName(colour) + QLatin1Char(' ') +
           QString::number(ticks) + sep() + text);
    elapsedTicks += ticks;
}

void RecordingPorts::setCursor(CursorShape shape) {
    record(shape == CursorShape::Wait ? QStringLiteral("cursor wait")
                                      : QStringLiteral("cursor arrow"));
}

int RecordingPorts::choicePopup(const QString& choices, QPoint centre) {
    const QString asked = QStringLiteral("popup ") + choices + QStringLiteral(" @ ") +
                          QString::number(centre.x()) + QLatin1Char(',') +
                          QString::number(centre.y());
    const std::optional<int> choice = next(popupAnswers, asked);
    if (!choice) return 0;
    record(asked + QStringLiteral(" -> ") + QString::number(*choice));
    return *choice;
}

void RecordingPorts::playSound(SoundId sound) { record(QStringLiteral("sound ") + soundName(sound)); }
void RecordingPorts::beep() { record(QStringLiteral("beep")); }
void RecordingPorts::flashCaption() { record(QStringLiteral("flash")); }
void RecordingPorts::redrawMainWindow() { record(QStringLiteral("redraw")); }

void RecordingPorts::aboutBox(const QString& appText, const QString& otherText) {
    record(QStringLiteral("about ") + appText + sep() + otherText);
}

void RecordingPorts::closeMainWindow() { record(QStringLiteral("close-main-window")); }

FileChoice RecordingPorts::fileSelect(const QString& startDirectory, const QString& name,
                                      const QString& title, const QString& defaultExtension,
                                      int width, int y, FileMode mode) {
    const QString asked = QStringLiteral("file-select ") +
                          (mode == FileMode::Read ? QStringLiteral("Read") : QStringLiteral("Write")) +
                          sep() + startDirectory + sep() + title + sep() + defaultExtension + sep() +
                          QString::number(width) + sep() + QString::number(y) +
                          (name.isEmpty() ? QString() : sep() + name);
    const std::optional<FileChoice> choice = next(fileChoices, asked);
    if (!choice) return FileChoice{startDirectory, QString()};
    record(asked + QStringLiteral(" -> ") + choice->directory + sep() + choice->name);
    return *choice;
}

void RecordingPorts::meter(int x, int y, int width, int height, MeterColours colours, int percent,
                           const QString& title) {
    record(QStringLiteral("meter %1 %2 %3 %4 ").arg(x).arg(y).arg(width).arg(height) +
           colourName(colours.frame) + QLatin1Char('/') + colourName(colours.background) +
           QLatin1Char('/') + colourName(colours.bar) + QLatin1Char(' ') +
           QString::number(percent) + sep() + title);
}

QString RecordingPorts::inputString(const QString& title, const QString& hint,
                                    const QString& prompt, const QString& defaultText,
                                    int maxLength, int width, int y) {
    const QString asked = QStringLiteral("input-string ") + title + sep() + hint + sep() + prompt +
                          sep() + defaultText + sep() + QString::number(maxLength) + sep() +
                          QString::number(width) + sep() + QString::number(y);
    const std::optional<QString> answer = next(inputAnswers, asked);
    if (!answer) return QString();
    record(asked + QStringLiteral(" -> ") + *answer);
    return answer->left(maxLength);
}

bool RecordingPorts::checkValue(int min, int max, const QString& text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    const bool inRange = ok && value >= min && value <= max;
    record(QStringLiteral("check-value %1 %2").arg(min).arg(max) + sep() + text +
           QStringLiteral(" -> ") + boolText(inRange));
    return inRange;
}

std::optional<QString> RecordingPorts::freeSpace(const QString& title, int width, int y,
                                                 const QString& drive, QString& freeBytes) {
    const QString asked = QStringLiteral("free-space ") + title + sep() + QString::number(width) +
                          sep() + QString::number(y) + sep() + drive;
    const std::optional<std::optional<QString>> answer = next(freeSpaceAnswers, asked);
    if (!answer) return std::nullopt;
    if (!*answer) {
        record(asked + QStringLiteral(" -> none"));
        return std::nullopt;
    }
    freeBytes = freeSpaceBytes.isEmpty() ? QStringLiteral("0") : freeSpaceBytes.takeFirst();
    record(asked + QStringLiteral(" -> ") + **answer + sep() + freeBytes);
    return *answer;
}

QString RecordingPorts::chooseDirectory(const QString& dir, int width, int y) {
    const QString asked = QStringLiteral("choose-directory ") + dir + sep() +
                          QString::number(width) + sep() + QString::number(y);
    const std::optional<QString> answer = next(directoryAnswers, asked);
    if (!answer) return dir;
    record(asked + QStringLiteral(" -> ") + *answer);
    return *answer;
}

void RecordingPorts::copyFiles(const QString& dir, int width, int y) {
    record(QStringLiteral("copy-files ") + dir + sep() + QString::number(width) + sep() +
           QString::number(y));
}
void RecordingPorts::killFiles(const QString& dir, int width, int y) {
    record(QStringLiteral("kill-files ") + dir + sep() + QString::number(width) + sep() +
           QString::number(y));
}
void RecordingPorts::renameFile(const QString& dir, int width, int y) {
    record(QStringLiteral("rename-file ") + dir + sep() + QString::number(width) + sep() +
           QString::number(y));
}
void RecordingPorts::makeFolder(const QString& dir, int width, int y) {
    record(QStringLiteral("make-folder ") + dir + sep() + QString::number(width) + sep() +
           QString::number(y));
}

bool RecordingPorts::beginDocument(const QString& name, int columns, int rows) {
    record(QStringLiteral("print-begin ") + name + sep() +
           QStringLiteral("%1 x %2 -> ").arg(columns).arg(rows) + boolText(printerOpens));
    return printerOpens;
}
void RecordingPorts::drawText(int column, int row, const QString& text) {
    record(QStringLiteral("print-text %1,%2").arg(column).arg(row) + sep() + text);
}
bool RecordingPorts::newPage() {
    record(QStringLiteral("print-new-page"));
    return true;
}
bool RecordingPorts::endDocument() {
    record(QStringLiteral("print-end"));
    return true;
}

bool RecordingPorts::setCurrentDirectory(const QString& dir) {
    record(QStringLiteral("set-directory ") + dir);
    directory = dir;
    return true;
}
void RecordingPorts::startTerminal() { record(QStringLiteral("terminal")); }
void RecordingPorts::openHelp(const QString& helpFile, bool contents) {
    record(QStringLiteral("help ") + helpFile +
           (contents ? QStringLiteral(" contents") : QStringLiteral(" help-on-help")));
}
void RecordingPorts::exitProgram() {
    record(QStringLiteral("exit"));
    exitRequested = true;
}

void RecordingPorts::waitTicks(int ticks) {
    record(QStringLiteral("wait ") + QString::number(ticks));
    elapsedTicks += ticks;
}

}  // namespace quorvel::testing
