// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one transcript every recorder of the test double writes to, in order.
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
//   item-open EntryForm @ 36,80 | QuorvelW - Input | Recipe #4 | [] [] [] []
//   item-focus 1005    item-event alt O / button 1 / right-button / close-request
//   item-pressed 1 / item-released 1    item-drop-input    item-close
//   viewer-open NOTES.OQX | 12 lines    viewer-page 1,1    viewer-close
//   viewer-event key Down / scroll PageDown 3 7 / right-button / close-request
// A question asked with no scripted answer records "UNSCRIPTED ..." so the test fails.

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace quorvel::testing {

class Transcript {
public:
    QStringList transcript;

    void record(const QString& line) { transcript.append(line); }
    void clearTranscript() { transcript.clear(); }
    // Lines that begin with the prefix (e.g. "meter", "sound").
    QStringList lines(const QString& prefix) const;

    // The next scripted answer; none (and an UNSCRIPTED line) when the script is empty.
    template <typename T>
    std::optional<T> next(QList<T>& script, const QString& asked) {
        if (script.isEmpty()) {
            record(QStringLiteral("UNSCRIPTED ") + asked);
            return std::nullopt;
        }
        return script.takeFirst();
    }
};

inline QString sep() {
    return QStringLiteral(" | ");
}
inline QString boolText(bool b) {
    return b ? QStringLiteral("true") : QStringLiteral("false");
}

}  // namespace quorvel::testing
