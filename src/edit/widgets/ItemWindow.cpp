// SPDX-License-Identifier: GPL-3.0-or-later
#include "edit/widgets/ItemWindow.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>

#include "edit/widgets/FormColours.h"
#include "platform/Colours.h"
#include "platform/qt/Announcer.h"
#include "platform/qt/DialogFrame.h"
#include "platform/qt/LineEditAccessible.h"
#include "platform/qt/WindowAccessible.h"

namespace quorvel {

namespace {

// labelTexts, fieldNames and objectNames are parallel: index i means the same row in all three,
// and in content.fields. A change of order in one must be made in the others.
constexpr const char* labelTexts[] = {QT_TRANSLATE_NOOP("quorvel::ItemWindow", "Recipe: "),
                                      QT_TRANSLATE_NOOP("quorvel::ItemWindow", "Category: "),
                                      QT_TRANSLATE_NOOP("quorvel::ItemWindow", "Source: "),
                                      QT_TRANSLATE_NOOP("quorvel::ItemWindow", "Page #")};
constexpr const char* fieldNames[] = {QT_TRANSLATE_NOOP("quorvel::ItemWindow", "Recipe"),
                                      QT_TRANSLATE_NOOP("quorvel::ItemWindow", "Category"),
                                      QT_TRANSLATE_NOOP("quorvel::ItemWindow", "Source"),
                                      QT_TRANSLATE_NOOP("quorvel::ItemWindow", "Page #")};
constexpr const char* objectNames[] = {"recipeField", "categoryField", "sourceField", "pageField"};

// Relies on the four field controls having consecutive values from RecipeField on: RecipeField
// gives 0, the value three above it 3, and the one after that -1, as does anything below. The
// constructor numbers the fields by the same rule.
int fieldIndex(ItemControl field) {
    const int i = int(field) - int(ItemControl::RecipeField);
    return i >= 0 && i < 4 ? i : -1;
}

}  // namespace

QFont ItemWindow::itemFont() {
    QFont font(QStringLiteral("Liberation Mono"));
    // Lets Qt choose another typewriter face when the named family is not installed.
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(13);
    font.setWeight(QFont::Normal);
    return font;
}

// Builds everything but the buttons, which the derived constructors add through addButton once
// this one has run. Labels, fields and announcer are children of the window, so Qt deletes them
// with it and the members are plain pointers.
ItemWindow::ItemWindow(const ItemWindowContent& content, int height, int titleWidth, EventSink sink)
    : QWidget(nullptr, DialogFrame),
      sink_(std::move(sink)),
      title_(new QLabel(content.titleLine, this)),
      announcer_(new Announcer(this)) {
    installWindowAccessibility();
    installLineEditAccessibility();
    // QtItemWindows holds the window in a unique_ptr, so Qt must not delete it on closing as well.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowTitle(content.caption);
    setAccessibleName(content.caption);
    setFont(itemFont());
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    grey.setColor(QPalette::Button, QColor(192, 192, 192));
    setPalette(grey);
    setAutoFillBackground(true);

    title_->setObjectName(QStringLiteral("titleLine"));
    title_->setProperty("controlId", int(ItemControl::TitleLine));
    // A title containing something like "<b>" is shown as typed; QLabel's default would guess at
    // rich text.
    title_->setTextFormat(Qt::PlainText);
    title_->setGeometry(10, 10, titleWidth, 18);
    for (int i = 0; i < 4; ++i) {
        auto* label =
            new QLabel(QCoreApplication::translate("quorvel::ItemWindow", labelTexts[i]), this);
        label->setObjectName(QString::fromLatin1(objectNames[i]) + QStringLiteral("Label"));
        label->setProperty("controlId", int(ItemControl::RecipeLabel) + i);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Rows are 20 pixels apart. In row 0 the label's middle is 32 + 7 = 39 and the field's is
        // 30 + 9 = 39, so the two line up; a change to either height or top must keep that.
        label->setGeometry(10, 32 + 20 * i, 80, 14);
        labels_[std::size_t(i)] = label;
    }
    for (int i = 0; i < 4; ++i) {
        auto* edit = new QLineEdit(content.fields[std::size_t(i)], this);
        edit->setObjectName(QString::fromLatin1(objectNames[i]));
        edit->setProperty("controlId", int(ItemControl::RecipeField) + i);
        edit->setAccessibleName(QCoreApplication::translate("quorvel::ItemWindow", fieldNames[i]));
        edit->setGeometry(94, 30 + 20 * i, 360, 18);
        edit->setTextMargins(1, 0, 1, 0);
        // QLineEdit starts with the cursor at the end of its text, which would scroll a long text
        // so that its beginning is hidden.
        edit->setCursorPosition(0);
        // Needs the label made by the loop above, which is why the labels come first.
        labels_[std::size_t(i)]->setBuddy(edit);
        // A key press goes first to the control that has the focus, so each one needs the filter
        // for takeKey to see the key before the control does. addButton does the same for buttons,
        // and the window filters itself for keys sent to it directly.
        edit->installEventFilter(this);
        fields_[std::size_t(i)] = edit;
    }
    installEventFilter(this);
    setFixedSize(ItemWindowWidth, height);
    move(content.topLeft);
    applyFormColours(this);
}

// Null when the window has no such button; focusControl and showPressed rely on that to ignore
// controls this window lacks.
QAbstractButton* ItemWindow::button(ItemControl control) const {
    for (const auto& [id, b] : buttons_)
        if (id == control) return b;
    return nullptr;
}

void ItemWindow::addButton(QAbstractButton* button, ItemControl control, QRect place) {
    button->setProperty("controlId", int(control));
    button->setGeometry(place);
    button->installEventFilter(this);
    // control is captured by value, since the parameter is gone by the time of the click.
    connect(button, &QAbstractButton::clicked, this, [this, control] { reportButton(control); });
    buttons_.emplace_back(control, button);
}

// A control that is not a field gives a null string, which looks the same as an empty field to a
// caller testing isEmpty().
QString ItemWindow::fieldText(ItemControl field) const {
    const int i = fieldIndex(field);
    return i >= 0 ? fields_[std::size_t(i)]->text() : QString();
}

void ItemWindow::focusControl(ItemControl control) {
    const int i = fieldIndex(control);
    if (i >= 0)
        fields_[std::size_t(i)]->setFocus(Qt::OtherFocusReason);
    else if (QAbstractButton* b = button(control))
        b->setFocus(Qt::OtherFocusReason);
}

void ItemWindow::showPressed(ItemControl control, bool pressed) {
    if (QAbstractButton* b = button(control)) {
        b->setDown(pressed);
        // Paints at once instead of at the next turn of the event loop, so the new look is on
        // screen even if the caller goes on working without returning to the loop.
        b->repaint();
    }
}

void ItemWindow::announce(const QString& text) {
    announcer_->announce(text);
}

void ItemWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The description is read here and not in the constructor because a derived constructor, such
    // as ItemViewWindow's, sets it only after the base one has finished.
    announce(accessibleDescription());
}

void ItemWindow::report(const ItemWindowEvent& event) const {
    // Calling an empty std::function would throw, so a window without a sink drops its events.
    if (sink_) sink_(event);
}

void ItemWindow::reportButton(ItemControl control) const {
    ItemWindowEvent event;
    event.type = ItemWindowEvent::Type::Button;
    event.control = control;
    report(event);
}

// True means the key is used up and eventFilter stops it; false lets it reach the control. Alt is
// tested first, so Alt with Enter or Escape never comes to takeEnter or takeEscape.
bool ItemWindow::takeKey(QKeyEvent* key) {
    if (key->modifiers() & Qt::AltModifier) {
        ItemWindowEvent event;
        event.type = ItemWindowEvent::Type::AltKey;
        // Letters are reported as capitals whatever Shift says: Alt+C gives 'A' + 2, which is 'C'.
        if (key->key() >= Qt::Key_A && key->key() <= Qt::Key_Z)
            event.key = 'A' + (key->key() - Qt::Key_A);
        else if (key->key() == Qt::Key_F4)
            event.key = ItemWindowEvent::AltF4;
        else
            return false;
        report(event);
        return true;
    }
    switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // focusWidget() may be null, so takeEnter must cope with that.
            return takeEnter(focusWidget());
        case Qt::Key_Escape:
            return takeEscape();
        default:
            return false;
    }
}

bool ItemWindow::eventFilter(QObject* watched, QEvent* event) {
    // Alt letters reach no field; Enter and Escape follow the window's rules.
    if (event->type() == QEvent::KeyPress && takeKey(static_cast<QKeyEvent*>(event))) return true;
    // Qt sends this event ahead of the key press to ask whether the control wants the key itself.
    // Accepting it brings the key back as a KeyPress, which takeKey then sees; otherwise a
    // matching shortcut would swallow it. This holds for every Alt combination, also those takeKey
    // then declines.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & Qt::AltModifier) {
            event->accept();  // our KeyPress, not a shortcut of another window
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ItemWindow::closeEvent(QCloseEvent* event) {
    // Only the command closes the window; a close request is one more event for its loop.
    event->ignore();
    // The window is still open when the sink gets this; whoever handles the event decides whether
    // it closes.
    ItemWindowEvent request;
    request.type = ItemWindowEvent::Type::CloseRequest;
    report(request);
}

}  // namespace quorvel
