#pragma once
// The help viewer: HTML pages with their links, back, forward, home and close.
// Not modal; the program goes on while it is open.

#include <QUrl>
#include <QWidget>

class QTextBrowser;
class QToolButton;

namespace quorvel {

class HelpViewerWindow final : public QWidget {
    Q_OBJECT
public:
    explicit HelpViewerWindow(QWidget* owner = nullptr);

    // Shows the page at its start, as the new home of the viewer's history.
    void showPage(const QUrl& page);

    QTextBrowser* browser() const { return browser_; }

    static QUrl usingHelpPage() { return QUrl(QStringLiteral("qrc:/help/using-help.html")); }

private:
    QToolButton* addButton(const QString& text, const char* objectName);

    QTextBrowser* browser_;
};

}  // namespace quorvel
