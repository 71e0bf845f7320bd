#pragma once

#include <QStringList>
#include <array>
#include <span>

#include "link/framemaps.h"
#include "link/quantitywindow.h"

// What the live decoders read from each frame kind, where they store it and how they show it.
// Positions are those of the main window's field lists of the live tables (link/livetables.h).

// The readout of one chart tab: the preset (LcdMode, page) and rows 1 to 3.
struct TabReadout {
  int tab;
  int lcdMode;
  int page;
  std::array<ReadoutRow, 3> rows;
};

// A strip chart fed with the value at a field position; values outside the window are drawn as
// -1.
struct StripChannel {
  const char* chart;
  int position;
  QuantityWindow window;
};

// The single-phase power, power-factor and three-phase decoders.
struct MeasureFrameMap {
  const char* title;  // translated in the context "LiveDecoders"
  int viewCode;
  const char* pageControl;
  int defaultTab;
  FrameRecordMap record;
  int phasePosition;  // the phase angle the cos and sin rows come from; -1 when there is none
  std::span<const TabReadout> tabs;
  std::span<const StripChannel> strips;
};

// The harmonic decoders.
struct HarmonicFrameMap {
  const char* title;
  int viewCode;
  const char* pageControl;
  int lcdMode;
  FrameRecordMap record;
  // The positions of harmonic 1 (harmonics 2 to 20 follow it) and of the distortions THD-F and
  // THD-R.
  int firstHarmonicPosition;
  int thdFPosition;
  int thdRPosition;
  int firstHarmonicCode;  // quantity code of harmonic 1 on row 1
  QuantityWindow firstHarmonicWindow;
  const char* valueBox;
  const char* percentBox;
  // When harmonic 1 is 0 and no percentage can be formed, the percent text is "0" for any text
  // whose number is 0, or only for the text "0" itself; "----" otherwise.
  bool zeroPercentOnlyForBareZero;
  const char* barChart;
  QuantityWindow barWindow;
};

extern const MeasureFrameMap PowerFrameMap;
extern const MeasureFrameMap PowerFactorFrameMap;
extern const MeasureFrameMap ThreePhaseFrameMap;
extern const HarmonicFrameMap CurrentHarmonicFrameMap;
extern const HarmonicFrameMap VoltageHarmonicFrameMap;

// The controls of the main window that the maps name, which the window must have.
struct LiveMapControls {
  QStringList pageControls;
  QStringList stripCharts;
  QStringList barCharts;
  QStringList boxes;
};
LiveMapControls LiveMapControlNames();
