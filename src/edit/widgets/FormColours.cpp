// SPDX-License-Identifier: GPL-3.0-or-later
#include "edit/widgets/FormColours.h"

#include <QLabel>

#include "platform/Colours.h"
#include "platform/ItemWindows.h"
#include "platform/qt/HighContrast.h"
#include "platform/qt/QtColour.h"

namespace quorvel {
namespace {

// Gives a form's labels their colours by control number: applyFormColours() goes through the
// labels below the form, nested ones included, and passes the heading and field labels to this
// helper, which changes each label's own palette.
void colour(QLabel* label, Rgb text) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, textColour(text));
    palette.setColor(QPalette::Window, toQColor(colours::LightGrey));
    label->setPalette(palette);
    // Without this the label would not paint the light grey set above.
    label->setAutoFillBackground(true);
}

}  // namespace

void applyFormColours(QWidget* form) {
    if (!form) return;
    for (QLabel* label : form->findChildren<QLabel*>()) {
        bool isNumber = false;
        const int id = label->property("controlId").toInt(&isNumber);
        // A label without a numeric "controlId" is left alone.
        if (!isNumber) continue;
        if (id == int(ItemControl::TitleLine))
            colour(label, colours::Red);
        else if (id >= int(ItemControl::RecipeLabel) && id <= int(ItemControl::PageLabel))
            colour(label, colours::Blue);
    }
}

}  // namespace quorvel
