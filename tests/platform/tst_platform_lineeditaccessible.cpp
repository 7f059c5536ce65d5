// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader gathers of an edit field, run by run: every character of what was
// typed, the last one included, whatever the field's kind.

#include <QAccessible>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "platform/qt/LineEditAccessible.h"
#include "platform/qt/Windows1252Validator.h"

using namespace quorvel;

namespace {

// A field as the program builds them, by kind.
std::unique_ptr<QLineEdit> fieldOfKind(const QString& kind) {
    auto edit = std::make_unique<QLineEdit>();
    if (kind == QLatin1String("form")) {
        edit->setMaxLength(28);
        edit->setValidator(new Windows1252Validator(edit.get()));
    } else if (kind == QLatin1String("read-only")) {
        edit->setReadOnly(true);
        edit->setEnabled(false);
    }
    return edit;
}

// The text a reader gathers: from offset 0, one attribute run after the other, each one
// taken whole, until a run does not end beyond where it was asked.
QString gatheredByRuns(QAccessibleTextInterface* text) {
    QString gathered;
    int offset = 0;
    while (offset < text->characterCount()) {
        int start = -1, end = -1;
        text->attributes(offset, &start, &end);
        if (start > offset || end <= offset) break;
        gathered += text->text(offset, end);
        offset = end;
    }
    return gathered;
}

}  // namespace

class LineEditAccessibleTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { installLineEditAccessibility(); }
    void runsCoverEveryCharacter_data();
    void runsCoverEveryCharacter();
    void readerEditsGoThroughTheFieldsRules();
};

void LineEditAccessibleTest::runsCoverEveryCharacter_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("typed");
    QTest::newRow("form, a Recipe") << QStringLiteral("form") << QStringLiteral("Soda bread");
    QTest::newRow("form, accents") << QStringLiteral("form") << QStringLiteral("Crème brûlée");
    QTest::newRow("form, one character") << QStringLiteral("form") << QStringLiteral("4");
    QTest::newRow("form, two digits") << QStringLiteral("form") << QStringLiteral("41");
    QTest::newRow("form, full width")
        << QStringLiteral("form") << QStringLiteral("Hollowmere Kitchen Book 12x");
    QTest::newRow("path") << QStringLiteral("plain") << QStringLiteral("/home/cook/INDEX/Q.oqx");
    QTest::newRow("read-only view")
        << QStringLiteral("read-only") << QStringLiteral("Winter Kitchen           ");
}

void LineEditAccessibleTest::runsCoverEveryCharacter() {
    QFETCH(QString, kind);
    QFETCH(QString, typed);
    const auto edit = fieldOfKind(kind);
    edit->show();
    QVERIFY(QTest::qWaitForWindowExposed(edit.get()));
    if (edit->isReadOnly()) {
        edit->setText(typed);
    } else {
        edit->setFocus();
        for (QChar c : typed)  // one key each, accents included
            QTest::sendKeyEvent(QTest::Click, edit.get(), Qt::Key_unknown, QString(c),
                                Qt::NoModifier);
    }
    QCOMPARE(edit->text(), typed);

    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(edit.get());
    QVERIFY(field);
    QAccessibleTextInterface* text = field->textInterface();
    QVERIFY2(text, "the field has no text interface");
    QCOMPARE(text->characterCount(), int(typed.size()));
    for (int offset = 0; offset < typed.size(); ++offset) {
        int start = -1, end = -1;
        text->attributes(offset, &start, &end);
        QVERIFY2(start <= offset && end > offset,
                 qPrintable(
                     QStringLiteral("the run at %1 is [%2, %3)").arg(offset).arg(start).arg(end)));
    }
    QCOMPARE(gatheredByRuns(text), typed);
    QCOMPARE(field->text(QAccessible::Value), typed);
    QCOMPARE(field->state().readOnly, edit->isReadOnly());
}

// A reader that sets or inserts text is held to the field's limit and its Western set, as
// typing is.
void LineEditAccessibleTest::readerEditsGoThroughTheFieldsRules() {
    const auto edit = fieldOfKind(QStringLiteral("form"));
    edit->setMaxLength(3);
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(edit.get());
    QVERIFY(field && field->editableTextInterface());
    field->setText(QAccessible::Value, QStringLiteral("12"));
    QCOMPARE(edit->text(), QStringLiteral("12"));
    field->editableTextInterface()->insertText(2, QStringLiteral("\u0142"));  // no Western byte
    QCOMPARE(edit->text(), QStringLiteral("12"));
    field->editableTextInterface()->insertText(2, QStringLiteral("345"));
    QCOMPARE(edit->text(), QStringLiteral("123"));
    field->editableTextInterface()->replaceText(0, 1, QStringLiteral("9"));
    QCOMPARE(edit->text(), QStringLiteral("923"));
}

QTEST_MAIN(LineEditAccessibleTest)
#include "tst_platform_lineeditaccessible.moc"
