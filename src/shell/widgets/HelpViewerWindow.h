// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help viewer: HTML pages with their links; Back, Forward (also Alt+Left, Alt+Right),
// Contents (Alt+Up), a Find field (Ctrl+F, Enter for the next place) and Close (also Esc).
// Not modal: the program goes on while it is open. The link Tab moves to is said to a screen
// reader.

#include <QUrl>
#include <QWidget>

class QLineEdit;
class QTextBrowser;
class QToolButton;

namespace quorvel {

class Announcer;

class HelpViewerWindow final : public QWidget {
    Q_OBJECT
public:
    explicit HelpViewerWindow(QWidget* owner = nullptr);

    // Shows the page at its start, as the viewer's new contents page.
    void showPage(const QUrl& page);

    // Finds the next place of the text after the current one, from the top once at the end,
    // letter case aside; false when the page does not have it.
    bool findNext(const QString& text);

    QTextBrowser* browser() const { return browser_; }

    static QUrl usingHelpPage() { return QUrl(QStringLiteral("qrc:/help/using-help.html")); }

private:
    void followed(const QUrl& to);
    QToolButton* addButton(const QString& text, const char* objectName);

    Announcer* announcer_;
    QTextBrowser* browser_;
    QLineEdit* find_;
    bool following_ = false;  // a link was followed: its page is on the way
};

}  // namespace quorvel
