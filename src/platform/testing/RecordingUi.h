// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Ui port of the test double: records boxes, status texts, cues and popups.

#include <functional>

#include "platform/Ui.h"
#include "platform/testing/Transcript.h"

namespace quorvel::testing {

class RecordingUi final : public Ui {
public:
    explicit RecordingUi(Transcript& transcript) : log_(transcript) {}

    // Scripts, consumed from the front. A notice needs no answer.
    QList<Answer> boxAnswers;
    QList<int> popupAnswers;
    QPoint clientTop{0, 30};
    int statusTicks = 0;  // the ticks of every timed status text
    // Runs while a question is open, before its answer is given: what another program
    // does meanwhile.
    std::function<void(const QString& text)> whileAsked;

    QStringList leftovers() const;

    Answer messageBox(BoxKind kind, const QString& caption, const QString& text) override;
    void writeStatus(const QString& text, Rgb colour) override;
    void clearStatus() override;
    void showStatus(const QString& text, Rgb colour, int ticks) override;
    void setCursor(CursorShape shape) override;
    int choicePopup(const QString& choices, QPoint centre) override;
    void playSound(SoundId sound) override;
    void beep() override;
    void announce(const QString& text) override;
    void flashCaption() override;
    void redrawMainWindow() override;
    void aboutBox(const QString& appText, const QString& otherText) override;
    QPoint clientTopLeft() const override { return clientTop; }
    void closeMainWindow() override;

private:
    Transcript& log_;
};

QString boxKindName(BoxKind kind);
QString answerName(Answer answer);

}  // namespace quorvel::testing
