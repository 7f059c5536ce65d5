// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/ChoicePopup.h"

#include <QAccessible>
#include <QAction>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStringList>
#include <QTimer>
#include <algorithm>

namespace quorvel {

QPoint choicePopupTopLeft(const QStringList& pieces, QPoint centre, const QFontMetrics& metrics) {
    qsizetype longest = 0;
    for (const QString& piece : pieces) longest = std::max(longest, piece.size());
    const int halfWidth = metrics.averageCharWidth() * int(longest) / 2;
    const int halfHeight = metrics.height() * int(pieces.size() + 1) / 2;
    return centre - QPoint(halfWidth, halfHeight);
}

namespace {

// While the popup is open, the window under it is made the active window again (X11 gives it
// the focus back when the popup grabs the keyboard), and Qt 6.4 tells assistive technology so:
// a screen reader then says the main window's name after the first choice, as if the popup
// had closed. While a screen is in place, such news of another window's activation is not
// passed on; everything else is. It can go once Qt no longer reports that activation.
class ActivationScreen {
public:
    explicit ActivationScreen(const QObject* popup) {
        popup_ = popup;
        previous_ = QAccessible::installUpdateHandler(&screened);
    }
    ~ActivationScreen() {
        QAccessible::installUpdateHandler(previous_);
        popup_ = nullptr;
    }
    ActivationScreen(const ActivationScreen&) = delete;
    ActivationScreen& operator=(const ActivationScreen&) = delete;

private:
    static void screened(QAccessibleEvent* event) {
        if (event->type() == QAccessible::StateChanged && event->object() != popup_ &&
            static_cast<QAccessibleStateChangeEvent*>(event)->changedStates().active)
            return;
        if (previous_) {
            previous_(event);
            return;
        }
        // Qt's own path to the bridges, taken with the screen out of the way for the call.
        QAccessible::installUpdateHandler(nullptr);
        QAccessible::updateAccessibility(event);
        QAccessible::installUpdateHandler(&screened);
    }

    static inline const QObject* popup_ = nullptr;
    static inline QAccessible::UpdateHandler previous_ = nullptr;
};

}  // namespace

// A reader takes only the latest of the focus changes waiting for it: the choice becomes
// current a moment after the menu took the focus, so that the menu is said first.
constexpr int FirstChoiceDelayMs = 150;

int showChoicePopup(const QString& choices, QPoint centre) {
    if (QGuiApplication::primaryScreen() == nullptr) return -1;

    const QStringList pieces = choices.split(u'|');
    // The popup hangs under an entry of a menu bar that is never shown: Qt 6.4 counts no
    // popup among the application's windows, and a screen reader drops a menu that is no
    // child of anything; under the entry it is a menu with its title. The bar can go once Qt
    // counts popups among the application's children.
    QMenuBar holder;
    QMenu menu(pieces.first(), &holder);
    holder.addMenu(&menu);
    menu.setObjectName(QStringLiteral("choicePopup"));
    menu.setAccessibleName(pieces.first());
    QList<QAction*> actions;
    for (const QString& piece : pieces)
        actions.append(piece == u"-" ? menu.addSeparator() : menu.addAction(piece));
    // The first choice after the title is current once the menu shows, so that a screen reader
    // hears the menu open on it and the first Down goes to the second choice.
    const auto first = std::find_if(actions.cbegin() + 1, actions.cend(),
                                    [](const QAction* a) { return !a->isSeparator(); });
    // The menu itself takes the focus first, so that a reader says it with its title, then
    // its current choice.
    QTimer::singleShot(0, &menu, [&menu] {
        QAccessibleEvent focus(&menu, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    });
    if (first != actions.cend())
        QTimer::singleShot(FirstChoiceDelayMs, &menu, [&menu, action = *first] {
            if (!menu.activeAction()) menu.setActiveAction(action);
        });
    const ActivationScreen screen(&menu);

    const QAction* chosen =
        menu.exec(choicePopupTopLeft(pieces, centre, QFontMetrics(menu.font())));
    if (chosen == nullptr) return 0;
    return int(actions.indexOf(chosen));
}

}  // namespace quorvel
