// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/testing/RecordingItemWindows.h"

#include "core/IndexItem.h"

namespace quorvel::testing {

namespace {

// Plays the item form and item view for a test: calls leave lines in the shared transcript, and
// nextEvent hands back scripted events instead of waiting for a user. open keeps a copy of the
// content and lays the next entry of typing over it, so fieldText later returns what a user would
// have left in the field. Opening twice, asking for an event while closed or closing twice adds a
// FAULT line, and the call still goes on. The event builders make the script entries, and
// itemEventText turns them back into words.
constexpr ItemControl fieldControls[] = {ItemControl::RecipeField, ItemControl::CategoryField,
                                         ItemControl::SourceField, ItemControl::PageField};

// The position in fieldControls is also the index into content_.fields and ItemFieldWindows, so
// reordering that list would put texts into other fields. A control that is no field gives -1,
// which callers must rule out before indexing.
int fieldIndex(ItemControl field) {
    for (int i = 0; i < 4; ++i)
        if (fieldControls[i] == field) return i;
    return -1;
}

// Transcript lines name a control by its enum value, so renumbering ItemControl changes the lines
// tests expect.
QString controlNumber(ItemControl control) {
    return QString::number(int(control));
}

}  // namespace

ItemWindowEvent altKey(char letter) {
    ItemWindowEvent e;
    e.type = ItemWindowEvent::Type::AltKey;
    e.key = letter;
    return e;
}

ItemWindowEvent altF4() {
    ItemWindowEvent e;
    e.type = ItemWindowEvent::Type::AltKey;
    // Alt+F4 shares the AltKey type with the letters; this key value alone tells them apart, so
    // itemEventText tests for it before printing a letter.
    e.key = ItemWindowEvent::AltF4;
    return e;
}

ItemWindowEvent buttonPressed(ItemControl control) {
    ItemWindowEvent e;
    e.type = ItemWindowEvent::Type::Button;
    e.control = control;
    return e;
}

ItemWindowEvent rightButton() {
    ItemWindowEvent e;
    e.type = ItemWindowEvent::Type::RightButton;
    return e;
}

ItemWindowEvent closeRequest() {
    return ItemWindowEvent{};
}

QString itemWindowKindName(ItemWindowKind kind) {
    switch (kind) {
        case ItemWindowKind::EntryForm:
            return QStringLiteral("EntryForm");
        case ItemWindowKind::ModifyForm:
            return QStringLiteral("ModifyForm");
        case ItemWindowKind::ItemView:
            return QStringLiteral("ItemView");
    }
    return {};
}

QString itemEventText(const ItemWindowEvent& event) {
    switch (event.type) {
        case ItemWindowEvent::Type::AltKey:
            return event.key == ItemWindowEvent::AltF4
                       ? QStringLiteral("alt F4")
                       : QStringLiteral("alt ") + QChar(char16_t(event.key));
        case ItemWindowEvent::Type::Button:
            return QStringLiteral("button ") + controlNumber(event.control);
        case ItemWindowEvent::Type::RightButton:
            return QStringLiteral("right-button");
        case ItemWindowEvent::Type::CloseRequest:
            return QStringLiteral("close-request");
    }
    return {};
}

QStringList RecordingItemWindows::leftovers() const {
    QStringList out;
    for (const ItemWindowEvent& e : events)
        out.append(QStringLiteral("item event ") + itemEventText(e));
    // A typing entry has no short text of its own, so each unopened window adds the same line and
    // the number of lines tells how many are left.
    for (qsizetype i = 0; i < typing.size(); ++i) out.append(QStringLiteral("typing for a window"));
    return out;
}

void RecordingItemWindows::open(const ItemWindowContent& content) {
    if (open_) log_.record(QStringLiteral("FAULT item window opened while one is open"));
    content_ = content;
    open_ = true;
    QString fields;
    // The brackets keep an empty field visible as [], and trimmed() below drops the space after
    // the last one.
    for (const QString& f : content.fields) fields += QLatin1Char('[') + f + QStringLiteral("] ");
    log_.record(QStringLiteral("item-open ") + itemWindowKindName(content.kind) +
                QStringLiteral(" @ %1,%2").arg(content.topLeft.x()).arg(content.topLeft.y()) +
                sep() + content.caption + sep() + content.titleLine + sep() + fields.trimmed());
    // The item-open line is already written, so it shows the fields as the program passed them,
    // not as typed. Each opening uses up one entry; an empty map leaves its window as shown and
    // keeps later entries in step.
    if (!typing.isEmpty()) {
        const QMap<ItemControl, QString> typed = typing.takeFirst();
        for (auto it = typed.cbegin(); it != typed.cend(); ++it) {
            const int i = fieldIndex(it.key());
            // Keys that are not fields are skipped. With a length of 3, a typed "abcd" is kept as
            // "abc".
            if (i >= 0)
                content_.fields[std::size_t(i)] =
                    it.value().left(ItemFieldWindows[std::size_t(i)].length);
        }
    }
}

void RecordingItemWindows::focus(ItemControl control) {
    log_.record(QStringLiteral("item-focus ") + controlNumber(control));
}

ItemWindowEvent RecordingItemWindows::nextEvent() {
    if (!open_) log_.record(QStringLiteral("FAULT item event asked with no window open"));
    const std::optional<ItemWindowEvent> event = log_.next(events, QStringLiteral("item-event"));
    // An unscripted wait ends like a right click, which every loop takes as its end.
    const ItemWindowEvent taken = event.value_or(rightButton());
    // For an unscripted wait, next has already written its UNSCRIPTED line, so the substituted
    // right click is not recorded as if it had been scripted.
    if (event) log_.record(QStringLiteral("item-event ") + itemEventText(taken));
    return taken;
}

void RecordingItemWindows::showPressed(ItemControl button, bool pressed) {
    log_.record((pressed ? QStringLiteral("item-pressed ") : QStringLiteral("item-released ")) +
                controlNumber(button));
}

QString RecordingItemWindows::fieldText(ItemControl field) {
    // This reads content_ whether or not the window is open, and close leaves content_ alone, so
    // the texts stay readable until the next open.
    const int i = fieldIndex(field);
    return i >= 0 ? content_.fields[std::size_t(i)] : QString();
}

void RecordingItemWindows::dropPendingInput() {
    log_.record(QStringLiteral("item-drop-input"));
}

void RecordingItemWindows::close() {
    if (!open_) log_.record(QStringLiteral("FAULT item window closed twice"));
    open_ = false;
    log_.record(QStringLiteral("item-close"));
}

}  // namespace quorvel::testing
