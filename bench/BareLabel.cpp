// SPDX-License-Identifier: GPL-3.0-or-later
// The baseline of start-up: a bare Qt Widgets program showing one label.

#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QLabel label(QStringLiteral("Quorvel v6.0"));
    label.setWindowTitle(QStringLiteral("Bare label"));
    label.show();
    return application.exec();
}
