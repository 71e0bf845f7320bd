#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

#include "link/meterdisplay.h"
#include "platform/errors.h"

// A display that records every operation, in order, as one line with its arguments (texts in
// quotes, so that leading blanks show). Chart tabs are kept per page control; a page control that
// was never set is on tab 0.
class RecordingDisplay : public MeterDisplay {
 public:
  QStringList calls;
  QHash<QString, int> activeTabs;
  std::vector<double> sampleTimes;  // the time of every AddStripSample, in order
  QStringList bars;                 // the texts of the last DrawHarmonicBars
  QString failingText;              // ShowLcdValue throws ConversionError for this text

  void ShowModePanels(int viewCode) override {
    calls << QStringLiteral("ShowModePanels(%1)").arg(viewCode);
  }
  int ActiveChartTab(const QString& pageControl) const override {
    return activeTabs.value(pageControl, 0);
  }
  void SelectChartTab(const QString& pageControl, int tab) override {
    calls << QStringLiteral("SelectChartTab(%1, %2)").arg(pageControl).arg(tab);
    activeTabs[pageControl] = tab;
  }
  void SetLcdPreset(int lcdMode, int page, int harmonic) override {
    calls << QStringLiteral("SetLcdPreset(%1, %2, %3)").arg(lcdMode).arg(page).arg(harmonic);
  }
  void ShowLcdValue(const QString& text, int row, int quantityCode) override {
    calls << QStringLiteral("ShowLcdValue('%1', %2, %3)").arg(text).arg(row).arg(quantityCode);
    if (!failingText.isNull() && text == failingText) {
      throw ConversionError("'" + text.toStdString() + "' is not a valid floating point value");
    }
  }
  void AddStripSample(const QString& chart, double time, double value) override {
    calls << QStringLiteral("AddStripSample(%1, %2)").arg(chart).arg(value);
    sampleTimes.push_back(time);
  }
  void DrawHarmonicBars(const QString& chart, const QStringList& texts, double lo,
                        double hi) override {
    calls << QStringLiteral("DrawHarmonicBars(%1, %2, %3)").arg(chart).arg(lo).arg(hi);
    bars = texts;
  }
  void SetHarmonicBoxes(const QString& valueBox, const QString& percentBox, const QString& value,
                        const QString& percent) override {
    calls << QStringLiteral("SetHarmonicBoxes(%1, %2, '%3', '%4')")
                 .arg(valueBox, percentBox, value, percent);
  }
  void SetStatusTitle(const QString& text) override {
    calls << QStringLiteral("SetStatusTitle('%1')").arg(text);
  }
  void MarkDataReceived() override { calls << QStringLiteral("MarkDataReceived()"); }
};
