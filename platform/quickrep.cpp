/*
 * Builds report pages from bands, which are the report's Qt children, and from each band's
 * controls, which are the band's children. Prepare binds the controls to the data set and counts
 * records per page and pages. LayoutPage relies on those counts, so Prepare must run first: it
 * stacks the headers from the top margin, places one page's slice of detail records and pins the
 * footer above the bottom margin. Preview, Print and WritePdf each call Prepare first. Print and
 * WritePdf then go through PaintPages, which lays out and paints one page at a time.
 */
#include "platform/quickrep.h"

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/adodataset.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/qrcontrols.h"
#include "platform/qrpreview.h"
#include "platform/reporttext.h"

namespace {

// Detail bands that fill the space to within this much still fit.
constexpr double fitSlackMm = 1e-6;

}  // namespace

// The base constructor makes the band a child of the report before the loop runs, so the search
// finds the new band itself, and the check skips it. Making a second rbDetail band throws.
TQRBand::TQRBand(TQuickRep* report, TQRBandType type, const QString& name)
    : QObject(report), report_(report), type_(type) {
  setObjectName(name);
  for (const TQRBand* band : report->findChildren<TQRBand*>(Qt::FindDirectChildrenOnly)) {
    if (band != this && band->BandType() == type) {
      throw std::logic_error(name.toStdString() + ": the report has a band of this type already");
    }
  }
}

TQuickRep::TQuickRep(QObject* parent) : QObject(parent) {
  // The font goes through SetFont, so even the default is stored unhinted.
  SetFont(ReportFont(QStringLiteral("Arial"), 10));
}

void TQuickRep::SetFont(const QFont& font) { font_ = UnhintedFont(font); }

void TQuickRep::SetPage(QPageSize::PageSizeId paperSize, QPageLayout::Orientation orientation) {
  paperSize_ = paperSize;
  orientation_ = orientation;
}

QSizeF TQuickRep::PaperSizeMm() const {
  const QSizeF size = QPageSize(paperSize_).size(QPageSize::Millimeter);
  // A4 is 210 by 297 mm in portrait and 297 by 210 mm in landscape.
  return orientation_ == QPageLayout::Landscape ? size.transposed() : size;
}

TQRBand* TQuickRep::Band(TQRBandType type) const {
  // The first direct child of the type is returned; the band constructor rejects a second band of
  // a type.
  for (TQRBand* band : findChildren<TQRBand*>(Qt::FindDirectChildrenOnly)) {
    if (band->BandType() == type) return band;
  }
  return nullptr;
}

void TQuickRep::BindControls() {
  for (TQRBand* band : findChildren<TQRBand*>(Qt::FindDirectChildrenOnly)) {
    // Only direct children of bands are bound; dataSet_ may be nullptr.
    for (TQRPrintable* control : band->findChildren<TQRPrintable*>(Qt::FindDirectChildrenOnly)) {
      control->Bind(dataSet_);
    }
  }
}

int TQuickRep::Prepare() {
  BindControls();
  const TQRBand* detail = Band(rbDetail);
  // Without a data set or a detail band, the report has no records and prints one page.
  records_ = dataSet_ != nullptr && detail != nullptr ? dataSet_->RecordCount() : 0;
  recordsPerPage_ = 0;
  if (records_ > 0) {
    // A4 portrait with 10 mm margins leaves 277 mm. Headers of 20 and 8 mm and a footer of 15 mm
    // leave 234 mm.
    double space = PaperSizeMm().height() - margins_.top() - margins_.bottom();
    for (TQRBandType type : {rbPageHeader, rbColumnHeader, rbPageFooter}) {
      if (const TQRBand* band = Band(type)) space -= band->Height();
    }
    // A detail band with no height is rejected too, because the height is used as a divisor below.
    if (detail->Height() <= 0 || detail->Height() > space + fitSlackMm) {
      throw std::logic_error(detail->objectName().toStdString() +
                             ": the detail band does not fit on a page");
    }
    // With a 6 mm detail band, 234 / 6 gives 39 per page. The slack keeps a quotient computed as
    // 38.9999999 from flooring to 38.
    recordsPerPage_ = static_cast<int>(std::floor(space / detail->Height() + fitSlackMm));
  }
  // This is a ceiling division: 100 records at 39 per page take (100 + 38) / 39 = 3 pages, holding
  // 39, 39 and 22 records.
  pageCount_ = records_ == 0 ? 1 : (records_ + recordsPerPage_ - 1) / recordsPerPage_;
  return pageCount_;
}

TQRPage TQuickRep::LayoutPage(int number) {
  if (number < 1 || number > pageCount_) {
    throw std::out_of_range(objectName().toStdString() + ": no page " + std::to_string(number));
  }
  // The controls are bound again, so they use the data set as it is set now.
  BindControls();
  TQRPage page;
  page.number = number;
  double top = margins_.top();
  for (TQRBandType type : {rbPageHeader, rbColumnHeader}) {
    if (TQRBand* band = Band(type)) {
      PlaceBand(page, band, top, -1);
      top += band->Height();
    }
  }
  if (recordsPerPage_ > 0) {
    TQRBand* detail = Band(rbDetail);
    // On page 3 at 39 per page, first is 78 and last is min(100, 117) = 100, so records 78 to 99
    // print.
    const int first = (number - 1) * recordsPerPage_;
    const int last = std::min(records_, first + recordsPerPage_);
    for (int record = first; record < last; ++record) {
      // The record is current only while drawn exists, which covers placing its band.
      TDrawnRecord drawn(*dataSet_, record);
      PlaceBand(page, detail, top, record);
      top += detail->Height();
    }
  }
  if (TQRBand* footer = Band(rbPageFooter)) {
    // The footer ignores how far the bands above it reach: with a 15 mm footer on A4 portrait, its
    // top sits at 297 − 10 − 15 = 272 mm.
    PlaceBand(page, footer, PaperSizeMm().height() - margins_.bottom() - footer->Height(), -1);
  }
  return page;
}

void TQuickRep::PlaceBand(TQRPage& page, TQRBand* band, double top, int record) {
  // Every band is as wide as the paper between the margins: 210 − 10 − 10 = 190 mm on A4 portrait.
  const QRectF box(margins_.left(), top, PaperSizeMm().width() - margins_.left() - margins_.right(),
                   band->Height());
  page.bands.push_back({band->BandType(), box, record});
  if (band->Frame.DrawTop) page.lines.emplace_back(box.topLeft(), box.topRight());
  if (band->Frame.DrawBottom) page.lines.emplace_back(box.bottomLeft(), box.bottomRight());
  if (band->Frame.DrawLeft) page.lines.emplace_back(box.topLeft(), box.bottomLeft());
  if (band->Frame.DrawRight) page.lines.emplace_back(box.topRight(), box.bottomRight());
  TQRBandPrint print{page, box};
  // The controls print in child order into print, which refers to this page and box.
  for (TQRPrintable* control : band->findChildren<TQRPrintable*>(Qt::FindDirectChildrenOnly)) {
    control->Print(print);
  }
}

void TQuickRep::Preview() {
  // Prepare must run before the dialog is built, because its constructor reads the page count and
  // lays out page 1.
  Prepare();
  TQRPreview preview(*this, QApplication::activeWindow());
  CurrentDialogs().ShowModal(preview);
}

void TQuickRep::Print(QPrinter& printer) {
  Prepare();
  // A full-page printer puts the painter's origin at the paper's corner, where TQRPage's
  // coordinates start.
  printer.setFullPage(true);
  int first = 1;
  int last = pageCount_;
  if (printer.printRange() == QPrinter::PageRange) {
    first = std::max(first, printer.fromPage());
    // A range of 2 to 5 on a 3-page report prints pages 2 and 3.
    last = std::min(last, printer.toPage());
  }
  PaintPages(printer, first, last,
             printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName());
}

void TQuickRep::WritePdf(const QString& path) {
  Prepare();
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    throw FileOpenError("Cannot create " + path.toStdString() + ": " +
                        file.errorString().toStdString());
  }
  QPdfWriter writer(&file);
  PaintPages(writer, 1, pageCount_, path);
  // Closing flushes the file; a write failure shows up only after it, hence the check.
  file.close();
  if (file.error() != QFileDevice::NoError) {
    throw FileOpenError("Cannot write " + path.toStdString() + ": " +
                        file.errorString().toStdString());
  }
}

void TQuickRep::PaintPages(QPagedPaintDevice& device, int first, int last,
                           const QString& destination) {
  // Zero margins match the paper coordinates of the laid-out pages.
  device.setPageLayout(
      QPageLayout(QPageSize(paperSize_), orientation_, QMarginsF(), QPageLayout::Millimeter));
  QPainter painter;
  if (!painter.begin(&device)) {
    throw FileOpenError("Cannot print to " + destination.toStdString());
  }
  for (int number = first; number <= last; ++number) {
    // A new page comes before every page but the first, so no blank page leads or trails.
    if (number > first) device.newPage();
    // Each page is laid out just before it is painted.
    PaintReportPage(painter, LayoutPage(number));
  }
  if (!painter.end()) throw FileOpenError("Cannot print to " + destination.toStdString());
}
