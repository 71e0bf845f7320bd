#pragma once

#include <QWidget>

#include "link/meterdisplay.h"
#include "link/readout.h"

// The meter display operations carried out on the main window's controls, found by their
// component names below the window.
class MainWindowDisplay : public MeterDisplay {
 public:
  // Throws std::logic_error when the window lacks a control of the readout.
  explicit MainWindowDisplay(QWidget* window);

  void ShowModePanels(int viewCode) override;
  int ActiveChartTab(const QString& pageControl) const override;
  void SelectChartTab(const QString& pageControl, int tab) override;
  void SetLcdPreset(int lcdMode, int page, int harmonic) override;
  void ShowLcdValue(const QString& text, int row, int quantityCode) override;
  void AddStripSample(const QString& chart, double time, double value) override;
  void DrawHarmonicBars(const QString& chart, const QStringList& texts, double lo,
                        double hi) override;
  void SetHarmonicBoxes(const QString& valueBox, const QString& percentBox, const QString& value,
                        const QString& percent) override;
  void SetStatusTitle(const QString& text) override;
  void MarkDataReceived() override;

  Readout& Face() { return readout_; }

 private:
  template <typename Control>
  Control* Find(const QString& name) const;

  QWidget* window_;
  Readout readout_;
};
