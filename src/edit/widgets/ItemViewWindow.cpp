// SPDX-License-Identifier: GPL-3.0-or-later
#include "edit/widgets/ItemViewWindow.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPalette>
#include <QStringList>

#include "edit/widgets/PictureButton.h"

namespace quorvel {

namespace {

// A row drives one turn of the constructor's last loop. normal and pressed go to PictureButton as
// picture names; name is the untranslated source text, marked for translation in the table and
// translated where it is used. x and width are pixels; top and height are the same for the whole
// row of buttons, so they stand in the loop instead.
struct PictureButtonPlace {
    ItemControl control;
    const char* normal;
    const char* pressed;
    const char* name;
    int x;
    int width;
};

// Darker than the system's grey, so that the text reads at WCAG AA's 4.5:1 on white.
const QColor FieldText(96, 96, 96);

// Entry i names content.fields[i], so the order must follow the fields, and there must be at least
// as many labels as fields, since spokenItem indexes both with one counter. The texts are only
// marked here; the lookup happens there, under the same context.
constexpr const char* spokenLabels[] = {QT_TRANSLATE_NOOP("quorvel::ItemWindow", "Recipe"),
                                        QT_TRANSLATE_NOOP("quorvel::ItemWindow", "Category"),
                                        QT_TRANSLATE_NOOP("quorvel::ItemWindow", "Source"),
                                        QT_TRANSLATE_NOOP("quorvel::ItemWindow", "Page #")};

// "Recipe #5: Recipe Goulash, Category Stews, Source Winter Kitchen, Page # 31": the fields
// without their padding blanks, "blank" for an empty one.
QString spokenItem(const ItemWindowContent& content) {
    QStringList parts;
    for (std::size_t i = 0; i < content.fields.size(); ++i) {
        const QString text = content.fields[i].trimmed();
        parts << QCoreApplication::translate("quorvel::ItemWindow", spokenLabels[i]) +
                     QLatin1Char(' ') +
                     (text.isEmpty()
                          ? QCoreApplication::translate("quorvel::ItemViewWindow", "blank")
                          : text);
    }
    return content.titleLine + QStringLiteral(": ") + parts.join(QStringLiteral(", "));
}

constexpr PictureButtonPlace pictureButtons[] = {
    {ItemControl::Previous, "BITMAP_4", "BITMAP_3",
     QT_TRANSLATE_NOOP("quorvel::ItemViewWindow", "Previous"), 88, 32},
    {ItemControl::Next, "BITMAP_6", "BITMAP_5",
     QT_TRANSLATE_NOOP("quorvel::ItemViewWindow", "Next"), 168, 62},
    {ItemControl::GoTo, "BITMAP_8", "BITMAP_7",
     QT_TRANSLATE_NOOP("quorvel::ItemViewWindow", "Go to"), 248, 32},
    {ItemControl::Exit, "BITMAP_10", "BITMAP_9",
     QT_TRANSLATE_NOOP("quorvel::ItemViewWindow", "Exit"), 328, 32},
};

}  // namespace

ItemViewWindow::ItemViewWindow(const ItemWindowContent& content, EventSink sink)
    : ItemWindow(content, Height, 100, std::move(sink)) {
    // The base constructor has already built the labels and fields, so field(i) is valid from here
    // on.
    setObjectName(QStringLiteral("itemView"));
    // The fields cannot take the focus, so the window says the item.
    setAccessibleDescription(spokenItem(content));
    for (int i = 0; i < 4; ++i) {
        field(i)->setReadOnly(true);
        field(i)->setEnabled(false);
        field(i)->setFocusPolicy(Qt::NoFocus);
        // Shown to be read: dark grey text on white, not the style's faint one.
        QPalette readable = field(i)->palette();
        // The fields are disabled, so Qt paints them from the Disabled colour group; colours set
        // for the Active group alone would not show.
        readable.setColor(QPalette::Disabled, QPalette::Text, FieldText);
        readable.setColor(QPalette::Disabled, QPalette::Base, Qt::white);
        field(i)->setPalette(readable);
    }
    for (const PictureButtonPlace& p : pictureButtons) {
        auto* b =
            new PictureButton(QString::fromLatin1(p.normal), QString::fromLatin1(p.pressed), this);
        b->setAccessibleName(QCoreApplication::translate("quorvel::ItemViewWindow", p.name));
        b->setObjectName(QString::fromLatin1(p.name).remove(QLatin1Char(' ')).toLower() +
                         QCoreApplication::translate("quorvel::ItemViewWindow", "Button"));
        // addButton also connects the click to the sink and installs the key filter. The row
        // starts at 120, clear of the last field, which ends at 30 + 20 * 3 + 18 = 108, and ends
        // at 152, within the window's 180.
        addButton(b, p.control, QRect(p.x, 120, p.width, 32));
    }
}

// A focused button is clicked as the mouse would click it, so the event takes the route addButton
// connected. With no focus, or the focus on something else, the cast gives null and false lets the
// key go on.
bool ItemViewWindow::takeEnter(QWidget* focused) {
    auto* b = qobject_cast<QAbstractButton*>(focused);
    if (!b) return false;
    b->click();
    return true;
}

bool ItemViewWindow::takeEscape() {
    reportButton(ItemControl::Exit);
    return true;
}

}  // namespace quorvel
