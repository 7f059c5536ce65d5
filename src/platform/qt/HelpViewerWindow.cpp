/*
 * Puts a text browser and a row of four buttons into a window of its own. The buttons act on the
 * browser directly, without code here in between. The browser's signals come back the other way:
 * they enable Back and Forward as its history changes, and set the caption when a page is loaded.
 * A caller builds the window, hands it a page and shows it.
 */
#include "HelpViewerWindow.h"

#include <QHBoxLayout>
#include <QScrollBar>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

namespace quorvel {

// Qt::Window makes this a separate window even with an owner, which still deletes it as its child.
HelpViewerWindow::HelpViewerWindow(QWidget* owner)
    : QWidget(owner, Qt::Window), browser_(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("helpViewer"));
    setAccessibleName(QStringLiteral("Help"));
    setWindowTitle(QStringLiteral("QuorvelW Help"));
    browser_->setObjectName(QStringLiteral("helpBrowser"));
    browser_->setAccessibleName(QStringLiteral("Help page"));
    browser_->setOpenLinks(true);
    // Links to the web are not handed to the desktop's own browser.
    browser_->setOpenExternalLinks(false);

    auto* back = addButton(QStringLiteral("&Back"), "helpBack");
    auto* forward = addButton(QStringLiteral("&Forward"), "helpForward");
    auto* home = addButton(QStringLiteral("&Home"), "helpHome");
    auto* close = addButton(QStringLiteral("&Close"), "helpClose");
    // Nothing has been visited yet; from here on the two signals below keep the state.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(back, &QToolButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward, &QToolButton::clicked, browser_, &QTextBrowser::forward);
    connect(home, &QToolButton::clicked, browser_, &QTextBrowser::home);
    connect(close, &QToolButton::clicked, this, &QWidget::close);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QToolButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QToolButton::setEnabled);
    connect(browser_, &QTextBrowser::sourceChanged, this, [this] {
        // A page without a title gets the general caption, so the title of the page before does
        // not stay.
        const QString title = browser_->documentTitle();
        setWindowTitle(title.isEmpty() ? QStringLiteral("QuorvelW Help") : title);
    });

    auto* buttons = new QHBoxLayout;
    for (QToolButton* button : {back, forward, home, close}) buttons->addWidget(button);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    // The stretch gives the browser the spare height when the window grows.
    layout->addWidget(browser_, 1);
    resize(640, 480);
}

// The text carries the mnemonic, so "&Back" answers to Alt+B and is read out as "Back".
QToolButton* HelpViewerWindow::addButton(const QString& text, const char* objectName) {
    auto* button = new QToolButton(this);
    button->setText(text);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setAccessibleName(QString(text).remove(u'&'));
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return button;
}

void HelpViewerWindow::showPage(const QUrl& page) {
    browser_->clearHistory();
    // The type is stated, so the page is read as HTML whatever its URL ends in.
    browser_->setSource(page, QTextDocument::HtmlResource);
    // A URL with a fragment also opens at the top, not at its anchor.
    browser_->verticalScrollBar()->setValue(0);
}

}  // namespace quorvel
