#pragma once

#include <QStringList>
#include <array>

#include "link/framemaps.h"
#include "link/storedtables.h"

// What the stored decoders read from each stored frame kind, where in MEMOs they store it and
// how the first frame of a run shows itself. Positions are those of the main window's field list
// of MEMOs (link/storedtables.h).

// The readout of the first frame of a run: the tab of PageControl4 made active (-1: none), the
// preset and rows 1 to 3.
struct StoredFirstFrameReadout {
  int tab;
  int lcdMode;
  int page;
  int harmonic;
  std::array<ReadoutRow, 3> rows;
  // A row whose text is no number shows "----" instead.
  bool noValueOnFailure;
};

struct StoredFrameMap {
  // The mode name written into MEMOs and shown as the status title, in each edition.
  const char* title;
  const char* chineseTitle;
  int mode;  // 1 to 5
  FrameRecordMap record;
  int phasePosition;  // the phase angle the cos row comes from; -1 when there is none
  StoredFirstFrameReadout firstFrame;
};

// MEMOs positions that every stored decoder writes besides the map's fields.
inline constexpr int MemoModeNamePosition = MemosTable.Position(Column::ModeName);
inline constexpr int MemoModePosition = MemosTable.Position(Column::Mode);
// The page control of the stored-record view, whose first-frame tab the decoders make active.
inline constexpr char StoredPageControl[] = "PageControl4";

extern const StoredFrameMap PowerMemoFrameMap;
extern const StoredFrameMap PowerFactorMemoFrameMap;
extern const StoredFrameMap ThreePhaseMemoFrameMap;
extern const StoredFrameMap CurrentHarmonicMemoFrameMap;
extern const StoredFrameMap VoltageHarmonicMemoFrameMap;

// The mode name of the map in the running edition.
QString StoredModeTitle(const StoredFrameMap& map);
