// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the utility dialogs' tests share: a small folder tree, driving a dialog from the
// keyboard, answering its questions, an unprivileged child, a small volume.

#include <sys/wait.h>
#include <unistd.h>

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <initializer_list>
#include <utility>

#include "SmallVolume.h"
#include "WindowTestHelpers.h"
#include "platform/dialogs/UtilityDialog.h"

namespace quorvel::testing {

// recipes/ holding a.txt, b.txt and the folder sub/; other/ holding its own a.txt.
struct Tree {
    QTemporaryDir dir;
    Tree() {
        write("recipes/a.txt", "alpha");
        write("recipes/b.txt", "beta");
        QDir(dir.path()).mkpath("recipes/sub");
        write("other/a.txt", "old");
    }
    QString path(const QString& relative) const { return dir.path() + '/' + relative; }
    void write(const QString& relative, const QByteArray& bytes) const {
        QDir(dir.path()).mkpath(QFileInfo(relative).path());
        QFile file(path(relative));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray read(const QString& relative) const {
        QFile file(path(relative));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    QStringList entries(const QString& relative) const {
        return QDir(path(relative))
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
};

// Shows the dialog as the program does and waits until it has the keyboard.
inline bool showActive(QDialog& dialog) {
    dialog.show();
    dialog.activateWindow();
    return QTest::qWaitForWindowActive(&dialog);
}

// Chooses the named files from the keyboard: Ctrl+arrows move, Ctrl+Space takes a file.
inline void chooseFiles(QListWidget* list, const QStringList& names) {
    QTest::keyClick(list, Qt::Key_Home, Qt::ControlModifier);
    list->clearSelection();
    for (int row = 0; row < list->count(); ++row) {
        if (names.contains(list->item(row)->text()))
            QTest::keyClick(list, Qt::Key_Space, Qt::ControlModifier);
        QTest::keyClick(list, Qt::Key_Down, Qt::ControlModifier);
    }
}

// Types into the field a mnemonic (Alt+letter) leads to, replacing its text.
inline void typeInto(QDialog& dialog, char mnemonic, const QString& text) {
    QTest::keyClick(&dialog, mnemonic, Qt::AltModifier);
    QWidget* field = dialog.focusWidget();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}

// What a message box asked, and which of its buttons Return would press.
struct Asked {
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButton byDefault = QMessageBox::NoButton;
};

// The answer Return gives: the key pressed where the box has the keyboard.
inline constexpr int PressReturn = QMessageBox::NoButton;

// Answers the next message box with the button, or with the Return key for PressReturn.
inline void answerNextBox(int answer, Asked* asked = nullptr) {
    onNextModal([=](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        QVERIFY(box);
        if (asked) {
            asked->text = box->text();
            asked->icon = box->icon();
            asked->byDefault = box->standardButton(box->defaultButton());
        }
        if (answer == PressReturn)
            QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Return);
        else
            box->button(QMessageBox::StandardButton(answer))->click();
    });
}

inline QString failureOf(const UtilityDialog& dialog) {
    return dialog.failure();
}

// Runs the body as an unprivileged user in a child (root ignores permission bits); the
// body's result is the child's exit code, 0 when all held. Returns -1 where that cannot be.
inline int asUnprivilegedUser(const std::function<int()>& body) {
    const pid_t child = fork();
    if (child == 0) {
        if (geteuid() == 0 && setresuid(65534, 65534, 65534) != 0) _exit(99);
        _exit(body());
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) == 99) return -1;
    return WEXITSTATUS(status);
}

// Environment variables set while it lives, then put back.
class EnvironmentFor {
public:
    EnvironmentFor(std::initializer_list<std::pair<const char*, QString>> values) {
        for (const auto& [name, value] : values) {
            saved_.append({name, qgetenv(name)});
            qputenv(name, QFile::encodeName(value));
        }
    }
    ~EnvironmentFor() {
        for (const auto& [name, value] : saved_) qputenv(name, value);
    }

private:
    QList<std::pair<const char*, QByteArray>> saved_;
};

}  // namespace quorvel::testing
