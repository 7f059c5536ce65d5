// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/widgets/ViewerAccessible.h"

#include <QAccessible>
#include <algorithm>

#include "platform/qt/ReadOnlyTextAccessible.h"
#include "view/widgets/IndexViewerWindow.h"

namespace quorvel {
namespace {

// Presents the canvas to assistive technology as read-only text, computed from the canvas at each
// request so that no copy can go stale. Offsets count through pageText, with one position for each
// line end; characterRect and offsetAtPoint convert between them and screen points, allowing for
// the start column. The factory at the end creates this interface for a ViewerCanvas once
// installViewerAccessibility has registered it.
class PageAccessible final : public ReadOnlyTextAccessible {
public:
    explicit PageAccessible(ViewerCanvas* page) : ReadOnlyTextAccessible(page) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) return page()->pageText();
        return QAccessibleWidget::text(kind);
    }

    // Nothing on the page can be selected.
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}

    int cursorPosition() const override { return page()->caret(); }
    void setCursorPosition(int position) override { page()->setCaret(position); }

    // A negative or too large end means the end of the text, and the start is clamped to it: in
    // "ab\ncd", 3 to -1 gives "cd".
    QString text(int startOffset, int endOffset) const override {
        const QString all = page()->pageText();
        if (endOffset < 0 || endOffset > all.size()) endOffset = int(all.size());
        startOffset = std::clamp(startOffset, 0, endOffset);
        return all.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(page()->pageText().size()); }

    QRect characterRect(int offset) const override {
        const QString all = page()->pageText();
        if (offset < 0 || offset > all.size()) return {};
        const int line = int(all.left(offset).count(QLatin1Char('\n')));
        const int column = offset - int(all.lastIndexOf(QLatin1Char('\n'), offset - 1)) - 1;
        const qreal advance = page()->characterAdvance();
        // A line is drawn from the start column on; the columns before it lie left of the page.
        const int drawn = column - (page()->startColumn() - 1);
        const QRect local(ViewerCanvas::TextLeft + qRound(drawn * advance),
                          line * page()->lineHeight(), qCeil(advance), page()->lineHeight());
        return QRect(page()->mapToGlobal(local.topLeft()), local.size());
    }

    int offsetAtPoint(const QPoint& point) const override {
        const QPoint local = page()->mapFromGlobal(point);
        const QStringList lines = page()->wholeTexts();
        const int line = local.y() / page()->lineHeight();
        if (local.x() < 0 || local.y() < 0 || line >= lines.size()) return -1;
        int offset = 0;
        for (int k = 0; k < line; ++k) offset += int(lines[k].size()) + 1;
        // The columns scrolled off to the left are added back: two characters into a page that
        // starts at column 9 is index 2 + 8 = 10. A point past the line's end gives the end.
        const int column = int((local.x() - ViewerCanvas::TextLeft) / page()->characterAdvance()) +
                           page()->startColumn() - 1;
        return offset + std::clamp(column, 0, int(lines[line].size()));
    }

    void scrollToSubstring(int, int) override {}  // the page moves by the viewer's keys only

    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = std::max(characterCount(), offset);
        return {};
    }

private:
    // The cast holds because the factory builds this interface for a ViewerCanvas only.
    ViewerCanvas* page() const { return static_cast<ViewerCanvas*>(widget()); }
};

// ViewerCanvas has no Q_OBJECT, so its class name cannot tell it from a plain QWidget; the cast
// can. A null answer leaves the object to other factories.
QAccessibleInterface* pageAccessibleFor(const QString&, QObject* object) {
    if (auto* page = dynamic_cast<ViewerCanvas*>(object)) return new PageAccessible(page);
    return nullptr;
}

}  // namespace

void installViewerAccessibility() {
    // The initialiser runs on the first call only, so the factory is registered once however many
    // canvases are made.
    static const bool installed = [] {
        QAccessible::installFactory(pageAccessibleFor);
        return true;
    }();
    Q_UNUSED(installed);
}

}  // namespace quorvel
