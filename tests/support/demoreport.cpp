/*
 * Builds a landscape A4 report over a data set, with a titled page header showing the page number,
 * a framed column header and detail band holding one column per entry of DemoColumns split by
 * vertical rules, and a footer with a rule and labels. FillDemoRows fills the power table and
 * derives every other listed column from true_power, so each column has values. SetRangeHandlers
 * gives each listed column a display handler whose decimals come from the record's
 * volt_amp_real_index. Captions and DemoColumns are read together by column position, so both must
 * keep the same order and length.
 */
#include "support/demoreport.h"

#include "platform/adoconnection.h"
#include "platform/adodataset.h"
#include "platform/reporttext.h"
#include "support/powerrows.h"

namespace {

constexpr double bandWidth = 277;
// The 21 is the column count, so each column is 277 / 21 ≈ 13.19 wide; adding a column means
// changing this, Captions and DemoColumns together.
constexpr double columnWidth = bandWidth / 21;

// Indexed by the column loop in the constructor in DemoColumns order, so a shorter list would be
// read out of range.
const QStringList& Captions() {
  static const QStringList captions = {
      QStringLiteral("voltage    　　     V"),
      QStringLiteral("current                     A"),
      QStringLiteral("voltage peak            V"),
      QStringLiteral("current peak            A"),
      QStringLiteral(" cosФ"),
      QStringLiteral("power               kW"),
      QStringLiteral("apparent power            kVA"),
      QStringLiteral("reactive  power            kar"),
      QStringLiteral("frequency                      Hz"),
      QStringLiteral("power  min         kW"),
      QStringLiteral("apparent  power   Min     kVA"),
      QStringLiteral("current   min               A"),
      QStringLiteral("voltage  min            V"),
      QStringLiteral("current  peak   min     A"),
      QStringLiteral("voltage  peak    min     V"),
      QStringLiteral("power  max         kW"),
      QStringLiteral("apparent  power    max     kVA"),
      QStringLiteral("current  max             A"),
      QStringLiteral("voltage   max            V"),
      QStringLiteral("current  peak   max     A"),
      QStringLiteral("voltage  peak   max     V"),
  };
  return captions;
}

TQRLabel* AddLabel(TQRBand* band, const QString& name, const QString& caption, double left,
                   double top) {
  // The band is passed as the label's parent; only the position is set here, with zero width and
  // height, and callers may set full bounds afterwards.
  auto* label = new TQRLabel(band, name);
  label->SetBounds(left, top, 0, 0);
  label->SetCaption(caption);
  return label;
}

// A vertical rule through the whole band at x.
void AddRule(TQRBand* band, const QString& name, double x) {
  // One unit wide and centred on x by starting half a unit to its left; the height is the band's
  // height at the time of the call, so the band must be sized before rules are added.
  auto* rule = new TQRShape(band, name);
  rule->SetShape(qrsVertLine);
  rule->SetBounds(x - 0.5, 0, 1, band->Height());
}

}  // namespace

DemoReport::DemoReport(TCustomADODataSet* dataSet) {
  setObjectName(QStringLiteral("qpower"));
  SetPage(QPageSize::A4, QPageLayout::Landscape);
  SetDataSet(dataSet);
  SetFont(ReportFont(QStringLiteral("宋体"), 9));

  // Each band's height is set before anything is placed on it, because AddRule takes the band's
  // current height.
  PageHeaderBand1 = new TQRBand(this, rbPageHeader, QStringLiteral("PageHeaderBand1"));
  PageHeaderBand1->SetHeight(18.5);
  QRLabel1 = AddLabel(PageHeaderBand1, QStringLiteral("QRLabel1"),
                      QStringLiteral("谐波功率测试报告"), 0, 0);
  // Replaces the zero bounds from AddLabel so the title spans the whole band and taCenter centres
  // it across the page width.
  QRLabel1->SetBounds(0, 0, bandWidth, 8);
  QRLabel1->SetAlignment(taCenter);
  QRLabel1->SetFont(ReportFont(QStringLiteral("宋体"), 18, true));
  AddLabel(PageHeaderBand1, QStringLiteral("QRLabel2"), QStringLiteral("Mode："), 0, 12);
  AddLabel(PageHeaderBand1, QStringLiteral("QRLabel3"), QStringLiteral("kW/1phase"), 14, 12);
  QRExpr1 = new TQRExpr(PageHeaderBand1, QStringLiteral("QRExpr1"));
  QRExpr1->SetBounds(220, 12, 0, 0);
  QRExpr1->SetExpression(QStringLiteral("PAGENUMBER"));
  QRLabel32 =
      AddLabel(PageHeaderBand1, QStringLiteral("QRLabel32"), QStringLiteral("Page"), 232, 12);
  QRLabel9 =
      AddLabel(PageHeaderBand1, QStringLiteral("QRLabel9"), QStringLiteral("QRLabel9"), 244, 12);

  ColumnHeaderBand1 = new TQRBand(this, rbColumnHeader, QStringLiteral("ColumnHeaderBand1"));
  ColumnHeaderBand1->SetHeight(16.1);
  ColumnHeaderBand1->Frame = {true, true, true, true};
  DetailBand1 = new TQRBand(this, rbDetail, QStringLiteral("DetailBand1"));
  DetailBand1->SetHeight(5.0);
  DetailBand1->Frame = {false, true, true, true};
  // Column c starts at c * columnWidth, and its caption and text are inset half a unit on each
  // side to sit between rules; for c = 2 the text begins at about 26.88 and is about 12.19 wide.
  // Header captions are named from QRLabel101, detail texts from QRDBText1, header rules QRShape1
  // to QRShape20 and detail rules QRShape101 to QRShape120.
  for (int column = 0; column < DemoColumns().size(); ++column) {
    const double left = column * columnWidth;
    auto* caption = new TQRLabel(ColumnHeaderBand1, QStringLiteral("QRLabel%1").arg(101 + column));
    caption->SetBounds(left + 0.5, 0.5, columnWidth - 1, ColumnHeaderBand1->Height() - 0.5);
    caption->SetWordWrap(true);
    caption->SetCaption(Captions()[column]);
    auto* text = new TQRDBText(DetailBand1, QStringLiteral("QRDBText%1").arg(1 + column));
    text->SetBounds(left + 0.5, 1, columnWidth - 1, 4);
    text->SetDataField(DemoColumns()[column]);
    // Column 0 gets no rule because its left edge lies on the band's frame.
    if (column > 0) {
      AddRule(ColumnHeaderBand1, QStringLiteral("QRShape%1").arg(column), left);
      AddRule(DetailBand1, QStringLiteral("QRShape%1").arg(100 + column), left);
    }
  }

  PageFooterBand1 = new TQRBand(this, rbPageFooter, QStringLiteral("PageFooterBand1"));
  PageFooterBand1->SetHeight(10.8);
  auto* rule = new TQRShape(PageFooterBand1, QStringLiteral("QRShape50"));
  rule->SetShape(qrsHorLine);
  rule->SetBounds(0, 0, bandWidth, 2);
  QRLabel4 =
      AddLabel(PageFooterBand1, QStringLiteral("QRLabel4"), QStringLiteral("QRLabel4"), 0, 4);
  AddLabel(PageFooterBand1, QStringLiteral("QRLabel5"), QStringLiteral("Censor："), 90, 4);
  AddLabel(PageFooterBand1, QStringLiteral("QRLabel31"), QStringLiteral("Approval by："), 150, 4);
}

// Field names in report order, used as data fields by the detail texts and by FillDemoRows and
// SetRangeHandlers, so each must name a column of power.
const QStringList& DemoColumns() {
  static const QStringList columns = {
      QStringLiteral("voltage"),       QStringLiteral("current"),
      QStringLiteral("volt_peak"),     QStringLiteral("current_peak"),
      QStringLiteral("power_factor"),  QStringLiteral("true_power"),
      QStringLiteral("appear_power"),  QStringLiteral("reactive_powe"),
      QStringLiteral("frequency"),     QStringLiteral("true_power_min"),
      QStringLiteral("app_power_min"), QStringLiteral("current_min"),
      QStringLiteral("voltage_min"),   QStringLiteral("current_peak_min"),
      QStringLiteral("volt_peak_min"), QStringLiteral("true_power_max"),
      QStringLiteral("app_power_max"), QStringLiteral("current_max"),
      QStringLiteral("voltage_max;"),  QStringLiteral("current_peak_max"),
      QStringLiteral("volt_peak_max"),
  };
  return columns;
}

void FillDemoRows(TADOConnection& connection, int rows) {
  FillPowerRows(connection, rows);
  QStringList assignments;
  for (const QString& column : DemoColumns()) {
    if (column != QStringLiteral("true_power")) {
      // Each column except true_power is set to a seventh of the row's true_power in a single
      // UPDATE, so a true_power of 70 gives 10 in every other column.
      assignments << QStringLiteral("\"%1\" = true_power / 7").arg(column);
    }
  }
  connection.Execute(
      {QStringLiteral("UPDATE power SET %1").arg(assignments.join(QStringLiteral(", "))), {}});
}

void SetRangeHandlers(TCustomADODataSet& power) {
  for (const QString& column : DemoColumns()) {
    power.FieldByName(column)->OnGetText = [](TField* Sender, QString& Text, bool) {
      // The index is read from the data set's current record, so the text reflects whichever
      // record is current when it is asked for; an index of 2 turns 3.14159 into "3.14".
      const int range =
          Sender->DataSet()->FieldByName(QStringLiteral("volt_amp_real_index"))->AsInteger();
      Text = QString::number(Sender->AsFloat(), 'f', range);
    };
  }
}
