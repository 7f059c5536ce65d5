// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dialog-and-file library of the test double: records each dialog and answers it from
// its script.

#include "platform/Velkit.h"
#include "platform/testing/Transcript.h"

namespace quorvel::testing {

// Replaces the dialog-and-file library in tests, with public lists that the test fills before the
// run and the overrides consume from the front. The transcript is shared with the other recorders,
// so dialogs appear in order among their lines. After the run, leftovers tells which scripted
// answers were not asked for.
class RecordingVelkit final : public Velkit {
public:
    // Only a reference is kept, so the transcript must outlive this object. RecordingPorts passes
    // itself, and as the base class its Transcript is built before this member and destroyed after
    // it.
    explicit RecordingVelkit(Transcript& transcript) : log_(transcript) {}

    QList<FileChoice> fileChoices;
    QStringList inputAnswers;
    QList<std::optional<QString>> freeSpaceAnswers;  // chosen drive or none
    QStringList freeSpaceBytes;                      // the bytes text for each chosen drive
    QStringList directoryAnswers;

    QStringList leftovers() const;

    FileChoice fileSelect(const QString& startDirectory, const QString& name, const QString& title,
                          const QString& defaultExtension, int width, int y,
                          FileMode mode) override;
    void meter(int x, int y, int width, int height, MeterColours colours, int percent,
               const QString& title) override;
    QString inputString(const QString& title, const QString& hint, const QString& prompt,
                        const QString& defaultText, int maxLength, int width, int y) override;
    bool checkValue(int min, int max, const QString& text) override;
    // freeBytes is written only when a drive is returned; otherwise it keeps the caller's value.
    std::optional<QString> freeSpace(const QString& title, int width, int y, const QString& drive,
                                     QString& freeBytes) override;
    QString chooseDirectory(const QString& directory, int width, int y) override;
    void copyFiles(const QString& directory, int width, int y) override;
    void killFiles(const QString& directory, int width, int y) override;
    void renameFile(const QString& directory, int width, int y) override;
    void makeFolder(const QString& directory, int width, int y) override;

private:
    void recordUtility(const char* name, const QString& directory, int width, int y);

    Transcript& log_;
};

}  // namespace quorvel::testing
