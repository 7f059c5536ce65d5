// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/LineEditAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>
#include <algorithm>

namespace quorvel {
namespace {

// Presents a QLineEdit to assistive technology as editable text with a value, caret, selection,
// character geometry and edits. Text queries read the string the field shows, so a masked field
// gives out its mask, while edits go through the widget's own selection, caret and insert calls.
// Nothing is cached here, so an answer reflects the field at the moment of the call. A factory
// registered with QAccessible makes one of these for an object that is a line edit.
class LineEditAccessible final : public QAccessibleWidget,
                                 public QAccessibleTextInterface,
                                 public QAccessibleEditableTextInterface {
public:
    explicit LineEditAccessible(QLineEdit* edit)
        : QAccessibleWidget(edit, QAccessible::EditableText) {
        addControllingSignal(QStringLiteral("textChanged(const QString&)"));
        addControllingSignal(QStringLiteral("returnPressed()"));
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        // The casts matter: each interface base has its own address within the object, and the
        // caller turns the void pointer straight back into that interface type.
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        if (edit()->isReadOnly())
            state.readOnly = true;
        else
            state.editable = true;
        if (edit()->echoMode() != QLineEdit::Normal) state.passwordEdit = true;
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) return shown();
        return QAccessibleWidget::text(kind);
    }

    void setText(QAccessible::Text kind, const QString& text) override {
        if (kind != QAccessible::Value) {
            QAccessibleWidget::setText(kind, text);
            return;
        }
        // With everything selected, the insert replaces the old value: "abc" set to "xy" becomes
        // "xy".
        edit()->selectAll();
        edit()->insert(text);  // through the field's limit and validator, as typing is
    }

    // One run from the start to the end: every character lies in a run of its own text.
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        // With "Soda bread" shown, offset 9 gets the run [0, 10) just as offset 0 does.
        Q_UNUSED(offset);
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }

    int characterCount() const override { return int(shown().size()); }

    QString text(int startOffset, int endOffset) const override {
        const QString all = shown();
        // A negative end, or one past the text, means the end of the text. It is settled first
        // because it bounds the clamp below: for "bread", (-3, 99) gives the whole word and (4, 2)
        // becomes (2, 2), an empty string.
        if (endOffset < 0 || endOffset > all.size()) endOffset = int(all.size());
        startOffset = std::clamp(startOffset, 0, endOffset);
        return all.mid(startOffset, endOffset - startOffset);
    }

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0 || !edit()->hasSelectedText()) return;
        *startOffset = edit()->selectionStart();
        *endOffset = edit()->selectionEnd();
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override {
        // A line edit holds one selection at most, so adding one replaces the last.
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex == 0) edit()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        // QLineEdit takes a length, not an end: offsets 2 to 5 become start 2, length 3.
        if (selectionIndex == 0) edit()->setSelection(startOffset, endOffset - startOffset);
    }

    // The caret's rectangle is the one place the field's horizontal scroll shows; the other
    // characters stand at their advance from it.
    QRect characterRect(int offset) const override {
        const QString all = shown();
        if (offset < 0 || offset >= all.size()) return {};
        const QRect caret = edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const QFontMetrics metrics = edit()->fontMetrics();
        const int caretAt = edit()->cursorPosition();
        // The caret's x already includes the scroll, so the difference of the two prefix widths
        // places the character. With the caret at 50, 30 pixels of text before it and 10 before
        // the character, x is 50 + 10 - 30 = 30.
        const int x = caret.x() + metrics.horizontalAdvance(all.left(offset)) -
                      metrics.horizontalAdvance(all.left(caretAt));
        const QRect local(x, caret.y(), metrics.horizontalAdvance(all.at(offset)), caret.height());
        return QRect(edit()->mapToGlobal(local.topLeft()), local.size());
    }

    int offsetAtPoint(const QPoint& point) const override {
        const QPoint local = edit()->mapFromGlobal(point);
        if (!edit()->rect().contains(local)) return -1;
        return edit()->cursorPositionAt(local);
    }

    void scrollToSubstring(int startIndex, int endIndex) override {
        // The start comes last, so the caret ends there. This really moves the user's caret and
        // drops a selection.
        edit()->setCursorPosition(endIndex);
        edit()->setCursorPosition(startIndex);
    }

    void deleteText(int startOffset, int endOffset) override {
        replaceText(startOffset, endOffset, QString());
    }
    void insertText(int offset, const QString& text) override {
        // Moving the caret first drops any selection, which insert would otherwise replace.
        edit()->setCursorPosition(offset);
        edit()->insert(text);
    }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        // Equal offsets select nothing, so the text is then inserted without removing any. An
        // empty text deletes the range.
        edit()->setSelection(startOffset, endOffset - startOffset);
        edit()->insert(text);
    }

private:
    QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }
    // What the field shows: its text, or as many bullets for a hidden one.
    QString shown() const {
        return edit()->echoMode() == QLineEdit::Normal ? edit()->text() : edit()->displayText();
    }
};

// The class name is ignored and the cast decides, so derived classes match too. Null lets Qt try
// its other factories.
QAccessibleInterface* lineEditAccessibleFor(const QString&, QObject* object) {
    if (auto* edit = qobject_cast<QLineEdit*>(object)) return new LineEditAccessible(edit);
    return nullptr;
}

}  // namespace

void installLineEditAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(lineEditAccessibleFor);
        return true;
    }();
    Q_UNUSED(installed);
}

}  // namespace quorvel
