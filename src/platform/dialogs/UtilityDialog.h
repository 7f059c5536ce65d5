// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the file utility dialogs share: a title, a line for failures, and OK / Cancel
// buttons. Enter runs the dialog's job; it closes when the job is done, and stays open
// showing the reason when it failed, and says it to a screen reader. Escape cancels.

#include <QDialog>

class QDialogButtonBox;
class QLabel;
class QVBoxLayout;

namespace quorvel {

class Announcer;

class UtilityDialog : public QDialog {
    Q_OBJECT
public:
    // name is the dialog's objectName and the prefix of its parts' names.
    UtilityDialog(const QString& name, const QString& title, const QString& okText, QWidget* owner);

    void accept() override;
    // The failure shown, or empty.
    QString failure() const;

protected:
    // Does the job: true when the dialog may close.
    virtual bool perform() = 0;
    void showFailure(const QString& text);
    void clearFailure();
    QVBoxLayout* body() const { return body_; }
    QDialogButtonBox* buttons() const { return buttons_; }

private:
    QVBoxLayout* body_;
    QLabel* failure_;
    QDialogButtonBox* buttons_;
    Announcer* announcer_;
};

// A label for a field, with the field as its buddy and the label's text as the field's
// accessible name.
QLabel* labelFor(QWidget* field, const QString& text, QWidget* parent);

}  // namespace quorvel
