// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/ItemPrompts.h"

#include <QCoreApplication>

#include "commands/Captions.h"
#include "platform/ItemWindows.h"

namespace quorvel {

namespace {

// Prompts stand where the item windows stand, below the top of the main window's client
// area.
int promptY(App& app) {
    return app.ui().clientTopLeft().y() + ItemWindowTopOffset;
}

// Wide enough for the prompt, a blank and the longest answer, at 10 pixels a character.
int promptWidth(const QString& prompt, int maxLength) {
    return int((prompt.size() + 1 + maxLength) * 10);
}

}  // namespace

QString askItemNumber(App& app, const QString& title, const QString& prompt,
                      const QString& initialText) {
    const QString count = QString::number(app.store.itemCount());
    const int maxLength = int(count.size());
    return app.velkit().inputString(
        title,
        QCoreApplication::translate("quorvel::ItemPrompts", "[between 1 - ") + count +
            QLatin1Char(']'),
        prompt, initialText, maxLength, promptWidth(prompt, maxLength), promptY(app));
}

std::optional<int> checkedItemNumber(App& app, const QString& answer) {
    if (!app.velkit().checkValue(1, app.store.itemCount(), answer)) return std::nullopt;
    // Accepted answers are whole numbers within range, blanks around allowed.
    return answer.trimmed().toInt();
}

namespace {

// The field's name as the prompt shows it, in the user's language.
QString shownLabel(FieldKind field) {
    switch (field) {
        case FieldKind::Category:
            return QCoreApplication::translate("quorvel::ItemPrompts", "Category");
        case FieldKind::Source:
            return QCoreApplication::translate("quorvel::ItemPrompts", "Source");
        default:
            return QCoreApplication::translate("quorvel::ItemPrompts", "Recipe");
    }
}

}  // namespace

SearchQuery askSearchText(App& app, FieldKind field) {
    const FieldWindow window = fieldWindow(field);
    const QString prompt = QCoreApplication::translate("quorvel::ItemPrompts", "Enter ") +
                           shownLabel(field) +
                           QCoreApplication::translate("quorvel::ItemPrompts", " (*=ALL)");
    const QString text = app.velkit().inputString(
        captionFor(app),
        QCoreApplication::translate("quorvel::ItemPrompts",
                                    "(will find each match in order/not case sensitive)"),
        prompt, QString(), window.length, promptWidth(prompt, window.length), promptY(app));
    return SearchQuery{text, window};
}

}  // namespace quorvel
