// The channel grid's redraw and one stored cell, each against filling a
// 17 x 11 QTableWidget with plain setText calls, measured in the same run.
// Prints the ratios (lower is better).
//   bench_grid [ITERATIONS]     (QT_QPA_PLATFORM=offscreen by default)
#include <QApplication>
#include <QElapsedTimer>
#include <QTableWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/AppContext.h"
#include "editors/frmCommChInfo.h"
#include "display/ChannelList.h"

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
        (void)SetChannelField(doc, English, ChannelNo(no), ColRxFreq, rx);
        (void)SetChannelField(doc, English, ChannelNo(no), ColTxFreq, tx);
        (void)SetChannelField(doc, English, ChannelNo(no), ColDecTone, tones[variant]);
        (void)SetChannelField(doc, English, ChannelNo(no), ColEncTone, tones[1 - variant]);
        (void)SetChannelField(doc, English, ChannelNo(no), ColTxPower, variant ? "Low" : "High");
        (void)SetChannelField(doc, English, ChannelNo(no), ColScanAdd, variant ? "No" : "Yes");
        (void)SetChannelField(doc, English, ChannelNo(no), ColBandwidth, variant ? "Narrow" : "Wide");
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

    // Blocks alternate between the grid and the reference, and the median of
    // the per-block ratios is reported, which keeps other load on the machine
    // (a shared build host) out of the figures.
    const int blocks = 21;
    const int perBlock = std::max(1, iterations / blocks);
    std::vector<double> redrawRatios, storeRatios;
    double redrawNs = 0, plainNs = 0, storeNs = 0;
    QElapsedTimer timer;
    for (int b = 0; b < blocks; ++b) {
        // Full redraw of 16 channels.
        timer.start();
        for (int i = 0; i < perBlock; ++i) {
            doc.WorkRecord = records[i % 2];
            grid.ShowAllChannels();
        }
        QApplication::processEvents();
        const double redraw = static_cast<double>(timer.nsecsElapsed());
        const double plain = PlainFill(table, texts, perBlock);
        redrawRatios.push_back(redraw / plain);

        // One stored cell: the store path and the redraw of its row.
        doc.WorkRecord = records[0];
        grid.ShowAllChannels();
        QApplication::processEvents();
        timer.start();
        for (int i = 0; i < perBlock; ++i)
            grid.StoreChannelField(1 + i % 16, 5,
                                   (i / 16) % 2 ? QStringLiteral("High") : QStringLiteral("Low"));
        QApplication::processEvents();
        const double store = static_cast<double>(timer.nsecsElapsed());
        const double plain2 = PlainFill(table, texts, perBlock);
        storeRatios.push_back(store / plain2);
        redrawNs += redraw;
        plainNs += plain + plain2;
        storeNs += store;
    }
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    const double n = static_cast<double>(blocks) * perBlock;
    std::printf("iterations %d\n", blocks * perBlock);
    std::printf("redraw (ShowAllChannels, 16 channels) / plain setText fill of 17 x 11: %.2f\n",
                median(redrawRatios));
    std::printf("one stored cell / plain setText fill of 17 x 11: %.2f\n", median(storeRatios));
    std::printf("(mean times: redraw %.1f us, stored cell %.1f us, plain fill %.1f us)\n",
                redrawNs / n / 1000, storeNs / n / 1000, plainNs / n / 2000);
    delete table;
    return 0;
}
