#pragma once

#include <QHash>
#include <QWidget>
#include <array>
#include <vector>

#include "link/meterdisplay.h"
#include "link/readout.h"

class QLabel;
class QLineEdit;
class QTabWidget;
class TDBChart;
class TiStripChartX;

// The meter display operations carried out on the main window's controls. The controls are found
// once, by their component names below the window: the readout's, the panels of every view, the
// page controls, strip charts, bar charts and boxes that the decoders' maps name, and the
// status title Label83.
class MainWindowDisplay : public MeterDisplay {
 public:
  // Throws std::logic_error when the window lacks one of the controls.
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
  // A panel and the view codes that show it (0 fills).
  struct ViewPanel {
    QWidget* panel;
    std::array<int, 5> codes;
  };

  Readout readout_;
  std::vector<ViewPanel> panels_;
  QHash<QString, QTabWidget*> pageControls_;
  QHash<QString, TiStripChartX*> stripCharts_;
  QHash<QString, TDBChart*> barCharts_;
  QHash<QString, QLineEdit*> boxes_;
  QLabel* statusTitle_;
};
