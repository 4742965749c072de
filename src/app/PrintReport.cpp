#include "app/PrintReport.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QStringList>
#include <algorithm>

#include "texts/PrintTexts.h"

namespace vrt {

namespace {

constexpr int ChannelsPerPage = 8;
constexpr int LinesPerChannel = 6;
constexpr qreal BaseFontPoints = 10;
constexpr qreal TitleFontPoints = 25;

QString Qs(const std::string& s) {
    return QString::fromStdString(s);
}

// A Latin family first, then families with the Chinese glyphs: each
// character is drawn by the first family that has it. Latin text drawn by
// the CJK families loses its digits when the PDF is read back as text.
QFont ReportFont(qreal points, bool bold = false) {
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Arial"),
                      QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Noto Sans SC"),
                      QStringLiteral("Microsoft YaHei"), QStringLiteral("WenQuanYi Micro Hei"),
                      QStringLiteral("SimSun")});
    font.setPointSizeF(points);
    font.setBold(bold);
    // Narrow letters keep the long captions inside their columns.
    font.setStretch(QFont::SemiCondensed);
    // No ligatures, so "Off" reads back from the PDF as O, f, f.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

// Draws the pages of one job, keeping the page count across sections.
class ReportPainter {
public:
    ReportPainter(QPagedPaintDevice& device, QPainter& painter, const Document& doc, int language,
                  const QDateTime& now)
        : Device(device), Painter(painter), Doc(doc), Language(language), Now(now) {
        Width = device.width();
        Height = device.height();
        const QFontMetricsF metrics(ReportFont(BaseFontPoints), &device);
        // Line step: a little more than the text height, so eight channel
        // blocks fit a page whatever its size.
        LineStep = metrics.height() * 1.05;
        Ascent = metrics.ascent();
        const qreal channelLines = ChannelsPerPage * LinesPerChannel + (ChannelsPerPage - 1) * BlockGap;
        const qreal available = Height - HeaderBottom() - 2 * LineStep;
        if (channelLines * LineStep > available) {
            const qreal scale = available / (channelLines * LineStep);
            LineStep *= scale;
        }
    }

    void ChannelPages() {
        const auto blocks = ChannelBlocks(Doc, Language);
        for (std::size_t first = 0; first < blocks.size(); first += ChannelsPerPage) {
            qreal y = BeginPage();
            for (std::size_t i = first; i < std::min(blocks.size(), first + ChannelsPerPage); ++i) {
                if (i > first) y += BlockGap * LineStep;
                y = ChannelBlockAt(blocks[i], y);
            }
            EndPage();
        }
    }

    void SectionPage(const ReportSection& section) {
        qreal y = BeginPage();
        Painter.setFont(ReportFont(BaseFontPoints, true));
        Text(0.05, y, Qs(section.Caption));
        y += LineStep * 1.5;
        Painter.setFont(ReportFont(BaseFontPoints));
        for (const ReportLine& line : section.Lines) {
            if (line.Hidden) continue;
            switch (line.Kind) {
                case ReportLineKind::List:
                    Text(0.10, y, Qs(line.Label), 0.50);
                    Text(0.50, y, Qs(line.Value));
                    break;
                case ReportLineKind::Check:
                    Text(0.10, y, Qs(line.Label), 0.55);
                    Text(0.55, y, Qs(line.Value));
                    break;
                case ReportLineKind::Text:
                    Text(0.10, y, Qs(line.Value));
                    break;
            }
            y += LineStep;
        }
        EndPage();
    }

    bool Failed() const { return Broken; }

private:
    static constexpr qreal BlockGap = 0.4;    // lines between channel blocks
    static constexpr qreal ColumnGap = 0.01;  // of the width, between columns
    static constexpr qreal MinFontPoints = 6;

    qreal TitleTop() const { return Height * 0.02; }
    qreal TitleHeight() const { return QFontMetricsF(ReportFont(TitleFontPoints, true), &Device).height(); }
    // Below the title, the date line and the three label lines, and a gap.
    qreal HeaderBottom() const { return TitleTop() + TitleHeight() + 4 * LineStep + LineStep * 0.8; }

    // x as a fraction of the printable width; y the top of the line. A text
    // wider than its column (up to the fraction `endFraction`) is drawn
    // smaller, so it never runs into the next column.
    void Text(qreal xFraction, qreal y, const QString& text, qreal endFraction = 1.0) {
        const QFont font = Painter.font();
        const qreal room = Width * (endFraction - xFraction) - Width * ColumnGap;
        const qreal width = QFontMetricsF(font, &Device).horizontalAdvance(text);
        if (width > room && room > 0) {
            QFont smaller = font;
            smaller.setPointSizeF(std::max(font.pointSizeF() * room / width, MinFontPoints));
            Painter.setFont(smaller);
        }
        Painter.drawText(QPointF(Width * xFraction, y + Ascent), text);
        Painter.setFont(font);
    }

    qreal BeginPage() {
        if (PageNo > 0 && !Device.newPage()) Broken = true;
        ++PageNo;
        const ReportHeader header = ReportHeaderOf(Doc, Language);

        const QFont title = ReportFont(TitleFontPoints, true);
        Painter.setFont(title);
        const QFontMetricsF titleMetrics(title, &Device);
        const QString titleText = Qs(header.Title);
        Painter.drawText(QPointF((Width - titleMetrics.horizontalAdvance(titleText)) / 2,
                                 TitleTop() + titleMetrics.ascent()),
                         titleText);

        Painter.setFont(ReportFont(BaseFontPoints));
        qreal y = TitleTop() + TitleHeight();
        const QLocale locale = QLocale::system();
        Text(0.75, y,
             locale.toString(Now.date(), QLocale::ShortFormat) + QStringLiteral("    ") +
                 locale.toString(Now.time(), QLocale::ShortFormat));
        y += LineStep;
        for (const ReportLine& line : header.Lines) {
            Text(0.08, y, Qs(line.Label), 0.25);
            Text(0.25, y, Qs(line.Value));
            y += LineStep;
        }
        return HeaderBottom();
    }

    void EndPage() {
        const QString footer = QString::fromUtf8(texts::print::PageNumberBefore) + QString::number(PageNo) +
                               QString::fromUtf8(texts::print::PageNumberAfter);
        const QFontMetricsF metrics(Painter.font(), &Device);
        Painter.drawText(QPointF((Width - metrics.horizontalAdvance(footer)) / 2, Height - LineStep + Ascent),
                         footer);
    }

    qreal ChannelBlockAt(const ChannelBlock& block, qreal y) {
        Text(0.05, y, Qs(block.Heading));
        y += LineStep;
        for (const auto& [left, right] : block.Rows) {
            // The four items of a row stand on one printed line.
            Text(0.10, y, Qs(left.Label), 0.30);
            Text(0.30, y, Qs(left.Value), 0.55);
            Text(0.55, y, Qs(right.Label), 0.75);
            Text(0.75, y, Qs(right.Value));
            y += LineStep;
        }
        Text(0.10, y, Qs(block.ScanAdd.Label), 0.30);
        Text(0.30, y, Qs(block.ScanAdd.Value));
        return y + LineStep;
    }

    QPagedPaintDevice& Device;
    QPainter& Painter;
    const Document& Doc;
    int Language;
    QDateTime Now;
    qreal Width = 0;
    qreal Height = 0;
    qreal LineStep = 0;
    qreal Ascent = 0;
    int PageNo = 0;
    bool Broken = false;
};

}  // namespace

int ReportPageCount(const Document& doc, const PrintFlags& flags) {
    int pages = 0;
    if (flags[PrintSection::Channel]) {
        const int channels = std::clamp<int>(doc.WorkRecord.ChNum, 0, MaxChannels);
        pages += (channels + ChannelsPerPage - 1) / ChannelsPerPage;
    }
    for (PrintSection s :
         {PrintSection::Option, PrintSection::Key, PrintSection::Scan, PrintSection::Message})
        if (flags[s]) ++pages;
    return pages;
}

bool PrintReport(QPagedPaintDevice& device, const Document& doc, int language, const PrintFlags& flags,
                 const QDateTime& now) {
    if (ReportPageCount(doc, flags) == 0) return true;
    QPainter painter;
    if (!painter.begin(&device)) return false;
    ReportPainter report(device, painter, doc, language, now);
    if (flags[PrintSection::Channel]) report.ChannelPages();
    for (PrintSection s :
         {PrintSection::Option, PrintSection::Key, PrintSection::Scan, PrintSection::Message})
        if (flags[s]) report.SectionPage(SectionOf(s, doc, language));
    // Ending the painter sends the job.
    return painter.end() && !report.Failed();
}

bool PrintReportToPdf(const QString& path, const Document& doc, int language, const PrintFlags& flags,
                      const QDateTime& now) {
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    writer.setResolution(300);
    writer.setCreator(QStringLiteral("vrt5810"));
    writer.setTitle(QString::fromUtf8(texts::print::ReportTitle.In(language)));
    return PrintReport(writer, doc, language, flags, now);
}

}  // namespace vrt
