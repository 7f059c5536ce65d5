// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own status texts, at their longest, show whole in the status line of the
// real main window, drawn in the status font: the outcome at their end is always seen, in
// English and in the German and French translations.

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QTranslator>

#include "WindowFixture.h"
#include "commands/LoadIndexFile.h"
#include "commands/Recovery.h"
#include "core/IndexStore.h"
#include "core/ReadOutcome.h"
#include "edit/ItemForm.h"
#include "shell/widgets/PanelPainter.h"
#include "shell/widgets/StatusBarLayout.h"

using namespace quorvel;
using namespace quorvel::testing;

namespace {

bool ink(QRgb c) {
    return qRed(c) > qGreen(c) + 20;  // the dark red text, not the grey and white panel edges
}

// How far right the ink reaches in the box, from its left edge; 0 without ink.
int inkReach(const QImage& image, const QRect& box) {
    for (int x = box.right(); x >= box.left(); --x)
        for (int y = box.top(); y <= box.bottom(); ++y)
            if (ink(image.pixel(x, y))) return x - box.left() + 1;
    return 0;
}

}  // namespace

class StatusTextsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theOutcomeIsSeen_data();
    void theOutcomeIsSeen();
};

void StatusTextsTest::theOutcomeIsSeen_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("outcome");
    const QString last = QString::number(CapacityCeiling);
    for (const char* language : {"en", "de", "fr"}) {
        // The texts as the commands make them in that language.
        QTranslator translator;
        if (qstrcmp(language, "en") != 0) {
            QVERIFY(translator.load(QStringLiteral("quorvel_") + QLatin1String(language),
                                    QStringLiteral(QUORVEL_QM_DIR)));
            QCoreApplication::installTranslator(&translator);
        }
        const auto tr = [](const char* context, const char* text) {
            return QCoreApplication::translate(context, text);
        };
        const QString nothingAdded = tr("quorvel::InputCommand", "Nothing added!");
        const QString unchanged = tr("quorvel::ModifyCommand", "Item #") + last +
                                  tr("quorvel::ModifyCommand", " unchanged!");
        const QString notStored = tr("quorvel::InputCommand", "nothing added!");
        const QString itemUnchanged = tr("quorvel::ModifyCommand", "item #") + last +
                                      tr("quorvel::ModifyCommand", " unchanged!");
        const auto row = [language](const char* name) -> QTestData& {
            return QTest::newRow(qPrintable(QLatin1String(language) + u' ' + QLatin1String(name)));
        };
        row("marked Recipe, Input") << markedRecipeRefusal(nothingAdded) << nothingAdded;
        row("marked Recipe, Modify") << markedRecipeRefusal(unchanged) << unchanged;
        row("text not storable, Input") << unstorableTextRefusal(notStored) << notStored;
        row("text not storable, Modify") << unstorableTextRefusal(itemUnchanged) << itemUnchanged;
        const QString restored = restoredText(CapacityCeiling);
        row("changes restored") << restored << restored.right(8);
        const QString keptAgain = keptAgainText();
        row("recovery kept again") << keptAgain << keptAgain.right(6);
        const QString partlyRead =
            checkOutcomeText({CheckOutcome::Accepted, 0, 0}, QStringLiteral("QUORVEL.OQX"),
                             CapacityCeiling) +
            linesNotReadText(99999, false);
        row("partly read") << partlyRead << linesNotReadText(99999, false);
        QCoreApplication::removeTranslator(&translator);
    }
}

// The text's ink reaches as far right in the status line as the same text drawn where
// nothing cuts it, and stops short of the line's end.
void StatusTextsTest::theOutcomeIsSeen() {
    QFETCH(QString, text);
    QFETCH(QString, outcome);
    QVERIFY(text.endsWith(outcome));
    WindowFixture f;
    const QRect line =
        statusBarLayout(f.work().width(), f.work().height()).statusLine.text.exclusive();
    f.window->writeStatus(text, colours::DarkRed);
    const int shown = inkReach(f.workImage(), line);

    QImage whole(2000, line.height(), QImage::Format_RGB32);
    whole.fill(QColor(192, 192, 192));
    {
        QPainter painter(&whole);
        drawPanelText(painter, whole.rect(), Qt::AlignLeft, text, colours::DarkRed);
    }
    const int all = inkReach(whole, whole.rect());
    QVERIFY(all > 50);
    QVERIFY2(shown >= all - 1 && shown < line.width(),
             qPrintable(QStringLiteral("the ink reaches %1 of the %2 pixels it needs, in a status "
                                       "line %3 wide")
                            .arg(shown)
                            .arg(all)
                            .arg(line.width())));
}

QTEST_MAIN(StatusTextsTest)
#include "tst_statustexts.moc"
