/*
 * Lays out every power report the same way. It sets landscape paper, the font and the data set,
 * then builds the shared frame with one fixed set of places. Next it adds a column header band and
 * a detail band. Finally it walks the columns left to right, giving each one a caption, a data
 * text and, from the second column on, a rule at its left edge in both bands.
 */
#include "reports/powerreport.h"

#include "platform/adoquery.h"
#include "platform/qrcontrols.h"
#include "platform/quickrep.h"
#include "platform/reporttext.h"

namespace {

// Shared by every power report, so all of them place their frame items alike.
constexpr FramePlaces places{0.18, 0.52, 0.78, 0.3, 0.55, 0.78};

// A vertical rule through the whole band at x.
void AddColumnRule(TQRBand* band, const QString& name, double x) {
  auto* rule = new TQRShape(band, name);
  rule->SetShape(qrsVertLine);
  // Centred on x with width 1, so the rule straddles the boundary between two columns.
  rule->SetBounds(x - 0.5, 0, 1, band->Height());
}

}  // namespace

void BuildPowerReport(TQuickRep& report, TADOQuery& query, const PowerReportLayout& layout) {
  report.SetPage(layout.paper, QPageLayout::Landscape);
  report.SetFont(layout.font);
  report.SetDataSet(&query);
  BuildReportFrame(report, layout.frame, layout.pageHeader, layout.pageFooter, places);

  TQRBand* captions = AddBand(report, rbColumnHeader, QStringLiteral("ColumnHeaderBand1"),
                              layout.columnHeader, {true, true, true, true});
  TQRBand* detail = AddBand(report, rbDetail, QStringLiteral("DetailBand1"), layout.detail,
                            {false, false, true, true});
  auto* rowRule = new TQRShape(detail, QStringLiteral("QRShape2"));
  rowRule->SetShape(qrsHorLine);
  // A horizontal rule of height 1, centred on the detail band's bottom edge, which prints under
  // every record.
  rowRule->SetBounds(0, layout.detail - 0.5, BandWidth(report), 1);

  const double unit = ShareWidth(report, layout.columns);
  // Centres one line of text vertically in the detail band.
  const double textTop = (layout.detail - ReportTextMetrics(layout.font).LineHeight()) / 2;
  double left = 0;
  // Starts at 2 because QRShape2 is the row rule. Each boundary adds two rules, so 22 columns give
  // QRShape3 through QRShape44.
  int rules = 2;
  for (int i = 0; i < static_cast<int>(layout.columns.size()); ++i) {
    const PowerColumn& column = layout.columns[i];
    const double width = column.share * unit;
    // The first column gets no left rule; the band frames close the outer edges.
    if (i > 0) {
      AddColumnRule(captions, QStringLiteral("QRShape%1").arg(++rules), left);
      AddColumnRule(detail, QStringLiteral("QRShape%1").arg(++rules), left);
    }
    auto* caption = new TQRLabel(captions, QStringLiteral("QRLabel%1").arg(101 + i));
    // Inset by 0.5 on each side, so the text keeps clear of the half-width rules at both edges.
    caption->SetBounds(left + 0.5, 0, width - 1, layout.columnHeader);
    caption->SetWordWrap(true);
    caption->SetCaption(ReportText(layout.frame, column.caption));
    auto* text = new TQRDBText(detail, QStringLiteral("QRDBText%1").arg(1 + i));
    text->SetBounds(left + 0.5, textTop, width - 1, layout.detail - textTop);
    text->SetDataField(column.field.Name(layout.table));
    left += width;
  }
}
