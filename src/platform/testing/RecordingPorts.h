#pragma once
// A test double for every port: records what a user would see and hear, in order, as one
// line per event, and answers questions from scripts.
//
// Transcript lines (fields separated by " | "; texts verbatim, CR LF included):
//   sound WAVE_1                     beep                    flash              redraw
//   box Notice | QuorvelW - Read | QUORVEL.OQX contains 12 items! -> Ok
//   status dark red | Writing ...QUORVEL.OQX          (writeStatus)
//   clear-status
//   show-status dark red 35 | Data in memory! CLEAR it...
//   cursor wait / cursor arrow
//   popup VIEW|-|Inde&X|&Item @ 276,225 -> 3
//   about Quorvel v6.0#QuorvelW | [Max Recipes: 16000]
//   close-main-window           terminal           exit          wait 6
//   help QUORVEL.HLP contents / help QUORVEL.HLP help-on-help
//   set-directory /start/
//   file-select Read | /start/ | QuorvelW - Read | oqx | 552 | 30 -> /dir/ | notes.txt
//   meter 0 84 552 24 dark red/light grey/blue 37 | Read/Verify ... QUORVEL.OQX
//   input-string title | hint | prompt | default | 28 | 430 | 80 -> answer
//   check-value 1 12 | 7 -> true
//   free-space title | 552 | 72 | /        -> / | 12345      (or -> none)
//   choose-directory /start/ | 552 | 72 -> /food/
//   copy-files /start/ | 552 | 72    (likewise kill-files, rename-file, make-folder)
//   print-begin name | 96 x 72 -> true    print-text 3,5 | text    print-new-page    print-end
// A question asked with no scripted answer records "UNSCRIPTED ..." so the test fails.

#include "Ports.h"

#include <QDateTime>
#include <QList>
#include <QStringList>
#include <optional>

namespace quorvel::testing {

class RecordingPorts final : public Ui, public Velkit, public Printer, public Host, public Clock {
public:
    RecordingPorts();

    Ports ports() { return Ports{*this, *this, *this, *this, *this}; }

    // What happened, in order.
    QStringList transcript;
    // Lines of the transcript that begin with the prefix (e.g. "meter", "sound").
    QStringList lines(const QString& prefix) const;
    void clearTranscript() { transcript.clear(); }

    // Scripts, consumed from the front.
    QList<Answer> boxAnswers;
    QList<int> popupAnswers;
    QList<FileChoice> fileChoices;
    QStringList inputAnswers;
    QList<std::optional<QString>> freeSpaceAnswers;  // chosen drive or none
    QStringList freeSpaceBytes;                      // the bytes text for each chosen drive
    QStringList directoryAnswers;

    // Settings of the pretend machine.
    qint64 freeMemory = 8388608;
    QDateTime clockNow{QDate(2026, 12, 21), QTime(9, 5, 3)};
    bool pointingDevice = true;
    bool printerIsReady = true;
    bool printerOpens = true;
    QString directory = QStringLiteral("/");
    QPoint clientTop{0, 30};
    int elapsedTicks = 0;  // every wait, timed status texts included
    bool exitRequested = false;

    // Ui
    Answer messageBox(BoxKind kind, const QString& caption, const QString& text) override;
    void writeStatus(const QString& text, Rgb colour) override;
    void clearStatus() override;
    void showStatus(const QString& text, Rgb colour, int ticks) override;
    void setCursor(CursorShape shape) override;
    int choicePopup(const QString& choices, QPoint centre) override;
    void playSound(SoundId sound) override;
    void beep() override;
    void flashCaption() override;
    void redrawMainWindow() override;
    void aboutBox(const QString& appText, const QString& otherText) override;
    QPoint clientTopLeft() const override { return clientTop; }
    void closeMainWindow() override;

    // Velkit
    FileChoice fileSelect(const QString& startDirectory, const QString& name, const QString& title,
                          const QString& defaultExtension, int width, int y,
                          FileMode mode) override;
    void meter(int x, int y, int width, int height, MeterColours colours, int percent,
               const QString& title) override;
    QString inputString(const QString& title, const QString& hint, const QString& prompt,
                        const QString& defaultText, int maxLength, int width, int y) override;
    bool checkValue(int min, int max, const QString& text) override;
    std::optional<QString> freeSpace(const QString& title, int width, int y, const QString& drive,
                                     QString& freeBytes) override;
    QString chooseDirectory(const QString& directory, int width, int y) override;
    void copyFiles(const QString& directory, int width, int y) override;
    void killFiles(const QString& directory, int width, int y) override;
    void renameFile(const QString& directory, int width, int y) override;
    void makeFolder(const QString& directory, int width, int y) override;

    // Printer
    bool ready() override { return printerIsReady; }
    bool beginDocument(const QString& name, int columns, int rows) override;
    void drawText(int column, int row, const QString& text) override;
    bool newPage() override;
    bool endDocument() override;

    // Host
    qint64 freeMemoryBytes() override { return freeMemory; }
    QDateTime now() override { return clockNow; }
    bool hasPointingDevice() override { return pointingDevice; }
    QString currentDirectory() override { return directory; }
    bool setCurrentDirectory(const QString& dir) override;
    void startTerminal() override;
    void openHelp(const QString& helpFile, bool contents) override;
    void exitProgram() override;

    // Clock
    void waitTicks(int ticks) override;

private:
    void record(const QString& line) { transcript.append(line); }
    template <typename T>
    std::optional<T> next(QList<T>& script, const QString& what);
};

QString boxKindName(BoxKind kind);
QString answerName(Answer answer);

}  // namespace quorvel::testing
