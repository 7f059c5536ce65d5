// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/widgets/HelpViewerWindow.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBlock>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>
#include <optional>
#include <utility>

#include "platform/qt/Announcer.h"
#include "platform/qt/LineEditAccessible.h"
#include "platform/qt/WindowAccessible.h"
#include "shell/widgets/HelpPageAccessible.h"

namespace quorvel {

namespace {

// Shows help pages in a text browser under a row of buttons and a find field, and keeps the caret
// and the spoken output in step with each page change. A clicked link first sets following_; the
// change of source it causes then reaches followed(), which places the caret, uses up the flag and
// speaks. Back, Forward, Contents and showPage() take the same path without setting the flag, so
// they move the caret without an announcement. The page and the window share one Announcer.
QString defaultTitle() {
    return QCoreApplication::translate("quorvel::HelpViewerWindow", "Quorvel Help");
}

// The page. Tab moves between its links without a word to assistive technology, so each
// link it reaches is said.
class HelpBrowser final : public QTextBrowser {
public:
    HelpBrowser(QWidget* parent, Announcer* announcer)
        : QTextBrowser(parent), announcer_(announcer) {}

protected:
    // The base class moves to a link by selecting it, so comparing the text cursor before and
    // after the call shows whether Tab reached one. A Tab that leaves the cursor as it was, or
    // ends without a selection on a link, says nothing.
    bool focusNextPrevChild(bool next) override {
        const QTextCursor before = textCursor();
        const bool taken = QTextBrowser::focusNextPrevChild(next);
        const QTextCursor now = textCursor();
        if (now != before && now.hasSelection() && now.charFormat().isAnchor()) {
            QAccessibleTextCursorEvent moved(this, now.position());
            QAccessible::updateAccessibility(&moved);
            announcer_->announce(now.selectedText() + QCoreApplication::translate(
                                                          "quorvel::HelpViewerWindow", ", link"));
        }
        // The base class's answer goes back unchanged: false lets the focus go on to another
        // widget.
        return taken;
    }

private:
    Announcer* announcer_;
};

// Where a link to the anchor leads: the first position of the text the anchor marks.
std::optional<int> anchorPosition(const QTextDocument* document, const QString& name) {
    // Anchor names belong to the character format, so every fragment of every block is looked at
    // in document order. The first match wins when a name occurs twice; a name the page lacks
    // gives nullopt.
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().anchorNames().contains(name))
                return it.fragment().position();
    return std::nullopt;
}

}  // namespace

HelpViewerWindow::HelpViewerWindow(QWidget* owner)
    : QWidget(owner, Qt::Window),
      announcer_(new Announcer(this)),
      browser_(new HelpBrowser(this, announcer_)),
      find_(new QLineEdit(this)) {
    installHelpPageAccessibility(browser_);  // before anything asks for its interface
    setObjectName(QStringLiteral("helpViewer"));
    installWindowAccessibility();
    installLineEditAccessibility();
    setAccessibleName(defaultTitle());
    setWindowTitle(defaultTitle());
    browser_->setObjectName(QStringLiteral("helpBrowser"));
    browser_->setAccessibleName(
        QCoreApplication::translate("quorvel::HelpViewerWindow", "Help page"));
    browser_->setOpenExternalLinks(false);
    // A caret the arrow keys move, so that a screen reader reads the page line by line and
    // word by word; Tab and Return still go to and follow the links.
    browser_->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    // The browser emits anchorClicked before it loads the target, so the flag is already set when
    // followed() runs.
    connect(browser_, &QTextBrowser::anchorClicked, this, [this] { following_ = true; });
    connect(browser_, &QTextBrowser::sourceChanged, this, &HelpViewerWindow::followed);

    auto* back =
        addButton(QCoreApplication::translate("quorvel::HelpViewerWindow", "&Back"), "helpBack");
    auto* forward = addButton(QCoreApplication::translate("quorvel::HelpViewerWindow", "&Forward"),
                              "helpForward");
    auto* home = addButton(QCoreApplication::translate("quorvel::HelpViewerWindow", "&Contents"),
                           "helpHome");
    auto* close =
        addButton(QCoreApplication::translate("quorvel::HelpViewerWindow", "Close"), "helpClose");
    // Nothing has been visited yet; from here on the browser's availability signals switch both
    // buttons.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(back, &QToolButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward, &QToolButton::clicked, browser_, &QTextBrowser::forward);
    connect(home, &QToolButton::clicked, browser_, &QTextBrowser::home);
    connect(close, &QToolButton::clicked, this, &QWidget::close);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QToolButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QToolButton::setEnabled);
    connect(browser_, &QTextBrowser::sourceChanged, this, [this] {
        const QString title = browser_->documentTitle();
        setWindowTitle(title.isEmpty() ? defaultTitle() : title);
    });

    find_->setObjectName(QStringLiteral("helpFind"));
    find_->setAccessibleName(QCoreApplication::translate("quorvel::HelpViewerWindow", "Find"));
    find_->setPlaceholderText(QCoreApplication::translate("quorvel::HelpViewerWindow", "Find"));
    find_->setClearButtonEnabled(true);
    connect(find_, &QLineEdit::returnPressed, this, [this] { findNext(find_->text()); });
    connect(new QShortcut(QKeySequence::Find, this), &QShortcut::activated, this, [this] {
        find_->setFocus(Qt::ShortcutFocusReason);
        // With the old text selected, typing replaces it, while Enter at once repeats the search.
        find_->selectAll();
    });
    connect(new QShortcut(Qt::Key_Escape, this), &QShortcut::activated, this, &QWidget::close);

    auto* bar = new QHBoxLayout;
    for (QToolButton* button : {back, forward, home, close}) bar->addWidget(button);
    bar->addStretch();
    bar->addWidget(find_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(browser_, 1);
    resize(640, 480);
}

QToolButton* HelpViewerWindow::addButton(const QString& text, const char* objectName) {
    auto* button = new QToolButton(this);
    button->setText(text);
    button->setObjectName(QString::fromLatin1(objectName));
    // The mark of the mnemonic is for the screen only: "&Back" is named "Back".
    button->setAccessibleName(QString(text).remove(u'&'));
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return button;
}

void HelpViewerWindow::followed(const QUrl& to) {
    // The page scrolls to where it was sent; the caret goes there too. When a link sent it
    // there, where it leads is said: the text there (a heading), or the new page's title.
    QTextCursor cursor(browser_->document());
    // A fragment the page does not have counts as no fragment: the caret then stays at position 0,
    // where a new cursor starts, and the page's title is what can be said.
    const std::optional<int> at =
        to.hasFragment() ? anchorPosition(browser_->document(), to.fragment()) : std::nullopt;
    if (at) cursor.setPosition(*at);
    browser_->setTextCursor(cursor);
    const QString where = at ? cursor.block().text().trimmed() : browser_->documentTitle();
    // The exchange stands first so that the flag is cleared even when there is nothing to say;
    // after the emptiness test it could stay set, and a later Back would be announced as a
    // followed link.
    if (std::exchange(following_, false) && !where.isEmpty())
        announcer_->announce(
            QCoreApplication::translate("quorvel::HelpViewerWindow", "Link followed: ") + where);
}

void HelpViewerWindow::showPage(const QUrl& page) {
    browser_->clearHistory();
    // The type is given, so it is not worked out from the ending of the URL.
    browser_->setSource(page, QTextDocument::HtmlResource);
    // Comes after setSource, which may itself scroll, for instance to a fragment.
    browser_->verticalScrollBar()->setValue(0);
}

// The search starts at the text cursor, and a hit becomes the selection, so the next call goes on
// behind it. With a single hit on the page, the second call finds nothing further, starts again
// from the top and returns true on the same place. Empty text returns false and leaves the caret
// alone; text found in neither pass leaves the caret at the top.
bool HelpViewerWindow::findNext(const QString& text) {
    if (text.isEmpty()) return false;
    if (browser_->find(text)) return true;
    QTextCursor top = browser_->textCursor();
    top.movePosition(QTextCursor::Start);
    browser_->setTextCursor(top);
    return browser_->find(text);
}

}  // namespace quorvel
