#pragma once

#include <QString>
#include <cstdint>

#include "link/quantitywindow.h"
#include "link/recordtables.h"
#include "mainwindow/readoutassignment.h"

class MeterDisplay;
class QLineEdit;
class TCustomADODataSet;
class TDBChart;

// One harmonic display of the main window: the live current or voltage harmonics, or the stored
// current or voltage harmonics, with its table, bar chart, boxes and selected order.
struct HarmonicDisplay {
  TCustomADODataSet& table;
  const TableDescription& columns;  // the table's description
  TDBChart& bars;
  int firstBarX;  // the X value of order 1's bar
  QuantityWindow barWindow;
  QLineEdit& valueBox;
  QLineEdit& percentBox;
  std::int32_t& selectedOrder;
  int lcdMode;           // the readout preset of the harmonic pages
  int orderCode;         // the quantity code of the order's value on row 1
  bool valueOneDecimal;  // a bar click shows the value with one decimal, else as a plain number

  QString OrderColumn(int order) const { return columns.Name(Harmonic(order)); }
};

// The pages of a harmonic display: the bars, THD-F and THD-R.
enum class HarmonicPage { Bars, ThdF, ThdR };

// How a THD page's row 3 shows the distortion: its display text, or its stored value with one
// decimal.
enum class DistortionText { Display, OneDecimal };

// The readout of a harmonic page for the current record: the page's preset with the selected
// order, that order's display text on row 1 and, on row 3, the percent box's text (bars, its bare
// "0" kept or not) or the distortion (THD pages). Row 2 is not written.
void ShowHarmonicPage(MeterDisplay& display, const HarmonicDisplay& harmonics, HarmonicPage page,
                      DistortionText distortion, BareZero bareZero = BareZero::Keep);

// Draws the bars of orders 1 to 20 from the current record: each stored value, or 0 when it lies
// outside the bar window.
void RedrawHarmonicBars(const HarmonicDisplay& harmonics);

// The value box gets the display text of the selected order of the current record, the percent
// box that value as a percentage of order 1: "----" beyond 100 or below 0, "0" when order 1 is
// 0 and "----" when either text is no number.
void FillHarmonicBoxes(const HarmonicDisplay& harmonics);

// A click on the bar at position index selects its order and shows it: the harmonic preset, the
// bar's value on row 1 and in the value box, and its percentage of the first visible bar in the
// percent box and on row 3.
void ClickHarmonicBar(MeterDisplay& display, const HarmonicDisplay& harmonics, int index);
