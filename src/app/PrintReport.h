#pragma once
// The printed report of a configuration: the sections chosen in the print
// list, each starting on a new page, every page with the header (title,
// date and time, model, band, file) and the footer "- n -" counting the
// pages of the whole job. Draws on any paged device: the printer the user
// chose, or a PDF file (the command line and the tests).
#include <QDateTime>
#include <array>

#include "codec/Document.h"
#include "display/ReportData.h"

class QPagedPaintDevice;

namespace vrt {

// One flag per section, in print order: Channel Information, Option, Key
// Setting, Scan Information, Embedded Message.
struct PrintFlags {
    std::array<bool, PrintSectionCount> Sections{};
    bool Any() const {
        for (bool b : Sections)
            if (b) return true;
        return false;
    }
    bool operator[](PrintSection s) const { return Sections[static_cast<std::size_t>(s)]; }
};

// How many pages the report has (0 when only an empty channel list is chosen).
int ReportPageCount(const Document& doc, const PrintFlags& flags);

// Draws the report onto device; `now` is the time printed in the header.
// False when the device cannot be painted on (a printer error): the job is
// abandoned. A report without pages starts no job.
bool PrintReport(QPagedPaintDevice& device, const Document& doc, int language, const PrintFlags& flags,
                 const QDateTime& now = QDateTime::currentDateTime());

// Writes the report as a PDF file (A4). False when the file cannot be written.
bool PrintReportToPdf(const QString& path, const Document& doc, int language, const PrintFlags& flags,
                      const QDateTime& now = QDateTime::currentDateTime());

}  // namespace vrt
