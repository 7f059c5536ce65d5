// SPDX-License-Identifier: GPL-3.0-or-later
// The viewer, the queries, Sort and printing on 16000 items, each beside a bare baseline:
// Find and Modify's walk through the real status line against the core's match loop, the
// Sort command in the real main window against the core's compact and sort, one page of
// the viewer against QPainter::drawText of the same lines, Print Index into a PDF against
// a plain QPdfWriter loop over the same rows. Runs offscreen.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <memory>

#include "BenchData.h"
#include "commands/App.h"
#include "core/FieldMatch.h"
#include "core/IndexFile.h"
#include "core/ItemSort.h"
#include "core/Windows1252.h"
#include "edit/FindCommand.h"
#include "edit/ModifyCommand.h"
#include "edit/SortCommand.h"
#include "files/IndexFileOnDisk.h"
#include "platform/PrintGrid.h"
#include "platform/qt/QtPrinter.h"
#include "platform/qt/SoundPlayer.h"
#include "platform/testing/RecordingPorts.h"
#include "shell/widgets/DesktopHost.h"
#include "shell/widgets/MainWindow.h"
#include "shell/widgets/QtUi.h"
#include "view/PrintIndex.h"
#include "view/ViewIndex.h"
#include "view/widgets/IndexViewerWindow.h"

namespace quorvel::bench {
namespace {

const char NoMatch[] = "zzqx";  // tests every item, shows no viewer, reads nothing again

// Both waits return at once, so the pauses a command asks for on this clock do not count in its
// time.
class NoWait final : public Clock {
public:
    void waitTicks(int) override {}
    void waitMs(int) override {}
};

// There is no benchmark state here to report to, so a failed read ends the whole process, and
// callers can rely on a loaded store.
void loadStore(IndexStore& store) {
    initialiseFullStore(store);
    if (!readIndexFile(benchData().path, store)) std::abort();
}

// The program's main window offscreen, its Qt Ui, and a store of the 16000 items; the
// questions a query asks are answered by the recording velkit.
struct ShownApp {
    // The order of the members matters: each is built from those above it, and they are destroyed
    // in reverse. The clock and the player must outlive the Ui, and the title needs the session
    // inside app.
    NoWait clock;
    // The player asks this function for its output and gets null, so no audio device is opened.
    SoundPlayer silence{[] { return nullptr; }};
    QtUi ui{clock, silence};
    DesktopHost host;
    testing::RecordingPorts rec;
    MainWindow window{ui, host, QStringLiteral("Mon, Dec 21/26"), 480};
    App app{Ports{ui, rec.velkit, rec.printer, host, clock, rec.itemWindows, rec.viewer}};
    CommandTitle title;  // as the dispatcher sets it

    explicit ShownApp(const QString& commandTitle) : title(app.session, commandTitle) {
        // Closes the circle between the two: the window was built with the Ui, and only now can
        // the Ui be told of its window.
        ui.setMainWindow(&window);
        window.show();
        loadStore(app.store);
    }
    // This body runs before any member is destroyed, so the Ui and its window still exist when the
    // cursor is set back.
    ~ShownApp() { ui.setCursor(CursorShape::Arrow); }
};

void Find_StatusLine(benchmark::State& state) {
    ShownApp shown(QStringLiteral("Find"));
    for (auto _ : state) {
        // Set again in each pass, so that every query finds exactly one answer waiting, and the
        // transcript is emptied so that passes start alike.
        shown.rec.velkit.inputAnswers = {QString::fromLatin1(NoMatch)};
        shown.rec.clearTranscript();
        findCommand(shown.app, FieldKind::Category);
    }
}
BENCHMARK(Find_StatusLine)->Unit(benchmark::kMillisecond);

void Modify_StatusLine(benchmark::State& state) {
    ShownApp shown(QStringLiteral("Modify"));
    for (auto _ : state) {
        shown.rec.velkit.inputAnswers = {QString::fromLatin1(NoMatch)};
        shown.rec.clearTranscript();
        modifyItems(shown.app, FieldKind::Category);
    }
    // A match would have led into editing and spoilt the timing of the bare walk. The test stands
    // after the loop and costs the measurement nothing.
    if (shown.app.session.modified) std::abort();  // no item was offered
}
BENCHMARK(Modify_StatusLine)->Unit(benchmark::kMillisecond);

void Baseline_CoreFind(benchmark::State& state) {
    IndexStore store;
    loadStore(store);
    for (auto _ : state) {
        // Built inside the loop, so preparing the query is part of the time. Items are numbered
        // from 1, hence the loop up to and including itemCount().
        const FieldMatcher matcher(fieldWindow(FieldKind::Category), NoMatch);
        int matches = 0;
        for (int n = 1; n <= store.itemCount(); ++n) matches += matcher.matches(store.lineView(n));
        benchmark::DoNotOptimize(matches);
    }
}
BENCHMARK(Baseline_CoreFind)->Unit(benchmark::kMillisecond);

// The Qt Ui with the order popup answered "Ascending" without showing it.
class AscendingUi final : public Ui {
public:
    // Keeps a reference only: the QtUi must outlive this object, as it does in Sort_Command, where
    // shown is declared first.
    explicit AscendingUi(QtUi& ui) : ui_(ui) {}
    Answer messageBox(BoxKind kind, const QString& caption, const QString& text) override {
        return ui_.messageBox(kind, caption, text);
    }
    void writeStatus(const QString& text, Rgb colour) override { ui_.writeStatus(text, colour); }
    void clearStatus() override { ui_.clearStatus(); }
    void showStatus(const QString& text, Rgb colour, int ticks) override {
        ui_.showStatus(text, colour, ticks);
    }
    void setCursor(CursorShape shape) override { ui_.setCursor(shape); }
    // The one call not passed on to the real Ui. It returns at once, so no popup waits for a user
    // who is not there.
    int choicePopup(const QString&, QPoint) override { return 2; }
    void playSound(SoundId sound) override { ui_.playSound(sound); }
    void beep() override { ui_.beep(); }
    void flashCaption() override { ui_.flashCaption(); }
    void redrawMainWindow() override { ui_.redrawMainWindow(); }
    void aboutBox(const QString& appText, const QString& otherText) override {
        ui_.aboutBox(appText, otherText);
    }
    QPoint clientTopLeft() const override { return ui_.clientTopLeft(); }
    void closeMainWindow() override { ui_.closeMainWindow(); }
    void announce(const QString& text) override { ui_.announce(text); }

private:
    QtUi& ui_;
};

// The unsorted items back into the store, with the clock stopped.
void reloadUnsorted(benchmark::State& state, IndexStore& store) {
    // A sorted store would make the next pass easier, so each pass starts from the file's order
    // again. The bytes come from memory, and reading them stays out of the time.
    state.PauseTiming();
    QBuffer file;
    // Must come before open(), since a QBuffer ignores setData() while it is open.
    file.setData(benchData().bytes);
    file.open(QIODevice::ReadOnly);
    readIndex(file, store);
    state.ResumeTiming();
}

void Sort_Command(benchmark::State& state) {
    ShownApp shown(QStringLiteral("Sort"));
    AscendingUi ui(shown.ui);
    // A second App is needed because the one in shown holds the plain QtUi, whose popup would be
    // shown. This one shares its other ports but has its own store and session, so both are
    // prepared again here.
    App app(Ports{ui, shown.rec.velkit, shown.rec.printer, shown.host, shown.clock,
                  shown.rec.itemWindows, shown.rec.viewer});
    initialiseFullStore(app.store);
    const CommandTitle title(app.session, QStringLiteral("Sort"));
    for (auto _ : state) {
        reloadUnsorted(state, app.store);
        sortCommand(app, FieldKind::Recipe);
        // Makes the compiler treat the sorted memory as read, so that none of the writes can be
        // dropped.
        benchmark::ClobberMemory();
    }
    // The count after the last pass. It should equal the baseline's label, or the two did not do
    // the same work.
    state.SetLabel(std::to_string(app.store.itemCount()) + " items kept");
}
BENCHMARK(Sort_Command)->Unit(benchmark::kMicrosecond);

void Baseline_CoreSort(benchmark::State& state) {
    IndexStore store;
    initialiseFullStore(store);
    for (auto _ : state) {
        reloadUnsorted(state, store);
        // Compacting goes first, so the sort handles only the items that stay.
        store.compact();
        sortItems(store, FieldKind::Recipe, SortOrder::Ascending);
        benchmark::ClobberMemory();
    }
    state.SetLabel(std::to_string(store.itemCount()) + " items kept");
}
BENCHMARK(Baseline_CoreSort)->Unit(benchmark::kMicrosecond);

// Both page benchmarks take their lines from here, before their timed loops, so that they show the
// same page.
std::vector<QByteArray> viewerLines() {
    IndexStore store;
    loadStore(store);
    return displayLines(store, IndexList::Items);
}

void Viewer_PaintPage(benchmark::State& state) {
    IndexViewerWindow viewer;
    viewer.open(QStringLiteral("BENCH.OQX"), viewerLines());
    viewer.showPage(8000, 1);
    ViewerCanvas* canvas = viewer.canvas();
    // Made after the page is shown, to the canvas's size, and reused, so allocating the image is
    // not timed.
    QImage target(canvas->size(), QImage::Format_RGB32);
    // render() draws straight into the image, without a paint event having to pass through the
    // event loop.
    for (auto _ : state) canvas->render(&target);
    viewer.close();
}
BENCHMARK(Viewer_PaintPage)->Unit(benchmark::kMicrosecond);

void Baseline_DrawTextPage(benchmark::State& state) {
    IndexViewerWindow viewer;  // for the same page, size and font only
    viewer.open(QStringLiteral("BENCH.OQX"), viewerLines());
    viewer.showPage(8000, 1);
    const QStringList texts = viewer.canvas()->pageTexts();
    const QSize size = viewer.canvas()->size();
    const QFont font = viewerFont();
    const int lineHeight = viewer.canvas()->lineHeight();
    // Texts, size, font and line height have been fetched by now, so the loop below needs nothing
    // of the viewer.
    viewer.close();
    QImage target(size, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&target);
        painter.fillRect(target.rect(), Qt::black);
        painter.setFont(font);
        painter.setPen(QColor(255, 255, 0));
        // drawText() takes the baseline and not the top of the text, so the ascent is added to
        // each row's top. With a line height of 16 and an ascent of 12, row 2 is drawn at y = 44.
        const int ascent = painter.fontMetrics().ascent();
        for (int k = 0; k < texts.size(); ++k)
            painter.drawText(2, k * lineHeight + ascent, texts[k]);
    }
}
BENCHMARK(Baseline_DrawTextPage)->Unit(benchmark::kMicrosecond);

// Empties the buffer and returns a fresh PDF device writing into it, so the buffer holds one
// document at a time. The device keeps a pointer to the buffer, which must outlive it.
std::unique_ptr<QPagedPaintDevice> pdfInto(QBuffer& buffer) {
    // Closed first because setData() has no effect on an open buffer; on the first call there is
    // nothing to close.
    buffer.close();
    buffer.setData(QByteArray());
    buffer.open(QIODevice::WriteOnly);
    auto writer = std::make_unique<QPdfWriter>(&buffer);
    // Set before the device's width and height are read, as they are counted in dots at this
    // resolution: one centimetre is about 236 dots.
    writer->setResolution(600);
    return writer;
}

void Print_IndexToPdf(benchmark::State& state) {
    QBuffer buffer;
    // The device function captures the buffer by reference, so the buffer is declared before the
    // printer and outlives it.
    QtPrinter printer([&buffer](const QString&) { return pdfInto(buffer); }, [] { return true; });
    testing::RecordingPorts rec;
    NoWait clock;
    App app(Ports{rec.ui, rec.velkit, printer, rec.host, clock, rec.itemWindows, rec.viewer});
    loadStore(app.store);
    app.session.file.chosen(QString(), QStringLiteral("BENCH.OQX"));
    const CommandTitle title(app.session, QStringLiteral("Print"));
    for (auto _ : state) {
        rec.clearTranscript();
        printIndex(app);
    }
    state.SetLabel(std::to_string(buffer.data().size()) + " bytes of PDF");
}
// The count is fixed at three passes, as in the baseline, instead of being chosen by the library.
BENCHMARK(Print_IndexToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

void Baseline_PdfWriterRows(benchmark::State& state) {
    IndexStore store;
    loadStore(store);
    QBuffer buffer;
    for (auto _ : state) {
        // Declared before the painter, so that the painter is destroyed first; it must not outlive
        // the device it paints on.
        std::unique_ptr<QPagedPaintDevice> device = pdfInto(buffer);
        QPainter painter(device.get());
        const PrintGrid grid = printGridFor(device->width(), device->height());
        QFont font(QStringLiteral("Liberation Mono"));
        // In device dots, not points, so the letters follow the grid's cell height at any
        // resolution.
        font.setPixelSize(grid.cellHeight);
        painter.setFont(font);
        for (int i = 0; i < store.itemCount(); ++i) {
            // The writer starts with a page of its own, so item 0 asks for none. When i reaches
            // ItemsPerPage a new page begins and the row falls back to 3, leaving rows 0 to 2 free
            // on each page.
            if (i > 0 && i % ItemsPerPage == 0) device->newPage();
            const int row = 3 + i % ItemsPerPage;
            const QRect cells(grid.left, grid.top + row * grid.cellHeight, 81 * grid.cellWidth,
                              grid.cellHeight);
            painter.drawText(cells, Qt::AlignLeft | Qt::AlignVCenter,
                             fromWindows1252(numberedLine(i + 1, store.lineView(i + 1))));
        }
        // Finishes the document while the device still exists, within the timed pass.
        painter.end();
    }
    state.SetLabel(std::to_string(buffer.data().size()) + " bytes of PDF");
}
BENCHMARK(Baseline_PdfWriterRows)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace quorvel::bench

int main(int argc, char** argv) {
    // Must be set before the QApplication is constructed, because the constructor chooses the
    // platform plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Initialize() has taken out the flags it knows, so whatever is left is reported as an error
    // and nothing runs.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // Generates the index and its file now, so that the first benchmark does not carry that cost.
    quorvel::bench::benchData();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
