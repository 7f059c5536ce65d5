// SPDX-License-Identifier: GPL-3.0-or-later
// The German and French translations as the program loads them: every text translated,
// each keeping what the program relies on (its placeholders, its "&&", the pieces of a
// popup, one mnemonic per menu entry and the same command key in angle brackets), and the
// status bar's menu help and the toolbar's tips within the room they are cut to.

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

#include "shell/widgets/MenuTable.h"
#include "shell/widgets/StringTable.h"

using namespace quorvel;
using namespace Qt::StringLiterals;

namespace {

struct Message {
    QString context;
    QString source;
    QString translation;
    bool unfinished = false;
};

QList<Message> messagesOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QXmlStreamReader xml(&file);
    QList<Message> messages;
    QString context;
    while (!xml.atEnd()) {
        if (!xml.readNextStartElement()) continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            Message m{context, {}, {}, false};
            while (xml.readNextStartElement()) {
                if (xml.name() == u"source") {
                    m.source = xml.readElementText();
                } else if (xml.name() == u"translation") {
                    m.unfinished = xml.attributes().value(QLatin1String("type")) ==
                                   QLatin1String("unfinished");
                    m.translation = xml.readElementText();
                } else {
                    xml.skipCurrentElement();
                }
            }
            messages.append(m);
        }
    }
    return messages;
}

QStringList placeholders(const QString& text) {
    QStringList found;
    static const QRegularExpression marker(u"%\\d"_s);
    for (const QRegularExpressionMatch& m : marker.globalMatch(text)) found.append(m.captured());
    found.sort();
    return found;
}

// The letter after a single "&" (a doubled one is a literal "&"); empty when none.
QStringList mnemonics(const QString& text) {
    QStringList letters;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&') continue;
        if (text[i + 1] == u'&') {
            ++i;
            continue;
        }
        letters.append(text[i + 1].toUpper());
    }
    return letters;
}

QString commandKey(const QString& text) {
    static const QRegularExpression key(u"<&(.)>"_s);
    return key.match(text).captured(1).toUpper();
}

const QStringList Languages{u"de"_s, u"fr"_s};

}  // namespace

class TranslationsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyTextKeepsWhatTheProgramNeeds_data();
    void everyTextKeepsWhatTheProgramNeeds();
    void menuEntriesHaveDistinctMnemonics_data();
    void menuEntriesHaveDistinctMnemonics();
    void statusTextsFitTheirRoom_data();
    void statusTextsFitTheirRoom();
};

void TranslationsTest::everyTextKeepsWhatTheProgramNeeds_data() {
    QTest::addColumn<QString>("language");
    for (const QString& language : Languages) QTest::newRow(qPrintable(language)) << language;
}

void TranslationsTest::everyTextKeepsWhatTheProgramNeeds() {
    QFETCH(QString, language);
    const QList<Message> messages =
        messagesOf(QStringLiteral(QUORVEL_SOURCE_DIR "/resources/translations/quorvel_") +
                   language + u".ts"_s);
    QVERIFY2(messages.size() > 300, "the translation file could not be read");
    for (const Message& m : messages) {
        const QString where = m.context + u": \""_s + m.source + u'"';
        QVERIFY2(!m.unfinished && !m.translation.isEmpty(), qPrintable(where + u" untranslated"_s));
        QVERIFY2(placeholders(m.translation) == placeholders(m.source),
                 qPrintable(where + u": placeholders differ"_s));
        QVERIFY2(m.translation.count(u"&&"_s) == m.source.count(u"&&"_s),
                 qPrintable(where + u": \"&&\" differs"_s));
        if (m.source.contains(u'|')) {
            // A popup: its title, the separator, then one choice per procedure.
            const QStringList source = m.source.split(u'|');
            const QStringList translated = m.translation.split(u'|');
            QVERIFY2(translated.size() == source.size() && translated.at(1) == u"-",
                     qPrintable(where + u": the popup's pieces differ"_s));
            QSet<QString> letters;
            for (qsizetype i = 2; i < translated.size(); ++i) {
                const QStringList letter = mnemonics(translated.at(i));
                QVERIFY2(letter.size() == 1 && !letters.contains(letter.front()),
                         qPrintable(where + u": a choice without a mnemonic of its own"_s));
                letters.insert(letter.front());
            }
        }
        if (m.context == u"quorvel::MenuTable") {
            QVERIFY2(mnemonics(m.translation).size() == mnemonics(m.source).size(),
                     qPrintable(where + u": mnemonics differ"_s));
            QVERIFY2(commandKey(m.translation) == commandKey(m.source),
                     qPrintable(where + u": the command key differs"_s));
        }
    }
}

void TranslationsTest::menuEntriesHaveDistinctMnemonics_data() {
    everyTextKeepsWhatTheProgramNeeds_data();
}

// Within the menu bar and within each menu, every entry is reached by its own letter.
void TranslationsTest::menuEntriesHaveDistinctMnemonics() {
    QFETCH(QString, language);
    QTranslator translator;
    QVERIFY(translator.load(u"quorvel_"_s + language, QStringLiteral(QUORVEL_QM_DIR)));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    QMap<QString, QStringList> lettersOf;  // the menu bar, each menu, each submenu
    QString menu;
    QString submenu;
    for (const MenuEntry& entry : menuTable()) {
        const QStringList letters = mnemonics(shownText(entry));
        if (letters.isEmpty()) continue;
        switch (entry.kind) {
            case MenuEntryKind::Menu:
            case MenuEntryKind::MenuAtRightEnd:
                menu = QString::fromUtf8(entry.text);
                lettersOf[u"menu bar"_s] += letters;
                break;
            case MenuEntryKind::Submenu:
                submenu = menu + u'/' + QString::fromUtf8(entry.text);
                lettersOf[menu] += letters;
                break;
            case MenuEntryKind::SubmenuCommand:
                lettersOf[submenu] += letters;
                break;
            default:
                lettersOf[menu] += letters;
        }
    }
    QCoreApplication::removeTranslator(&translator);
    for (auto it = lettersOf.cbegin(); it != lettersOf.cend(); ++it) {
        QStringList letters = it.value();
        letters.removeAll(u"Q"_s);  // e<X>it and <Q>uit are one command, 7, in two menus
        const QSet<QString> distinct(letters.cbegin(), letters.cend());
        QVERIFY2(distinct.size() == letters.size(),
                 qPrintable(it.key() + u": "_s + it.value().join(u' ')));
    }
}

void TranslationsTest::statusTextsFitTheirRoom_data() {
    everyTextKeepsWhatTheProgramNeeds_data();
}

// The menu help is cut at 47 characters and a tip at 19, as the string table's buffers
// did: a translation must say what it says within them.
void TranslationsTest::statusTextsFitTheirRoom() {
    QFETCH(QString, language);
    QTranslator translator;
    QVERIFY(translator.load(u"quorvel_"_s + language, QStringLiteral(QUORVEL_QM_DIR)));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    int seen = 0;
    for (int number = 1; number < 815; ++number) {
        const QString text = stringResource(number);
        if (text.isEmpty()) continue;
        ++seen;
        const int room = number >= 800 ? 19 : 47;
        QVERIFY2(text.size() <= room, qPrintable(QString::number(number) + u": "_s + text));
    }
    QCOMPARE(toolbarTipText(900), stringResource(800));
    QVERIFY(stringResource(800) != u"Read"_s);  // translated, not the English
    QCoreApplication::removeTranslator(&translator);
    QVERIFY(seen > 40);
}

QTEST_GUILESS_MAIN(TranslationsTest)
#include "tst_translations.moc"
