// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/MessageBoxes.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

#include "platform/qt/AfterFileDialog.h"

namespace quorvel {

namespace {

// Builds message boxes by kind and turns a finished box back into an answer. One table gives a
// kind its buttons, icon, object name and the answer for a box without a pressed button. Both
// making and answering read that table, so the same kind must be passed to both.
struct KindLook {
    QMessageBox::StandardButtons buttons;
    QMessageBox::Icon icon;
    Answer closedAnswer;
    const char* objectName;
};

KindLook lookOf(BoxKind kind) {
    switch (kind) {
        case BoxKind::Question:
            return {QMessageBox::Yes | QMessageBox::No, QMessageBox::Question, Answer::No,
                    "questionBox"};
        case BoxKind::QuestionNo:
            return {QMessageBox::Yes | QMessageBox::No, QMessageBox::Question, Answer::No,
                    "questionNoBox"};
        case BoxKind::ThreeWay:
            return {QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Question,
                    Answer::Cancel, "threeWayBox"};
        case BoxKind::Notice:
            return {QMessageBox::Ok, QMessageBox::Information, Answer::Ok, "noticeBox"};
        case BoxKind::StartupWarning:
            return {QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Question, Answer::Cancel,
                    "startupWarningBox"};
    }
    return {QMessageBox::Ok, QMessageBox::Information, Answer::Ok, "noticeBox"};
}

// What a window manager draws beside the caption: the window icon and three buttons.
constexpr int CaptionFrameRoom = 120;

// A short text makes a narrow box, and the window manager cuts its caption. The box
// ignores a minimum width of its own; a spacer as wide as the caption holds it open.
void makeRoomForCaption(QMessageBox& box, const QString& caption) {
    // Measured in bold, so a caption drawn bold fits too: 200 pixels of caption ask for a spacer
    // of 320.
    QFont bold = box.font();
    bold.setBold(true);
    const int need = QFontMetrics(bold).horizontalAdvance(caption) + CaptionFrameRoom;
    // The spacer goes in a new row below the others, across all columns, and the grid owns it.
    // With another layout the box just keeps its own width.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(need, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
}

QString shownText(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QStringLiteral("&&"), QStringLiteral("&"));
    return text;
}

}  // namespace

// The owner, as Qt parent, deletes the box with itself; with a null owner that is left to the
// caller.
QMessageBox* makeMessageBox(BoxKind kind, const QString& caption, const QString& text,
                            QWidget* owner) {
    const KindLook look = lookOf(kind);
    auto* box = new QMessageBox(owner);
    box->setObjectName(QString::fromLatin1(look.objectName));
    box->setAccessibleName(caption);
    box->setWindowModality(Qt::ApplicationModal);
    box->setWindowTitle(caption);
    box->setIcon(look.icon);
    box->setTextFormat(Qt::PlainText);
    box->setText(shownText(text));
    box->setStandardButtons(look.buttons);
    // Question and QuestionNo have the same buttons and part here: Enter answers No in a fresh
    // QuestionNo box.
    if (kind == BoxKind::QuestionNo) box->setDefaultButton(QMessageBox::No);
    makeRoomForCaption(*box, caption);
    // Passed on as a single line: "a", CR LF, "b" becomes "a b".
    sayIfAfterFileDialog(box, shownText(text).replace(u'\n', u' '));
    return box;
}

Answer answerOf(BoxKind kind, const QMessageBox* box) {
    // NoButton matches no case below, so the kind decides: a null ThreeWay box gives Cancel, a
    // null Notice Ok.
    const auto clicked = box ? box->standardButton(box->clickedButton()) : QMessageBox::NoButton;
    switch (clicked) {
        case QMessageBox::Ok:
            return Answer::Ok;
        case QMessageBox::Cancel:
            return Answer::Cancel;
        case QMessageBox::Yes:
            return Answer::Yes;
        case QMessageBox::No:
            return Answer::No;
        default:
            return lookOf(kind).closedAnswer;
    }
}

}  // namespace quorvel
