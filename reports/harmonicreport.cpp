/*
 * Lays out a harmonic report over its query: the page and frame, then a column header band and a
 * detail band whose height is split into 20 equal rows per record. Horizontal rules divide the
 * rows, and vertical rules divide the columns in both bands. Each column gets one caption label
 * and, on every row, either a fixed order caption or a data text bound to the field that
 * FieldOfRow picks. The cell names come from the column and row numbers, and the rule names come
 * from a shared running counter.
 */
#include "reports/harmonicreport.h"

#include "platform/adoquery.h"
#include "platform/qrcontrols.h"
#include "platform/quickrep.h"
#include "platform/reporttext.h"

namespace {

constexpr FramePlaces places{0.23, 0.52, 0.737, 0.3, 0.55, 0.78};
constexpr int rows = 20;
constexpr double textIndent = 1;

// Each rule is named QRShape<number>, so every caller passes a fresh number to keep the names
// distinct.
TQRShape* AddRule(TQRBand* band, int number, TQRShapeType shape, double left, double top,
                  double width, double height) {
  auto* rule = new TQRShape(band, QStringLiteral("QRShape%1").arg(number));
  rule->SetShape(shape);
  rule->SetBounds(left, top, width, height);
  return rule;
}

// The field that a column of data texts prints on row n.
QString FieldOfRow(const TableDescription& table, const HarmonicColumn& column, int n) {
  // OrderCaption columns never reach this switch, because the builder skips them before asking for
  // a field; for an OrderField column with stem xb, row 7 gives xb7.
  switch (column.cell) {
    case HarmonicCell::HarmonicField:
      return table.Name(Harmonic(n));
    case HarmonicCell::OrderField:
      return column.field.Name(table) + QString::number(n);
    default:
      return column.field.Name(table);
  }
}

}  // namespace

void BuildHarmonicReport(TQuickRep& report, TADOQuery& query, const HarmonicReportLayout& layout) {
  report.SetPage(QPageSize::A4, QPageLayout::Portrait);
  report.SetDataSet(&query);
  BuildReportFrame(report, layout.frame, layout.pageHeader, layout.pageFooter, places);
  if (layout.headerRule) report.Band(rbPageHeader)->Frame.DrawBottom = true;

  const double bandWidth = BandWidth(report);
  const double lineHeight = ReportTextMetrics(report.Font()).LineHeight();
  TQRBand* captions = AddBand(report, rbColumnHeader, QStringLiteral("ColumnHeaderBand1"),
                              layout.columnHeader, {true, true, true, true});
  TQRBand* detail = AddBand(report, rbDetail, QStringLiteral("DetailBand1"), layout.detail,
                            {true, true, true, true});

  // The counter starts at 1 and is pre-incremented, so the first rule is QRShape2.
  int rules = 1;
  // With a detail band of 400, rowHeight is 20 and the 19 inner rules lie at 19.5, 39.5 and so on;
  // the band's own frame draws the block's outer edges.
  const double rowHeight = layout.detail / rows;
  for (int row = 1; row < rows; ++row) {
    AddRule(detail, ++rules, qrsHorLine, 0, row * rowHeight - 0.5, bandWidth, 1);
  }
  const double unit = ShareWidth(report, layout.columns);
  // Centres one line of text in a row: a row height of 20 and a line height of 14 give a top of 3.
  const double rowTextTop = (rowHeight - lineHeight) / 2;
  double left = 0;
  for (int c = 1; c <= static_cast<int>(layout.columns.size()); ++c) {
    const HarmonicColumn& column = layout.columns[c - 1];
    // A column boundary gets a rule only from the second column on, shifted by half the rule's
    // width so it is centred on the boundary.
    if (c > 1) {
      AddRule(captions, ++rules, qrsVertLine, left - 0.5, 0, 1, layout.columnHeader);
      AddRule(detail, ++rules, qrsVertLine, left - 0.5, 0, 1, layout.detail);
    }
    auto* caption = new TQRLabel(captions, QStringLiteral("QRLabel%1").arg(100 + c));
    caption->SetBounds(left + textIndent, (layout.columnHeader - lineHeight) / 2, 0, 0);
    caption->SetCaption(ReportText(layout.frame, column.caption));
    for (int n = 1; n <= rows; ++n) {
      const double top = (n - 1) * rowHeight + rowTextTop;
      if (column.cell == HarmonicCell::OrderCaption) {
        // Column 2, row 3 gives QRLabel303, and a data text there is QRDBText203.
        auto* order = new TQRLabel(detail, QStringLiteral("QRLabel%1").arg(c * 100 + 100 + n));
        order->SetBounds(left + textIndent, top, 0, 0);
        order->SetCaption(QStringLiteral("H%1").arg(n, 2, 10, QLatin1Char('0')));
        continue;
      }
      auto* text = new TQRDBText(detail, QStringLiteral("QRDBText%1").arg(c * 100 + n));
      text->SetBounds(left + textIndent, top, 0, 0);
      text->SetDataField(FieldOfRow(layout.table, column, n));
    }
    // The next column starts after this column's share in units, so a share of 2 takes twice the
    // width of a share of 1.
    left += column.share * unit;
  }
}
