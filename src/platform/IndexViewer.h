// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The index viewer: a window of numbered lines with its own loop until closed. The port
// shows pages and reports events; the paging rules are command logic.

#include <QByteArray>
#include <QString>
#include <vector>

namespace quorvel {

enum class ViewerKey { Up, Down, PageUp, PageDown, Home, End, Left, Right, Escape, Other };

enum class ScrollCode { LineUp, LineDown, PageUp, PageDown, ThumbTrack, Other };

struct ViewerEvent {
    enum class Type {
        Key,           // a key-down, auto-repeat included
        Scroll,        // a request of the vertical scroll bar
        RightButton,   // the right mouse button in the viewer (returns once it is released)
        CloseRequest,  // the window's close command
    };
    Type type = Type::CloseRequest;
    ViewerKey key = ViewerKey::Other;     // Key
    ScrollCode code = ScrollCode::Other;  // Scroll
    int barPosition = 1;                  // Scroll: the bar's position when asked
    int trackPosition = 1;                // Scroll, ThumbTrack: where the thumb is
};

class IndexViewer {
public:
    virtual ~IndexViewer() = default;

    // Opens the viewer titled `title` over the display lines (Windows-1252 bytes), its
    // vertical bar ranged 1 to lines - 1. The main window's commands are dropped and its
    // clock stops until close.
    virtual void open(const QString& title, const std::vector<QByteArray>& lines) = 0;
    // Whole lines and whole characters that fit the viewer as it is now.
    virtual int linesPerPage() = 0;
    virtual int visibleColumns() = 0;
    // Shows the page from display line topLine (1-based) and column startColumn (1-based),
    // with the bar at topLine.
    virtual void showPage(int topLine, int startColumn) = 0;
    virtual ViewerEvent nextEvent() = 0;
    // Closes the viewer; the main window takes commands again and repaints.
    virtual void close() = 0;
};

}  // namespace quorvel
