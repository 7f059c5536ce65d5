// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The colours of the labels of the item form and the item view.

class QWidget;

namespace quorvel {

// Colours the form's labels by their "controlId" property: the heading line 1000 red and
// the field labels 1001 to 1004 blue, both on light grey. Other controls keep their colours.
void applyFormColours(QWidget* form);

}  // namespace quorvel
