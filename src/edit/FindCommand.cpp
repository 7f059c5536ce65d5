// SPDX-License-Identifier: GPL-3.0-or-later
#include "edit/FindCommand.h"

#include <QCoreApplication>
#include <optional>

#include "commands/Captions.h"
#include "commands/ErrorReport.h"
#include "commands/ItemPrompts.h"
#include "commands/LoadIndexFile.h"
#include "core/FieldMatch.h"
#include "core/Windows1252.h"
#include "edit/CheckingText.h"
#include "view/ViewIndex.h"

namespace quorvel {

namespace {

constexpr int NoMatchTicks = 18;  // 990 ms

// Writes the matches over the first positions of the table; returns their number.
int collectMatches(App& app, const SearchQuery& query, bool& listWritten) {
    IndexStore& store = app.store;
    // A character the index files cannot hold matches no item.
    const std::optional<QByteArray> text = toWindows1252(query.text);
    const FieldMatcher matcher(query.window, text.value_or(QByteArray()));
    int matches = 0;
    CheckingText checking;
    for (int n = 1; n <= store.itemCount(); ++n) {
        app.ui().writeStatus(checking.forItem(n), colours::DarkRed);
        if (text && matcher.matches(store.lineView(n))) {
            listWritten = true;
            store.writeFoundLine(++matches, n);
        }
    }
    return matches;
}

void reload(App& app) {
    app.ui().writeStatus(QCoreApplication::translate("quorvel::FindCommand", "Reloading ... ") +
                             shownName(app.session.file.name()),
                         colours::Blue);
    loadIndexFile(app, LoadMode::StatusLine, app.session.file.path());
}

}  // namespace

void findCommand(App& app, FieldKind field) {
    Ui& ui = app.ui();
    bool listWritten = false;  // the table holds matches over items
    bool restored = false;
    // From the viewer on, the reload included, Find works under the viewer's title.
    std::optional<CommandTitle> viewerTitled;
    runGuarded(app, [&] {
        const SearchQuery query = askSearchText(app, field);
        if (query.text.isEmpty()) {
            ui.playSound(SoundId::Wave2);
            return;
        }
        ui.setCursor(CursorShape::Wait);
        const int matches = collectMatches(app, query, listWritten);
        if (matches == 0) {
            ui.playSound(SoundId::Wave2);
            ui.showStatus(QCoreApplication::translate("quorvel::FindCommand", "NO matches found!"),
                          colours::DarkRed, NoMatchTicks);
            ui.setCursor(CursorShape::Arrow);
            return;
        }
        app.store.endFoundList(matches);
        viewerTitled.emplace(app.session, viewerTitle(app.session));
        showIndex(app, IndexList::FoundList);
        ui.redrawMainWindow();
        ui.playSound(SoundId::Wave1);
        reload(app);
        restored = true;
        ui.clearStatus();
        ui.setCursor(CursorShape::Arrow);
    });
    // A failure with matches written over items: the file's items come back, or the store
    // is emptied by the failed read, which says so; never a mix.
    if (listWritten && !restored) loadIndexFile(app, LoadMode::StatusLine, app.session.file.path());
}

}  // namespace quorvel
