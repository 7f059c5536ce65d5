// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/ViewIndex.h"

#include <QCoreApplication>
#include <QScopeGuard>

#include "commands/Captions.h"
#include "commands/ErrorReport.h"
#include "commands/WriteCommand.h"
#include "core/CaseFold.h"
#include "view/ViewerRules.h"

namespace quorvel {

namespace {

// Yes writes the index first (whatever the Write then does); any other answer ends.
bool offerWrite(App& app) {
    const Answer answer = app.ui().messageBox(
        BoxKind::Question, captionFor(app),
        foldUpper(app.session.file.name()) +
            QCoreApplication::translate("quorvel::ViewIndex", " has changed! WRITE it first?"));
    if (answer != Answer::Yes) return false;
    writeCommand(app);
    return true;
}

void showPage(IndexViewer& viewer, const ViewerPage& page) {
    viewer.showPage(page.top, page.column);
}

}  // namespace

QString viewerTitle(const Session& session) {
    return session.commandTitle() + QCoreApplication::translate("quorvel::ViewIndex", " [Index]");
}

// Items are numbered from 1, so item n ends up at lines[n - 1]. The lines of a found list are
// taken as they stand, without a number in front.
std::vector<QByteArray> displayLines(const IndexStore& store, IndexList list) {
    std::vector<QByteArray> lines;
    lines.reserve(std::size_t(store.itemCount()));
    for (int n = 1; n <= store.itemCount(); ++n) {
        const QByteArrayView line = store.lineView(n);
        lines.push_back(list == IndexList::FoundList ? line.toByteArray() : numberedLine(n, line));
    }
    return lines;
}

namespace {

// Shows the first page before waiting for an event, then lets react decide what each event leads
// to. Nothing else in the loop changes page, so what is shown next comes from react.
void runIndexViewer(App& app, IndexList list) {
    IndexViewer& viewer = app.ports.indexViewer;
    // Declared before the guard below, so the lines still exist when close() runs on the way out.
    const std::vector<QByteArray> lines = displayLines(app.store, list);
    const int count = int(lines.size());

    viewer.open(app.session.file.name(), lines);
    const auto closing = qScopeGuard([&viewer] { viewer.close(); });  // also when a step fails
    app.ui().playSound(SoundId::Wave1);
    ViewerPage page;
    showPage(viewer, page);
    for (;;) {
        const ViewerEvent event = viewer.nextEvent();
        // Read anew after each event, so that react works with the viewer's present size.
        const ViewerMetrics metrics{count, viewer.linesPerPage(), viewer.visibleColumns()};
        const ViewerReaction reaction = react(page, event, metrics);
        if (reaction == ViewerReaction::ShowPage) {
            showPage(viewer, page);
        } else if (reaction == ViewerReaction::Beep) {
            app.ui().beep();
        } else {
            // A reaction that neither shows a page nor beeps ends the loop; the sound is for
            // CloseWithCue alone.
            if (reaction == ViewerReaction::CloseWithCue) app.ui().playSound(SoundId::Wave2);
            break;
        }
    }
}

}  // namespace

void viewIndex(App& app) {
    const CommandTitle title(app.session, viewerTitle(app.session));
    showIndex(app, IndexList::Items);
}

// The question about unsaved changes comes before the item count is read, because the write may
// change what the store holds. The returns inside leave the lambda, and runGuarded then comes back
// here.
void showIndex(App& app, IndexList list) {
    runGuarded(app, [&] {
        // An unchanged index goes on without a question; after a refusal the viewer does not open.
        if (app.session.modified && !offerWrite(app)) return;
        // A Write whose read-back found nothing to show has said so already.
        if (app.store.itemCount() == 0) return;
        runIndexViewer(app, list);
    });
}

}  // namespace quorvel
