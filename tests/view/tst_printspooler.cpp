// SPDX-License-Identifier: GPL-3.0-or-later
// Printing on the default printer of a private print spooler (print-through-spooler.sh
// starts it): the Print command through the real printer adapter, read back from the PDF
// the spooler keeps.

#include <cups/cups.h>
#include <signal.h>

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "SmallVolume.h"
#include "commands/App.h"
#include "platform/qt/QtPrinter.h"
#include "platform/testing/RecordingPorts.h"
#include "shell/Dispatcher.h"
#include "view/ViewCommands.h"

using namespace quorvel;
using namespace quorvel::testing;

// Dispatches Print Index (230) and Print Item (231) through the real printer while the other ports
// are recorded, then looks at the documents in the spooler's folder with pdfinfo and pdftotext.
// One program serves several set-ups of the spooler: environment variables tell which one is
// running, and tests meant for another skip themselves. A printing test notes the documents
// already there before it dispatches, so that its own can be told apart. Failures are judged from
// both sides: the message recorded for the user, and no new document in the folder.
class PrintSpoolerTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void noPrinterIsNotReady();
    void printIndexReachesTheSpooler();
    void printItemReachesTheSpooler();
    void aSpoolerThatDiesDuringPrintIndexIsAProblem();
    void theJobCarriesThePrintersOptions();
    void aStoppedPrinterIsNotReady();
    void aDocumentCutShortByAFullDiskIsNotPrinted();

private:
    // Set once by initTestCase, before the tests run, and read by those that look for documents.
    QString spool_;
};

namespace {

// count items, read from notes.oqx, as the Print command finds them.
void fill(App& app, int count) {
    app.store.initialise(qint64(1) << 26);
    app.session.begin(QStringLiteral("/tmp/"));
    // A line is 75 characters: recipe 29, category 17, source 26 and page 3. The patterns in the
    // tests look for these same words in the text taken from the PDF.
    for (int i = 1; i <= count; ++i)
        QVERIFY(app.store.append(
            QByteArray(QByteArray("Recipe ").append(QByteArray::number(i)).leftJustified(29, ' ') +
                       QByteArray("Soups").leftJustified(17, ' ') +
                       QByteArray("Winter Kitchen").leftJustified(26, ' ') + "  7")));
    app.session.file.chosen(QStringLiteral("/tmp/"), QStringLiteral("notes.oqx"));
    app.session.file.read(QStringLiteral("/tmp/notes.oqx"), FileIdentity(), true);
    // A fixed date can be demanded word for word in the heading.
    app.display.dateText = QStringLiteral("Mon, Dec 21/26");
}

// An empty string stands for any failure: the program did not end within ten seconds, or it ended
// with an error. Callers use that as their test, so this suits programs that print something when
// they succeed.
QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(10000) || process.exitCode() != 0) return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// CUPS names a job's files by the letter d, the job number and the document's number within the
// job, so this pattern picks the first document of each job.
QStringList spooledDocuments(const QString& spool) {
    return QDir(spool).entryList({QStringLiteral("d*-001")}, QDir::Files, QDir::Name);
}

// The document the spooler took after those it held before, once it is a whole PDF.
QString spooledDocument(const QString& spool, const QStringList& before) {
    // Up to 150 rounds with a tenth of a second between them, about 15 seconds plus the time
    // pdfinfo takes. The spooler works in its own process, so the file may turn up, or be
    // completed, after the command has returned.
    for (int i = 0; i < 150; ++i) {
        for (const QString& doc : spooledDocuments(spool)) {
            if (before.contains(doc)) continue;
            const QString path = spool + QLatin1Char('/') + doc;
            // pdfinfo fails on a file that is still being written, and the empty result sends the
            // loop round again instead of handing back half a document.
            if (!run(QStringLiteral("pdfinfo"), {path}).isEmpty()) return path;
        }
        QTest::qWait(100);
    }
    return QString();
}

// The spooler's process has ended: gone, or a zombie its script has not yet waited for.
bool ended(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    // The entry under /proc goes away with the process, so a file that cannot be opened counts as
    // ended.
    if (!stat.open(QIODevice::ReadOnly)) return true;
    const QByteArray line = stat.readAll();
    // The program's name stands in brackets and may itself hold blanks or brackets, so the search
    // is for the last one. In "812 (cupsd) Z 1" it is at 10, and the state letter is two further
    // on, at 12.
    const qsizetype close = line.lastIndexOf(')');
    return close < 0 || line.mid(close + 2, 1) == "Z";
}

// The real printer, with the spooler killed once the document is well under way.
class DyingSpooler final : public Printer {
public:
    // The real printer is held by reference and not owned, so it must outlive this object. Calls
    // are passed on unchanged, and the rows counted are drawText calls, page headings among them.
    DyingSpooler(Printer& printer, qint64 spooler, int afterRows)
        : printer_(printer), spooler_(spooler), afterRows_(afterRows) {}
    bool ready() override { return printer_.ready(); }
    bool beginDocument(const QString& name, int columns, int rows) override {
        return printer_.beginDocument(name, columns, rows);
    }
    void drawText(int column, int row, const QString& text) override {
        // The count goes up before the comparison, so the kill comes at the afterRows-th call,
        // before that row is passed on, and happens once.
        if (++drawn_ == afterRows_) {
            ::kill(pid_t(spooler_), SIGKILL);
            // A signal takes effect in its own time. Waiting for the end makes sure that the rest
            // of the document is drawn with no spooler there. If ten seconds are not enough,
            // killed stays false and the test reports it.
            killed = QTest::qWaitFor([&] { return ended(spooler_); }, 10000);
        }
        printer_.drawText(column, row, text);
    }
    bool newPage() override { return printer_.newPage(); }
    bool endDocument() override { return printer_.endDocument(); }
    void cancelDocument() override { printer_.cancelDocument(); }
    // Tells the test that the spooler really ended. It stays false if the document had too few
    // rows to reach the count.
    bool killed = false;

private:
    Printer& printer_;
    qint64 spooler_;
    int afterRows_;
    int drawn_ = 0;
};

// The newest job the spooler knows, as it holds it: "queue media sides copies".
QString newestJob() {
    cups_job_t* jobs = nullptr;
    // Asks for the jobs of all users, finished ones included, since a small job may be done before
    // this is called.
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, nullptr, 0, CUPS_WHICHJOBS_ALL);
    // Job numbers grow, so the highest is the newest, whatever order the list comes in. If the
    // list is empty or cannot be had, id stays 0 and the result is empty.
    int id = 0;
    QString queue;
    for (int i = 0; i < count; ++i)
        if (jobs[i].id > id) {
            id = jobs[i].id;
            // Copied into a QString here because the job list is freed right after the loop.
            queue = QString::fromUtf8(jobs[i].dest);
        }
    cupsFreeJobs(count, jobs);
    if (id == 0) return QString();
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    const QByteArray uri = "ipp://localhost/jobs/" + QByteArray::number(id);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.constData());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                 cupsUser());
    // cupsDoRequest frees the request itself, so the response is all that is left to delete.
    ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/jobs/");
    const auto text = [response](const char* name) {
        // Any value type is accepted. A job without the attribute shows "(none)" in that place, so
        // the result keeps its four parts and a missing option is seen in the comparison.
        ipp_attribute_t* found = ippFindAttribute(response, name, IPP_TAG_ZERO);
        if (!found) return QStringLiteral("(none)");
        // Number of copies comes as an integer and the other two as text; each needs its own
        // reader.
        if (ippGetValueTag(found) == IPP_TAG_INTEGER)
            return QString::number(ippGetInteger(found, 0));
        return QString::fromUtf8(ippGetString(found, 0, nullptr));
    };
    // Has to be put together before ippDelete, because the lambda reads from the response.
    const QString job = queue + u' ' + text("media") + u' ' + text("sides") + u' ' + text("copies");
    ippDelete(response);
    return job;
}

}  // namespace

void PrintSpoolerTest::initTestCase() {
    const QString dir = qEnvironmentVariable("QUORVEL_CUPS_DIR");
    // A skip in initTestCase skips all the tests of the class, so without the script the program
    // ends without a failure.
    if (dir.isEmpty())
        QSKIP("needs the private print spooler that print-through-spooler.sh starts");
    spool_ = dir + QStringLiteral("/spool");
}

void PrintSpoolerTest::noPrinterIsNotReady() {
    if (qEnvironmentVariable("QUORVEL_CUPS_QUEUE") != QStringLiteral("none"))
        QSKIP("the spooler has a printer");
    RecordingPorts rec;
    QtPrinter printer;
    // The ports are declared before app, here and in the other tests, so they are still there when
    // app is destroyed.
    App app(Ports{rec.ui, rec.velkit, printer, rec.host, rec.clock, rec.itemWindows, rec.viewer});
    installViewCommands(app);
    fill(app, 3);

    dispatchCommand(app, 230);

    // The whole transcript: the command stops at the printer check, before any wait cursor, status
    // line or document.
    QCOMPARE(rec.transcript,
             (QStringList{QStringLiteral("sound WAVE_2"),
                          QStringLiteral("show-status dark red 35 | PRINTER not ready!")}));
}

void PrintSpoolerTest::printIndexReachesTheSpooler() {
    if (qEnvironmentVariable("QUORVEL_CUPS_QUEUE") == QStringLiteral("none"))
        QSKIP("the spooler has no printer");
    RecordingPorts rec;
    QtPrinter printer;
    App app(Ports{rec.ui, rec.velkit, printer, rec.host, rec.clock, rec.itemWindows, rec.viewer});
    installViewCommands(app);
    // One item more than the 66 of a page, so there must be a second page with its own heading.
    fill(app, 67);
    // Has to be taken before the command runs; otherwise the new document would count as an old
    // one and the search would end empty.
    const QStringList before = spooledDocuments(spool_);

    dispatchCommand(app, 230);

    QVERIFY2(!rec.transcript.contains(QStringLiteral("show-status red 35 | Printer Probs!!!")),
             qPrintable(rec.transcript.join(u'\n')));
    const QString document = spooledDocument(spool_, before);
    QVERIFY2(!document.isEmpty(), "the spooler holds no document");
    const QString info = run(QStringLiteral("pdfinfo"), {document});
    // The line end is part of the pattern, so 20 pages would not pass for 2.
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n"))), qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Title:\\s+Print Index\\n"))),
             qPrintable(info));

    // -layout keeps the columns apart and "-" sends the text to standard output. pdftotext puts a
    // form feed after each page, which makes the split give one string per page. A failed run
    // gives an empty text, one piece, and the size check catches it.
    const QStringList pages =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), document, QStringLiteral("-")})
            .split(QLatin1Char('\f'));
    QVERIFY(pages.size() >= 2);
    // The time is matched as digits only; the name, the count, the page number and the date are
    // demanded exactly.
    const QRegularExpression header1(QStringLiteral(
        "notes\\.oqx \\(67 files\\)\\s+-1-\\s+\\d\\d:\\d\\d:\\d\\d\\s+Mon, Dec 21/26"));
    QVERIFY2(pages[0].contains(header1), qPrintable(pages[0].left(400)));
    QVERIFY(pages[0].contains(QRegularExpression(
        QStringLiteral("\\n\\s*1 Recipe 1\\s+Soups\\s+Winter Kitchen\\s+7\\n"))));
    QVERIFY(pages[0].contains(QRegularExpression(QStringLiteral("\\n\\s*66 Recipe 66\\s"))));
    // Together with the check on the second page this shows that item 67 was moved over and not
    // printed twice.
    QVERIFY(!pages[0].contains(QStringLiteral("Recipe 67")));
    QVERIFY2(pages[1].contains(QRegularExpression(QStringLiteral("\\(67 files\\)\\s+-2-"))),
             qPrintable(pages[1].left(400)));
    QVERIFY(pages[1].contains(QRegularExpression(QStringLiteral("\\n\\s*67 Recipe 67\\s+Soups"))));
}

// Items 2, 4 and 5 chosen of five: one sheet with their blocks, item 3 left out.
void PrintSpoolerTest::printItemReachesTheSpooler() {
    if (qEnvironmentVariable("QUORVEL_CUPS_QUEUE") == QStringLiteral("none"))
        QSKIP("the spooler has no printer");
    RecordingPorts rec;
    QtPrinter printer;
    App app(Ports{rec.ui, rec.velkit, printer, rec.host, rec.clock, rec.itemWindows, rec.viewer});
    installViewCommands(app);
    fill(app, 5);
    rec.velkit.inputAnswers = {QStringLiteral("2")};
    // Answers for items 2 to 5 in turn. The questions end with the last item, so no Cancel is
    // needed.
    rec.ui.boxAnswers = {Answer::Yes, Answer::No, Answer::Yes, Answer::Yes};
    const QStringList before = spooledDocuments(spool_);

    dispatchCommand(app, 231);

    QVERIFY2(rec.problems().isEmpty(), qPrintable(rec.problems().join(u'\n')));
    QVERIFY2(!rec.transcript.contains(QStringLiteral("show-status red 35 | Printer Probs!!!")),
             qPrintable(rec.transcript.join(u'\n')));
    const QString document = spooledDocument(spool_, before);
    QVERIFY2(!document.isEmpty(), "the spooler holds no document");
    const QString info = run(QStringLiteral("pdfinfo"), {document});
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
    const QString page = run(QStringLiteral("pdftotext"),
                             {QStringLiteral("-layout"), document, QStringLiteral("-")});
    QVERIFY2(page.contains(QRegularExpression(QStringLiteral("notes\\.oqx \\(5 files\\)"))),
             qPrintable(page));
    for (const char* shown : {"Item #2", "Item #4", "Item #5"})
        QVERIFY2(page.contains(QLatin1String(shown)), shown);
    QVERIFY(page.contains(QRegularExpression(QStringLiteral("Recipe: Recipe 4\\s"))));
    // The page field is stored as "  7"; the sheet shows it without the blanks.
    QVERIFY(page.contains(QRegularExpression(QStringLiteral("Page #7"))));
    QVERIFY(!page.contains(QStringLiteral("Item #3")));
}

// Killed a few thousand rows into Print Index of 16000 items, the spooler takes no job:
// the program says the printer's problem, not what it says after a good print.
void PrintSpoolerTest::aSpoolerThatDiesDuringPrintIndexIsAProblem() {
    // A missing variable reads as 0. The check for a positive number matters beyond the skip: kill
    // with 0 or a negative number signals a whole group of processes instead of one.
    const qint64 spooler = qEnvironmentVariableIntValue("QUORVEL_CUPS_PID");
    if (qEnvironmentVariable("QUORVEL_CUPS_QUEUE") == QStringLiteral("none") || spooler <= 0)
        QSKIP("needs the spooler's process id and a printer");
    RecordingPorts rec;
    QtPrinter real;
    // With one heading and 66 items to a page, 59 pages make 59 x 67 = 3953 calls. The 4000th is
    // therefore on page 60, at item 3940, with some 12000 items still to be drawn.
    DyingSpooler printer(real, spooler, 4000);
    App app(Ports{rec.ui, rec.velkit, printer, rec.host, rec.clock, rec.itemWindows, rec.viewer});
    installViewCommands(app);
    fill(app, 16000);
    const QStringList before = spooledDocuments(spool_);

    dispatchCommand(app, 230);

    // Checked first, because without the kill the rest would prove nothing.
    QVERIFY(printer.killed);
    QCOMPARE(rec.transcript.mid(rec.transcript.size() - 4),
             (QStringList{QStringLiteral("clear-status"), QStringLiteral("cursor arrow"),
                          QStringLiteral("sound WAVE_2"),
                          QStringLiteral("show-status red 35 | Printer Probs!!!")}));
    // The folder is read from disk, so this works with the spooler gone: no document may have been
    // added.
    QCOMPARE(spooledDocuments(spool_), before);
}

// The default printer's page, sides and saved copies go with the job, to its queue without
// the instance's name (QUORVEL_CUPS_JOB: what the spooler is to hold).
void PrintSpoolerTest::theJobCarriesThePrintersOptions() {
    const QString expected = qEnvironmentVariable("QUORVEL_CUPS_JOB");
    if (expected.isEmpty()) QSKIP("the script says what the job is to carry");
    RecordingPorts rec;
    QtPrinter printer;
    App app(Ports{rec.ui, rec.velkit, printer, rec.host, rec.clock, rec.itemWindows, rec.viewer});
    installViewCommands(app);
    fill(app, 3);
    const QStringList before = spooledDocuments(spool_);

    dispatchCommand(app, 230);

    QVERIFY2(!rec.transcript.contains(QStringLiteral("show-status red 35 | Printer Probs!!!")),
             qPrintable(rec.transcript.join(u'\n')));
    // Compared as one string, so a wrong queue, page size, sides or number of copies shows up
    // together with the others.
    QCOMPARE(newestJob(), expected);
    // Laid out on the page it asks for (QUORVEL_CUPS_PAGE: pdfinfo's words for it).
    const QString document = spooledDocument(spool_, before);
    QVERIFY2(!document.isEmpty(), "the spooler holds no document");
    const QString info = run(QStringLiteral("pdfinfo"), {document});
    QVERIFY2(info.contains(qEnvironmentVariable("QUORVEL_CUPS_PAGE")), qPrintable(info));
}

// The default printer stopped (cupsdisable, as after a jam the spooler could not clear):
// Print says the printer is not ready and hands it nothing.
void PrintSpoolerTest::aStoppedPrinterIsNotReady() {
    if (qEnvironmentVariable("QUORVEL_CUPS_STOPPED") != QStringLiteral("yes"))
        QSKIP("needs the spooler's default printer stopped");
    RecordingPorts rec;
    QtPrinter printer;
    App app(Ports{rec.ui, rec.velkit, printer, rec.host, rec.clock, rec.itemWindows, rec.viewer});
    installViewCommands(app);
    fill(app, 3);
    const QStringList before = spooledDocuments(spool_);

    dispatchCommand(app, 230);

    // The same answer as with no printer at all: the command asks ready() before it starts
    // anything.
    QCOMPARE(rec.transcript,
             (QStringList{QStringLiteral("sound WAVE_2"),
                          QStringLiteral("show-status dark red 35 | PRINTER not ready!")}));
    QCOMPARE(spooledDocuments(spool_), before);
}

// The document is laid out in the temporary folder; on a full disk it is cut short, and a
// document cut short is not handed to the spooler: the printer's problem is told, and
// nothing of it is left behind.
void PrintSpoolerTest::aDocumentCutShortByAFullDiskIsNotPrinted() {
    if (qEnvironmentVariable("QUORVEL_CUPS_QUEUE") == QStringLiteral("none") ||
        qEnvironmentVariable("QUORVEL_CUPS_STOPPED") == QStringLiteral("yes"))
        QSKIP("the spooler has no printer ready");
    // Declared before the volume mounted inside it, so the folder is removed after that volume's
    // object has gone.
    QTemporaryDir dir;
    SmallVolume full(dir.filePath(QStringLiteral("tmp")), "16k");
    if (!full.mounted) QSKIP("cannot mount a small file system here (needs root)");
    const QByteArray oldTemp = qgetenv("TMPDIR");
    // On Unix, Qt takes its temporary folder from TMPDIR, so this has to be set before the command
    // lays out its document.
    qputenv("TMPDIR", QFile::encodeName(full.path));
    RecordingPorts rec;
    QtPrinter printer;
    App app(Ports{rec.ui, rec.velkit, printer, rec.host, rec.clock, rec.itemWindows, rec.viewer});
    installViewCommands(app);
    // 500 items make eight pages, set against a volume of 16k.
    fill(app, 500);
    const QStringList before = spooledDocuments(spool_);

    dispatchCommand(app, 230);
    // Done before the checks: a failing QCOMPARE returns at once and would leave the variable
    // pointing at the small volume.
    qputenv("TMPDIR", oldTemp);

    QCOMPARE(rec.transcript.mid(rec.transcript.size() - 4),
             (QStringList{QStringLiteral("clear-status"), QStringLiteral("cursor arrow"),
                          QStringLiteral("sound WAVE_2"),
                          QStringLiteral("show-status red 35 | Printer Probs!!!")}));
    QCOMPARE(spooledDocuments(spool_), before);
    // Hidden files are listed too, so a leftover whose name begins with a dot is found as well.
    QCOMPARE(QDir(full.path).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// Starts a GUI application, which Qt needs for laying out text with fonts.
QTEST_MAIN(PrintSpoolerTest)
#include "tst_printspooler.moc"
