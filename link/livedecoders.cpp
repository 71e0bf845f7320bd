/*
 * Turns each complete live frame into a table row and a display update, driven by the constant
 * maps of the five kinds. Measure and harmonic frames go in the same order: field texts are formed
 * once, the row is appended, the mode's panels are shown, the readout tab is chosen through the
 * shared ModeUnchanged flag, then charts and title follow. InstallLiveDecoders puts one closure
 * per kind into its DecoderOf slot, holding references to the display and one table;
 * RemoveLiveDecoders empties those slots.
 */
#include "link/livedecoders.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

#include "link/datastruct.h"
#include "link/framedecoding.h"
#include "link/liveframemaps.h"
#include "link/livetexts.h"
#include "link/meterdisplay.h"
#include "link/quantitywindow.h"
#include "platform/textnumber.h"

namespace {

// The readout presets of the non-harmonic modes take no harmonic order; 1 is passed throughout.
constexpr int PresetOrder = 1;
constexpr int FirstHarmonicOrder = 1;
// The quantity code passed with every percentage or distortion shown on row 3.
constexpr int PercentCode = 8;

QString Title(const char* title) { return QCoreApplication::translate("LiveDecoders", title); }

// The chart tab whose readout the frame shows: the mode's default tab, made active, for the first
// frame of a run; the tab the user has open otherwise.
int ReadoutTab(MeterDisplay& display, const char* pageControl, int defaultTab) {
  if (ModeUnchanged != 0) return display.ActiveChartTab(pageControl);
  display.SelectChartTab(pageControl, defaultTab);
  return defaultTab;
}

void ShowTabReadout(MeterDisplay& display, const MeasureFrameMap& map, int tab,
                    const std::vector<QString>& texts) {
  const auto view = std::find_if(map.tabs.begin(), map.tabs.end(),
                                 [tab](const TabReadout& t) { return t.tab == tab; });
  // A tab that has no entry in the map's tabs leaves the readout as it was.
  if (view == map.tabs.end()) return;
  display.SetLcdPreset(view->lcdMode, view->page, PresetOrder);
  ShowReadoutRows(display, view->rows, texts, map.phasePosition);
}

void DecodeMeasureFrame(const FrameBuffer& frame, MeterDisplay& display, TCustomADODataSet& table,
                        const MeasureFrameMap& map) {
  // The same texts feed the stored row, the readout and the strips, so all three show one
  // formatting of each value.
  const std::vector<QString> texts = FrameFieldTexts(frame, map.record);
  display.MarkDataReceived();
  // The stamp of the appended row becomes the x of every strip sample of this frame.
  const double stamp = AppendFrameRecord(table, frame, map.record, texts);
  display.ShowModePanels(map.viewCode);
  ShowTabReadout(display, map, ReadoutTab(display, map.pageControl, map.defaultTab), texts);
  // Set only after ReadoutTab, so the first frame of a run selects the default tab and every later
  // frame keeps the tab the user has open.
  ModeUnchanged = 1;
  // After the readout, so that the readout never shows the -1 of an out-of-window value.
  for (const StripChannel& strip : map.strips) {
    display.AddStripSample(strip.chart, stamp,
                           StripSampleValue(texts[strip.position], strip.window));
  }
  display.SetStatusTitle(Title(map.title));
}

// Harmonic 1 on row 1, in its value box and, as a percentage of itself, in the percent box and on
// row 3.
void ShowFirstHarmonic(MeterDisplay& display, const HarmonicFrameMap& map, const QString& h1) {
  display.SetLcdPreset(map.lcdMode, 0, FirstHarmonicOrder);
  const double number = TextToFloat(h1);
  // Row 1 shows OutOfRangeText when harmonic 1 lies outside its window, while the value box below
  // still gets the raw text.
  display.ShowLcdValue(map.firstHarmonicWindow.Contains(number) ? h1 : OutOfRangeText, 1,
                       map.firstHarmonicCode);

  // Harmonic 1 is taken as a percentage of itself, which has a ratio whenever it is nonzero; at
  // zero PercentText gives nullopt and the map decides. For the text "0.00" the current map gives
  // "0", and the voltage map, which wants the bare text "0", gives OutOfRangeText.
  const bool zero = map.zeroPercentOnlyForBareZero ? h1 == QStringLiteral("0") : number == 0;
  const QString percent =
      PercentText(number, number).value_or(zero ? QStringLiteral("0") : OutOfRangeText);
  display.SetHarmonicBoxes(map.valueBox, map.percentBox, h1, percent);
  display.ShowLcdValue(percent, 3, PercentCode);
}

// Harmonic 1 on row 1 and a distortion on row 3, on the THD-F (page 2) or THD-R (page 1) preset.
void ShowDistortion(MeterDisplay& display, const HarmonicFrameMap& map, int page, const QString& h1,
                    const QString& distortion) {
  display.SetLcdPreset(map.lcdMode, page, FirstHarmonicOrder);
  ShowLcdValueOrNoValue(display, h1, 1, map.firstHarmonicCode);
  ShowLcdValueOrNoValue(display, distortion, 3, PercentCode);
}

void DecodeHarmonicFrame(const FrameBuffer& frame, MeterDisplay& display, TCustomADODataSet& table,
                         const HarmonicFrameMap& map) {
  const std::vector<QString> texts = FrameFieldTexts(frame, map.record);
  display.MarkDataReceived();
  AppendFrameRecord(table, frame, map.record, texts);
  display.ShowModePanels(map.viewCode);
  const QString& h1 = texts[map.firstHarmonicPosition];
  // Tab 0 shows harmonic 1, tab 1 THD-F on page 2, tab 2 THD-R on page 1; any other tab keeps its
  // readout, and the first frame of a run always selects tab 0.
  switch (ReadoutTab(display, map.pageControl, 0)) {
    case 0:
      ShowFirstHarmonic(display, map, h1);
      break;
    case 1:
      ShowDistortion(display, map, 2, h1, texts[map.thdFPosition]);
      break;
    case 2:
      ShowDistortion(display, map, 1, h1, texts[map.thdRPosition]);
      break;
    default:
      break;
  }
  ModeUnchanged = 1;
  // Harmonic 1 and the HarmonicCount - 1 texts behind it become the bars, which holds because the
  // harmonic columns are consecutive; texts must reach that far.
  const auto harmonics = texts.begin() + map.firstHarmonicPosition;
  display.DrawHarmonicBars(map.barChart, QStringList(harmonics, harmonics + HarmonicCount),
                           map.barWindow.lo, map.barWindow.hi);
  display.SetStatusTitle(Title(map.title));
}

}  // namespace

void DecodePowerFrame(const FrameBuffer& frame, MeterDisplay& display, TCustomADODataSet& table) {
  DecodeMeasureFrame(frame, display, table, PowerFrameMap);
}

void DecodePowerFactorFrame(const FrameBuffer& frame, MeterDisplay& display,
                            TCustomADODataSet& table) {
  DecodeMeasureFrame(frame, display, table, PowerFactorFrameMap);
}

void DecodeThreePhaseFrame(const FrameBuffer& frame, MeterDisplay& display,
                           TCustomADODataSet& table) {
  DecodeMeasureFrame(frame, display, table, ThreePhaseFrameMap);
}

void DecodeCurrentHarmonicFrame(const FrameBuffer& frame, MeterDisplay& display,
                                TCustomADODataSet& table) {
  DecodeHarmonicFrame(frame, display, table, CurrentHarmonicFrameMap);
}

void DecodeVoltageHarmonicFrame(const FrameBuffer& frame, MeterDisplay& display,
                                TCustomADODataSet& table) {
  DecodeHarmonicFrame(frame, display, table, VoltageHarmonicFrameMap);
}

void InstallLiveDecoders(MeterDisplay& display, const LiveTables& tables) {
  const auto bind = [&display](FrameMode mode, auto decode, TCustomADODataSet& table) {
    // The slot gets a copy of the function pointer but only references to display and table; a
    // second install replaces the earlier closure.
    DecoderOf(mode) = [decode, &display, &table](const FrameBuffer& frame) {
      decode(frame, display, table);
    };
  };
  bind(FrameMode::PowerFrame, DecodePowerFrame, tables.ADOTable1);
  bind(FrameMode::PowerFactorFrame, DecodePowerFactorFrame, tables.ADOTable2);
  bind(FrameMode::ThreePhaseFrame, DecodeThreePhaseFrame, tables.ADOTable3);
  bind(FrameMode::CurrentHarmonicFrame, DecodeCurrentHarmonicFrame, tables.ADOTable4);
  bind(FrameMode::VoltageHarmonicFrame, DecodeVoltageHarmonicFrame, tables.ADOTable5);
}

void RemoveLiveDecoders() {
  for (FrameMode mode :
       {FrameMode::PowerFrame, FrameMode::PowerFactorFrame, FrameMode::ThreePhaseFrame,
        FrameMode::CurrentHarmonicFrame, FrameMode::VoltageHarmonicFrame}) {
    DecoderOf(mode) = nullptr;
  }
}
