#pragma once

#include <QString>
#include <QStringList>

// The operations through which the frame decoders and the views act on the main window. Controls
// are named by their component names ("PageControl2", "a1", "q3", "Edit1").
class MeterDisplay {
 public:
  virtual ~MeterDisplay() = default;

  // Shows the panels of one view code (2, 5, 9, 13, 16 live; 19, 33, 35, 31, 39 stored) and hides
  // the others.
  virtual void ShowModePanels(int viewCode) = 0;
  // The active tab of a page control, and making a tab active without running the page
  // control's change handler.
  virtual int ActiveChartTab(const QString& pageControl) const = 0;
  virtual void SelectChartTab(const QString& pageControl, int tab) = 0;
  // The readout: a preset (LcdMode 1 to 10, page, harmonic order 1 to 20) and the text of one row
  // (1 to 3) checked against the window of a quantity code (0 to 10). ShowLcdValue throws
  // ConversionError for a text that is no number.
  virtual void SetLcdPreset(int lcdMode, int page, int harmonic) = 0;
  virtual void ShowLcdValue(const QString& text, int row, int quantityCode) = 0;
  // One sample on channel 0 of a strip chart: the time (days since 30 December 1899) and value.
  virtual void AddStripSample(const QString& chart, double time, double value) = 0;
  // Redraws a harmonic bar chart with orders 1 to 20 from their texts; a text whose number lies
  // outside lo .. hi is drawn at 0.
  virtual void DrawHarmonicBars(const QString& chart, const QStringList& texts, double lo,
                                double hi) = 0;
  // The value and percent boxes of a harmonic view.
  virtual void SetHarmonicBoxes(const QString& valueBox, const QString& percentBox,
                                const QString& value, const QString& percent) = 0;
  virtual void SetStatusTitle(const QString& text) = 0;
  // Sets the receive flag DataReceived.
  virtual void MarkDataReceived() = 0;
};
