// The channel grid's redraw and one stored cell, each against filling a
// 17 x 11 QTableWidget with plain setText calls, measured in the same run.
// Prints the ratios (lower is better).
//   bench_grid [ITERATIONS]     (QT_QPA_PLATFORM=offscreen by default)
#include <QApplication>
#include <QElapsedTimer>
#include <QTableWidget>
#include <cstdio>
#include <cstdlib>

#include "app/AppContext.h"
#include "editors/frmCommChInfo.h"
#include "model/ChannelList.h"

namespace {

using namespace vrt;

class SilentDialogs final : public Dialogs {
public:
    DlgAnswer Message(QWidget*, const QString&, DlgIcon, DlgButtons, const QString&) override {
        return DlgAnswer::Ok;
    }
    QString OpenFileName(QWidget*, const QString&, const QString&) override { return {}; }
    QString SaveFileName(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
};

// 16 channels whose every shown text differs between the two variants.
ConfigRecord SixteenChannels(int variant) {
    Document doc;
    const char* tones[] = {"67.0", "D023N"};
    for (int no = 1; no <= 16; ++no) {
        const std::string rx = std::to_string(410 + no + variant) + ".125";
        const std::string tx = std::to_string(420 + no + variant) + ".5";
        (void)SetChannelField(doc, English, no, 1, rx);
        (void)SetChannelField(doc, English, no, 2, tx);
        (void)SetChannelField(doc, English, no, 3, tones[variant]);
        (void)SetChannelField(doc, English, no, 4, tones[1 - variant]);
        (void)SetChannelField(doc, English, no, 5, variant ? "Low" : "High");
        (void)SetChannelField(doc, English, no, 6, variant ? "No" : "Yes");
        (void)SetChannelField(doc, English, no, 9, variant ? "Narrow" : "Wide");
    }
    return doc.WorkRecord;
}

// The reference: the same table shape, every cell set from ready texts.
QTableWidget* PlainTable() {
    auto* table = new QTableWidget(frmCommChInfo::GridRows, frmCommChInfo::GridCols);
    for (int r = 0; r < table->rowCount(); ++r)
        for (int c = 0; c < table->columnCount(); ++c) table->setItem(r, c, new QTableWidgetItem);
    table->show();
    return table;
}

double PlainFill(QTableWidget* table, const QStringList (&texts)[2], int iterations) {
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < iterations; ++i) {
        const QStringList& t = texts[i % 2];
        int k = 0;
        for (int r = 0; r < table->rowCount(); ++r)
            for (int c = 0; c < table->columnCount(); ++c) table->item(r, c)->setText(t[k++]);
    }
    QApplication::processEvents();
    return static_cast<double>(timer.nsecsElapsed());
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int iterations = argc > 1 ? std::atoi(argv[1]) : 2000;

    Document doc;
    Texts txt;
    SilentDialogs dlg;
    AppContext ctx{doc, txt, dlg};
    const ConfigRecord records[2] = {SixteenChannels(0), SixteenChannels(1)};
    doc.WorkRecord = records[0];
    frmCommChInfo grid(ctx);
    grid.show();
    QApplication::processEvents();

    // The reference texts are what the grid shows for each record.
    QStringList texts[2];
    for (int v = 0; v < 2; ++v) {
        doc.WorkRecord = records[v];
        grid.ShowAllChannels();
        for (int r = 0; r < frmCommChInfo::GridRows; ++r)
            for (int c = 0; c < frmCommChInfo::GridCols; ++c) texts[v] << grid.Grid()->item(r, c)->text();
    }
    QTableWidget* table = PlainTable();
    QApplication::processEvents();

    // Full redraw of 16 channels.
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < iterations; ++i) {
        doc.WorkRecord = records[i % 2];
        grid.ShowAllChannels();
    }
    QApplication::processEvents();
    const double redraw = static_cast<double>(timer.nsecsElapsed());
    const double plainForRedraw = PlainFill(table, texts, iterations);

    // One stored cell: the store path and the redraw of its row.
    doc.WorkRecord = records[0];
    grid.ShowAllChannels();
    timer.restart();
    for (int i = 0; i < iterations; ++i)
        grid.StoreChannelField(1 + i % 16, 5, (i / 16) % 2 ? QStringLiteral("High") : QStringLiteral("Low"));
    QApplication::processEvents();
    const double store = static_cast<double>(timer.nsecsElapsed());
    const double plainForStore = PlainFill(table, texts, iterations);

    std::printf("iterations %d\n", iterations);
    std::printf("redraw (ShowAllChannels, 16 channels) / plain setText fill: %.2f  (%.1f us vs %.1f us)\n",
                redraw / plainForRedraw, redraw / iterations / 1000, plainForRedraw / iterations / 1000);
    std::printf("one stored cell / plain setText fill: %.2f  (%.1f us vs %.1f us)\n", store / plainForStore,
                store / iterations / 1000, plainForStore / iterations / 1000);
    delete table;
    return 0;
}
