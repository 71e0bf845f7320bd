/*
 * Lays out the page header and footer that surround every report's records. All positions are in
 * millimetres, derived from the band width and from text measured in the report's font. Label
 * places come from FramePlaces shares, and each label ends a fixed gap short of the next one.
 * Because the width is read from the paper size and margins, and the metrics from the report font,
 * these must be set before BuildReportFrame runs. The smaller helpers translate texts, find labels
 * by name and add bands.
 */
#include "reports/reportframe.h"

#include <QCoreApplication>
#include <algorithm>
#include <stdexcept>

#include "link/edition.h"
#include "platform/qrcontrols.h"
#include "platform/quickrep.h"
#include "platform/reporttext.h"

namespace {

// The room of the page number: four digits.
constexpr const char* widestPageNumber = "0000";

// The label gets zero width and height; callers needing a fixed box set the bounds again.
TQRLabel* AddLabel(TQRBand* band, const QString& name, const QString& caption, double left,
                   double top) {
  auto* label = new TQRLabel(band, name);
  label->SetBounds(left, top, 0, 0);
  label->SetCaption(caption);
  return label;
}

// The room left between a written label's place and the next label.
constexpr double placeGap = 1;

// A label whose caption the print dialog writes, fitted to its place: from left to right, and
// from top to the band's bottom.
TQRLabel* AddWrittenLabel(TQRBand* band, const char* name, double left, double right, double top) {
  // The caption starts out as the label's own name. The bounds are then reset so the label spans
  // from left to right and from top down to the band's bottom.
  TQRLabel* label = AddLabel(band, QLatin1String(name), QLatin1String(name), left, top);
  label->SetBounds(left, top, right - left, band->Height() - top);
  label->SetFitToBounds(true);
  return label;
}

}  // namespace

void BuildReportFrame(TQuickRep& report, const ReportFrame& frame, double headerHeight,
                      double footerHeight, const FramePlaces& places) {
  const double width = BandWidth(report);
  const ReportTextMetrics metrics(report.Font());
  const QFont titleFont = ReportFont(QStringLiteral("宋体"), 18, true);
  const double titleHeight = ReportTextMetrics(titleFont).LineHeight();

  TQRBand* header = AddBand(report, rbPageHeader, QStringLiteral("PageHeaderBand1"), headerHeight);
  // The baseline row sits one report line plus 1 mm above the header's bottom; with a 16.7 mm
  // header and a 4 mm line height, it starts at 11.7 mm.
  const double line = headerHeight - metrics.LineHeight() - 1;
  auto* title = new TQRLabel(header, QStringLiteral("QRLabel1"));
  // Centres the title in the space above that row and clamps it to 0 when the title is taller;
  // with the row at 11.7 mm and an 8 mm title, its top is 1.85 mm.
  title->SetBounds(0, std::max(0.0, (line - titleHeight) / 2), width, titleHeight);
  title->SetAlignment(taCenter);
  title->SetFont(titleFont);
  title->SetCaption(ReportText(frame, frame.title));
  const TQRLabel* modeLabel = AddLabel(header, QLatin1String(frame.modeLabel),
                                       ReportText(frame, frame.modeLabelText), 0, line);
  // The mode caption starts 1 mm after the width of the mode label's translated caption.
  AddLabel(header, QStringLiteral("QRLabel3"), ReportText(frame, frame.modeCaption),
           metrics.Width(modeLabel->Caption()) + 1, line);
  AddWrittenLabel(header, frame.object, places.object * width,
                  places.serialNumber * width - placeGap, line);
  AddWrittenLabel(header, frame.serialNumber, places.serialNumber * width,
                  places.pageLine * width - placeGap, line);

  double left = places.pageLine * width;
  // In the Chinese edition, "第" comes before the page number, which shifts it right by the word's
  // width plus 0.5 mm.
  if (CurrentEdition() == Edition::Chinese) {
    const QString word = QStringLiteral("第");
    AddLabel(header, QLatin1String(frame.pageNumberWord), word, left, line);
    left += metrics.Width(word) + 0.5;
  }
  auto* pageNumber = new TQRExpr(header, QStringLiteral("QRExpr1"));
  pageNumber->SetBounds(left, line, 0, 0);
  pageNumber->SetExpression(QStringLiteral("PAGENUMBER"));
  // Reserves room for four digits plus 1 mm, whatever the current page number is, so the page word
  // stays in place from page to page.
  left += metrics.Width(QLatin1String(widestPageNumber)) + 1;
  const TQRLabel* pageWord = AddLabel(header, QLatin1String(frame.pageWord),
                                      ReportText(frame, frame.pageWordText), left, line);
  AddWrittenLabel(header, frame.pageTotal, left + metrics.Width(pageWord->Caption()) + 2, width,
                  line);

  TQRBand* footer = AddBand(report, rbPageFooter, QStringLiteral("PageFooterBand1"), footerHeight);
  auto* rule = new TQRShape(footer, QStringLiteral("QRShape1"));
  rule->SetShape(qrsHorLine);
  rule->SetBounds(0, 0, width, 1);
  // Centres the footer labels vertically in the space below the 1 mm rule; with a 10.6 mm footer
  // and a 4 mm line height, they start at 1 + 5.6 / 2 = 3.8 mm.
  const double labels = 1 + (footerHeight - 1 - metrics.LineHeight()) / 2;
  AddWrittenLabel(footer, frame.operatorLabel, 0, places.censor * width - placeGap, labels);
  AddLabel(footer, QLatin1String(frame.censor), ReportText(frame, frame.censorText),
           places.censor * width, labels);
  AddLabel(footer, QLatin1String(frame.approval), ReportText(frame, frame.approvalText),
           places.approval * width, labels);
  AddWrittenLabel(footer, frame.date, places.date * width, width, labels);
}

QString ReportText(const ReportFrame& frame, const char* source) {
  return QCoreApplication::translate(frame.context, source);
}

// findChild searches all descendants by default, so labels parented to bands are found through the
// report.
TQRLabel* ReportLabel(const TQuickRep& report, const QString& name) {
  auto* label = report.findChild<TQRLabel*>(name);
  if (label == nullptr) {
    throw std::logic_error(report.objectName().toStdString() + " has no label " +
                           name.toStdString());
  }
  return label;
}

TQRBand* AddBand(TQuickRep& report, TQRBandType type, const QString& name, double height,
                 TQRFrame frame) {
  auto* band = new TQRBand(&report, type, name);
  band->SetHeight(height);
  band->Frame = frame;
  return band;
}

// For example, paper 210 mm wide with 10 mm margins on each side gives a band width of 190 mm.
double BandWidth(const TQuickRep& report) {
  return report.PaperSizeMm().width() - report.Margins().left() - report.Margins().right();
}
