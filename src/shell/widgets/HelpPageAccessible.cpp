// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/widgets/HelpPageAccessible.h"

#include <QAccessible>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextLayout>
#include <algorithm>

#include "platform/qt/ReadOnlyTextAccessible.h"

namespace quorvel {
namespace {

// Gives screen readers the text of a help page, with lines as the page wraps them.
// installHelpPageAccessibility registers a factory and marks the page with this property; when Qt
// asks for the page's interface, the factory makes a HelpPageAccessible for a marked QTextBrowser
// and declines other objects. Offsets are document positions throughout, so the text, caret,
// selection, line and rectangle methods agree, and the caret and selection are those of the page's
// own text cursor.
constexpr char PageMark[] = "quorvelHelpPage";

// Keeps no text or positions of its own: the answers are read from the page's document and cursor
// when asked for, so a page that loads other text needs no update here.
class HelpPageAccessible final : public ReadOnlyTextAccessible {
public:
    explicit HelpPageAccessible(QTextBrowser* page) : ReadOnlyTextAccessible(page) {}

    // A QTextDocument counts a closing paragraph separator that the plain text lacks: "Help"
    // counts as 5 there and 4 here, an empty page as 1 and 0.
    int characterCount() const override { return std::max(document()->characterCount() - 1, 0); }

    QString text(int startOffset, int endOffset) const override {
        const QString all = plain();
        // A negative end means the end of the text. The end is settled first, as std::clamp needs
        // a lower bound no greater than the upper: in "Help", (2, -1) gives "lp" and (6, 3) gives
        // an empty string.
        if (endOffset < 0 || endOffset > all.size()) endOffset = int(all.size());
        startOffset = std::clamp(startOffset, 0, endOffset);
        return all.mid(startOffset, endOffset - startOffset);
    }

    int cursorPosition() const override { return page()->textCursor().position(); }
    void setCursorPosition(int position) override {
        // textCursor() returns a copy, so the move takes effect with setTextCursor().
        QTextCursor cursor = page()->textCursor();
        cursor.setPosition(std::clamp(position, 0, characterCount()));
        page()->setTextCursor(cursor);
    }

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        const QTextCursor cursor = page()->textCursor();
        if (selectionIndex != 0 || !cursor.hasSelection()) return;
        *startOffset = cursor.selectionStart();
        *endOffset = cursor.selectionEnd();
    }
    int selectionCount() const override { return page()->textCursor().hasSelection() ? 1 : 0; }
    // A text cursor holds one selection, so adding one replaces the one before.
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex != 0) return;
        QTextCursor cursor = page()->textCursor();
        cursor.clearSelection();
        page()->setTextCursor(cursor);
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex != 0) return;
        QTextCursor cursor = page()->textCursor();
        // The start becomes the anchor and the end the caret; a reversed pair is kept, and
        // selection() reports it in ascending order.
        cursor.setPosition(std::clamp(startOffset, 0, characterCount()));
        cursor.setPosition(std::clamp(endOffset, 0, characterCount()), QTextCursor::KeepAnchor);
        page()->setTextCursor(cursor);
    }

    // Lines are the lines the page shows, wrapped as it wraps them; the others (words,
    // sentences, characters) follow the text's own boundaries.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                         int* endOffset) const override {
        if (type != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAtOffset(offset, type, startOffset, endOffset);
        lineAt(offset, startOffset, endOffset);
        return text(*startOffset, *endOffset);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                             int* endOffset) const override {
        if (type != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textBeforeOffset(offset, type, startOffset, endOffset);
        int start = 0, end = 0;
        lineAt(offset, &start, &end);
        if (start == 0) {
            *startOffset = *endOffset = -1;
            return {};
        }
        lineAt(start - 1, startOffset, endOffset);
        return text(*startOffset, *endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                            int* endOffset) const override {
        if (type != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAfterOffset(offset, type, startOffset, endOffset);
        int start = 0, end = 0;
        lineAt(offset, &start, &end);
        if (end >= characterCount()) {
            *startOffset = *endOffset = -1;
            return {};
        }
        lineAt(end, startOffset, endOffset);
        return text(*startOffset, *endOffset);
    }

    QRect characterRect(int offset) const override {
        // The offset just past the last character is allowed, for a caret there; its text is
        // empty, so the width is raised from 0 to 1.
        if (offset < 0 || offset > characterCount()) return {};
        QTextCursor cursor(document());
        cursor.setPosition(offset);
        const QRect at = page()->cursorRect(cursor);
        const int width = page()->fontMetrics().horizontalAdvance(text(offset, offset + 1));
        const QRect local(at.topLeft(), QSize(std::max(width, 1), at.height()));
        return QRect(page()->viewport()->mapToGlobal(local.topLeft()), local.size());
    }

    int offsetAtPoint(const QPoint& point) const override {
        const QPoint local = page()->viewport()->mapFromGlobal(point);
        // cursorForPosition() gives the nearest position even for a point outside, so such a point
        // is turned down first.
        if (!page()->viewport()->rect().contains(local)) return -1;
        return page()->cursorForPosition(local).position();
    }

    void scrollToSubstring(int startIndex, int endIndex) override {
        setSelection(0, startIndex, endIndex);
        page()->ensureCursorVisible();
    }

    // One run over the whole text, so that a reader that reads run by run reads it all.
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        Q_UNUSED(offset);
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    QTextBrowser* page() const { return static_cast<QTextBrowser*>(widget()); }
    QTextDocument* document() const { return page()->document(); }
    // The document's positions, one character each, paragraph ends as line ends.
    QString plain() const { return document()->toPlainText(); }

    // The shown line at the offset: from its first character to the next line's first (a
    // paragraph's last line takes its line end). Where a paragraph wraps, the offset at which
    // a line begins is that line's, not the end of the line before.
    void lineAt(int offset, int* startOffset, int* endOffset) const {
        const int count = characterCount();
        const QTextBlock block = document()->findBlock(std::clamp(offset, 0, count));
        if (!block.isValid()) {
            *startOffset = *endOffset = count;
            return;
        }
        // A block's length includes its separator. With the paragraphs "ab" and "cd" the first
        // ends at 3, line end included; the second would end at 3 + 3 = 6 and is held to the
        // count, 5.
        const int blockEnd = std::min(block.position() + block.length(), count);
        const QTextLayout* layout = block.layout();
        const QTextLine line =
            layout ? layout->lineForTextPosition(offset - block.position()) : QTextLine();
        if (!line.isValid()) {  // not laid out: the paragraph is the line
            *startOffset = block.position();
            *endOffset = blockEnd;
            return;
        }
        *startOffset = block.position() + line.textStart();
        *endOffset = line.lineNumber() == layout->lineCount() - 1
                         ? blockEnd
                         : *startOffset + line.textLength();
    }
};

// Null leaves the object to the other factories.
QAccessibleInterface* helpPageAccessibleFor(const QString&, QObject* object) {
    auto* page = qobject_cast<QTextBrowser*>(object);
    if (page && page->property(PageMark).toBool()) return new HelpPageAccessible(page);
    return nullptr;
}

}  // namespace

void installHelpPageAccessibility(QTextBrowser* page) {
    // The initialiser of the static runs once, however many pages are marked, so the factory is
    // registered a single time.
    static const bool installed = [] {
        QAccessible::installFactory(helpPageAccessibleFor);
        return true;
    }();
    Q_UNUSED(installed);
    // The mark has to be there before the page's interface is first asked for, since Qt keeps the
    // interface it made for an object.
    page->setProperty(PageMark, true);
}

}  // namespace quorvel
