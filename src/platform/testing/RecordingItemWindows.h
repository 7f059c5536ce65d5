// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The item form and item view of the test double: records what is shown and answers
// nextEvent from a script of events; typed texts are given per opening.

#include <QMap>

#include "platform/ItemWindows.h"
#include "platform/testing/Transcript.h"

namespace quorvel::testing {

class RecordingItemWindows final : public ItemWindows {
public:
    explicit RecordingItemWindows(Transcript& transcript) : log_(transcript) {}

    QList<ItemWindowEvent> events;
    // What the user types in each opened window, in order of opening: the fields named
    // take these texts (cut to their widths), the others keep what the window showed.
    QList<QMap<ItemControl, QString>> typing;

    bool isOpen() const { return open_; }
    const ItemWindowContent& shown() const { return content_; }
    QStringList leftovers() const;

    void open(const ItemWindowContent& content) override;
    void focus(ItemControl control) override;
    ItemWindowEvent nextEvent() override;
    void showPressed(ItemControl button, bool pressed) override;
    QString fieldText(ItemControl field) override;
    void dropPendingInput() override;
    void close() override;

private:
    Transcript& log_;
    ItemWindowContent content_;
    bool open_ = false;
};

// Events as a script writes them.
ItemWindowEvent altKey(char letter);
ItemWindowEvent altF4();
ItemWindowEvent buttonPressed(ItemControl control);
ItemWindowEvent rightButton();
ItemWindowEvent closeRequest();

QString itemWindowKindName(ItemWindowKind kind);
QString itemEventText(const ItemWindowEvent& event);

}  // namespace quorvel::testing
