// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/WindowAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace quorvel {
namespace {

// Returning nullptr leaves the object to Qt's other accessibility factories, so child widgets keep
// their usual interfaces.
QAccessibleInterface* windowAccessibleFor(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (className != QLatin1String("QWidget") || !widget || !widget->isWindow()) return nullptr;
    return new QAccessibleWidget(widget, QAccessible::Window);
}

}  // namespace

void installWindowAccessibility() {
    // The initialiser of a static local runs once, so later calls do not install the factory
    // again.
    static const bool installed = [] {
        QAccessible::installFactory(windowAccessibleFor);
        return true;
    }();
    Q_UNUSED(installed);
}

}  // namespace quorvel
