// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/widgets/FormColours.h"

#include <QLabel>

#include "platform/Colours.h"
#include "shell/widgets/PanelPainter.h"

namespace quorvel {
namespace {

// Values of a label's controlId property: 1000 turns red, 1001 to 1004 turn blue, and a label with
// 1005 keeps its colours.
constexpr int HeadingLine = 1000;
constexpr int FirstFieldLabel = 1001;
constexpr int LastFieldLabel = 1004;

void colour(QLabel* label, Rgb text) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, toQColor(text));
    palette.setColor(QPalette::Window, toQColor(colours::LightGrey));
    label->setPalette(palette);
    // Without this a label does not paint its own background, and the grey set above would not
    // show.
    label->setAutoFillBackground(true);
}

}  // namespace

void applyFormColours(QWidget* form) {
    if (!form) return;
    for (QLabel* label : form->findChildren<QLabel*>()) {
        bool isNumber = false;
        // A label without the property leaves isNumber false and is passed over.
        const int id = label->property("controlId").toInt(&isNumber);
        if (!isNumber) continue;
        if (id == HeadingLine)
            colour(label, colours::Red);
        else if (id >= FirstFieldLabel && id <= LastFieldLabel)
            colour(label, colours::Blue);
    }
}

}  // namespace quorvel
