/*
 * Drives the harmonic views: the readout rows of the chosen page, the bar series, and the value
 * and percent boxes. A HarmonicDisplay carries the table, the bar chart, the boxes and the
 * selected order. ShowHarmonicPage and FillHarmonicBoxes read the current record by field name,
 * and RedrawHarmonicBars rebuilds the series from it. ClickHarmonicBar reads the clicked bar back
 * from the series, makes its order the selected one and updates the readout and boxes.
 * FillHarmonicBoxes takes the percent against order 1, while ClickHarmonicBar takes it against the
 * first bar in view.
 */
#include "mainwindow/harmonicdisplay.h"

#include <QLineEdit>
#include <exception>
#include <optional>

#include "link/livetexts.h"
#include "link/meterdisplay.h"
#include "link/valueformat.h"
#include "platform/adodataset.h"
#include "platform/barchart.h"
#include "platform/errors.h"
#include "platform/textnumber.h"

namespace {

constexpr int PercentCode = 8;

// The percent box of part / whole: the percentage followed by "%", or "----" outside 0 to 100;
// nothing when whole is 0.
std::optional<QString> PercentBoxText(double part, double whole) {
  const std::optional<QString> percent = PercentText(part, whole);
  if (!percent) return std::nullopt;
  // Only a number gets the % sign, so an out-of-range box reads just ----.
  return *percent == OutOfRangeText ? *percent : *percent + QLatin1Char('%');
}

}  // namespace

void ShowHarmonicPage(MeterDisplay& display, const HarmonicDisplay& harmonics, HarmonicPage page,
                      DistortionText distortion, BareZero bareZero) {
  const int order = harmonics.selectedOrder;
  const ReadoutRowValue orderValue{harmonics.OrderColumn(order), QString(), harmonics.orderCode};
  if (page == HarmonicPage::Bars) {
    // Row 3 shows the percent box's own text under code 8, not a table column.
    const QString percent = PercentBoxRowText(harmonics.percentBox.text(), bareZero);
    ApplyReadoutAssignment(display, harmonics.table,
                           {LcdPreset{harmonics.lcdMode, 0, order},
                            {orderValue, std::nullopt, ReadoutRowValue{{}, percent, PercentCode}}});
    return;
  }
  // The THD-F preset is page 2, the THD-R preset page 1.
  const bool thdF = page == HarmonicPage::ThdF;
  const QString column = harmonics.columns.Name(thdF ? Column::ThdF : Column::ThdR);
  ReadoutRowValue thd{column, QString(), PercentCode};
  if (distortion == DistortionText::OneDecimal) {
    // With the column cleared, the row carries the one-decimal text made here; a field that cannot
    // be read as a float shows ----.
    thd.column.clear();
    try {
      const double value = harmonics.table.FieldByName(column)->AsFloat();
      // The range indexes 1, 1 play no part for vkOneDecimal; 3.46 gives " 3.5", right-aligned in
      // four characters.
      thd.text = FormatValue(1, 1, vkOneDecimal, static_cast<float>(value));
    } catch (const std::exception&) {
      thd.text = OutOfRangeText;
    }
  }
  ApplyReadoutAssignment(
      display, harmonics.table,
      {LcdPreset{harmonics.lcdMode, thdF ? 2 : 1, order}, {orderValue, std::nullopt, thd}});
}

void RedrawHarmonicBars(const HarmonicDisplay& harmonics) {
  TBarSeries& series = harmonics.bars.Series();
  series.Clear();
  for (int n = 1; n <= HarmonicCount; ++n) {
    const double value = harmonics.table.FieldByName(harmonics.OrderColumn(n))->AsFloat();
    // x starts at firstBarX for order 1; a value outside barWindow is drawn as a zero bar rather
    // than dropped, so bar index n - 1 stays order n.
    series.AddXY(harmonics.firstBarX + n - 1, harmonics.barWindow.Contains(value) ? value : 0.0);
  }
}

void FillHarmonicBoxes(const HarmonicDisplay& harmonics) {
  const QString value =
      harmonics.table.FieldByName(harmonics.OrderColumn(harmonics.selectedOrder))->DisplayText();
  const QString first = harmonics.table.FieldByName(harmonics.OrderColumn(1))->DisplayText();
  harmonics.valueBox.setText(value);
  std::optional<QString> percent;
  std::optional<double> whole;
  try {
    // A text that is no number leaves percent empty; the box then shows 0 only when order 1 parsed
    // as 0, since an unset whole never equals 0.0.
    whole = TextToFloat(first);
    percent = PercentBoxText(TextToFloat(value), *whole);
  } catch (const ConversionError&) {
  }
  harmonics.percentBox.setText(
      percent.value_or(whole == 0.0 ? QStringLiteral("0") : OutOfRangeText));
}

void ClickHarmonicBar(MeterDisplay& display, const HarmonicDisplay& harmonics, int index) {
  // index is the bar's zero-based position, so bar 0 is order 1.
  harmonics.selectedOrder = index + 1;
  display.SetLcdPreset(harmonics.lcdMode, 0, index + 1);
  const TBarSeries& series = harmonics.bars.Series();
  const double y = series.YValue(index);
  display.ShowLcdValue(PlainNumberText(y), 1, harmonics.orderCode);
  harmonics.valueBox.setText(harmonics.valueOneDecimal
                                 ? FormatValue(1, 1, vkOneDecimal, static_cast<float>(y))
                                 : PlainNumberText(y));
  // The base of the percent is the first bar in view; a zero base gives the text 0.
  const double b = series.YValue(series.FirstVisibleIndex());
  const std::optional<QString> percent = PercentBoxText(y, b);
  const QString box = percent.value_or(b == 0 ? QStringLiteral("0") : OutOfRangeText);
  harmonics.percentBox.setText(box);
  // Row 3 of the readout then shows the same text as the percent box.
  display.ShowLcdValue(PercentBoxRowText(box, BareZero::Keep), 3, PercentCode);
}
