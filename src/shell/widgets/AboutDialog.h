// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The about box: the title in the title bar, the first line, the other text and the icon.

#include <QDialog>

class QLabel;

namespace quorvel {

class AboutDialog final : public QDialog {
    Q_OBJECT
public:
    // appText is "title#first line"; without "#" the whole text is the title.
    AboutDialog(const QString& appText, const QString& otherText, QWidget* owner = nullptr);

    QString firstLine() const;
    QString otherText() const;
    bool hasIcon() const;

    static QString iconPath() { return QStringLiteral(":/pictures/ICON_1.png"); }

private:
    QLabel* iconLabel_;
    QLabel* firstLine_;
    QLabel* otherText_;
};

}  // namespace quorvel
