// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What assistive technology reads of the index viewer's page: a read-only text whose lines
// are the page's lines, each one whole whatever the start column, with the caret the page
// keeps, so that a screen reader says the line under the caret and can read the page line by
// line.

namespace quorvel {

// From now on every viewer page answers with the interface of this file. Safe to call more
// than once.
void installViewerAccessibility();

}  // namespace quorvel
