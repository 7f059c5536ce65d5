// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/ChoicePopup.h"

#include <QAction>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMenu>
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

int showChoicePopup(const QString& choices, QPoint centre) {
    if (QGuiApplication::primaryScreen() == nullptr) return -1;

    const QStringList pieces = choices.split(u'|');
    QMenu menu;
    menu.setObjectName(QStringLiteral("choicePopup"));
    menu.setAccessibleName(pieces.first());
    QList<QAction*> actions;
    for (const QString& piece : pieces)
        actions.append(piece == u"-" ? menu.addSeparator() : menu.addAction(piece));
    // The first choice after the title is current once the menu shows, so that a screen reader
    // hears the menu open on it and the first Down goes to the second choice.
    const auto first = std::find_if(actions.cbegin() + 1, actions.cend(),
                                    [](const QAction* a) { return !a->isSeparator(); });
    if (first != actions.cend())
        QTimer::singleShot(0, &menu, [&menu, action = *first] { menu.setActiveAction(action); });

    const QAction* chosen =
        menu.exec(choicePopupTopLeft(pieces, centre, QFontMetrics(menu.font())));
    if (chosen == nullptr) return 0;
    return int(actions.indexOf(chosen));
}

}  // namespace quorvel
