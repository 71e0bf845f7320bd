/*
 * Decodes the five stored frame kinds of the meter's memory into rows of MEMOs and the
 * stored-record view. Every public decoder passes its kind's map to DecodeStoredFrame, which uses
 * the shared flags ModeUnchanged and MemoTableCleared to show the first readout once per run and
 * to empty MEMOs once per read-out. InstallStoredDecoders puts closures over the display and
 * tables into DecoderOf; RemoveStoredDecoders clears the same five entries.
 */
#include "link/storeddecoders.h"

#include "link/datastruct.h"
#include "link/framedecoding.h"
#include "link/meterdisplay.h"
#include "link/storedframemaps.h"
#include "platform/adoquery.h"

namespace {

// The stored-record view with the kind's first readout.
void ShowFirstFrame(MeterDisplay& display, const StoredFrameMap& map,
                    const std::vector<QString>& texts) {
  const StoredFirstFrameReadout& readout = map.firstFrame;
  display.ShowModePanels(19);
  // A negative tab, as the harmonic kinds give, leaves the chart tab unchanged.
  if (readout.tab >= 0) display.SelectChartTab(QString::fromLatin1(StoredPageControl), readout.tab);
  display.SetLcdPreset(readout.lcdMode, readout.page, readout.harmonic);
  ShowReadoutRows(display, readout.rows, texts, map.phasePosition, readout.noValueOnFailure);
}

void EmptyMemos(const StoredTables& tables) {
  tables.qtemp.Close();
  tables.qtemp.SQL().clear();
  tables.qtemp.SQL().append(QStringLiteral("delete from memos"));
  tables.qtemp.ExecSQL();
  // Reopening ADOTable11 after the delete makes the data set show the emptied table.
  tables.ADOTable11.Close();
  tables.ADOTable11.Open();
}

void DecodeStoredFrame(const FrameBuffer& frame, MeterDisplay& display, const StoredTables& tables,
                       const StoredFrameMap& map) {
  // Computed once and shared by the first readout and the appended row.
  const std::vector<QString> texts = FrameFieldTexts(frame, map.record);
  if (ModeUnchanged == 0) {
    ShowFirstFrame(display, map, texts);
    ModeUnchanged = 1;
  }
  // Record number 0 empties MEMOs even when the flag is already set, so a read-out that restarts
  // at record 0 does not add to the rows of an earlier one.
  if (MemoTableCleared == 0 || frame[MeterFrame::MemoRecordNumber] == 0) {
    EmptyMemos(tables);
    MemoTableCleared = 1;
  }
  MemoTransferDone = 1;
  display.MarkDataReceived();
  const QString title = StoredModeTitle(map);
  // The callback adds the mode title and the mode number to the row.
  AppendFrameRecord(tables.ADOTable11, frame, map.record, texts, [&](TCustomADODataSet& memos) {
    memos.Fields(MemoModeNamePosition)->SetAsString(title);
    memos.Fields(MemoModePosition)->SetAsInteger(map.mode);
  });
  display.SetStatusTitle(title);
}

// The same five kinds that InstallStoredDecoders binds; a new kind must be added in both places.
constexpr FrameMode StoredModes[] = {
    FrameMode::PowerMemoFrame, FrameMode::PowerFactorMemoFrame, FrameMode::ThreePhaseMemoFrame,
    FrameMode::CurrentHarmonicMemoFrame, FrameMode::VoltageHarmonicMemoFrame};

}  // namespace

void DecodePowerMemoFrame(const FrameBuffer& frame, MeterDisplay& display,
                          const StoredTables& tables) {
  DecodeStoredFrame(frame, display, tables, PowerMemoFrameMap);
}

void DecodePowerFactorMemoFrame(const FrameBuffer& frame, MeterDisplay& display,
                                const StoredTables& tables) {
  DecodeStoredFrame(frame, display, tables, PowerFactorMemoFrameMap);
}

void DecodeThreePhaseMemoFrame(const FrameBuffer& frame, MeterDisplay& display,
                               const StoredTables& tables) {
  DecodeStoredFrame(frame, display, tables, ThreePhaseMemoFrameMap);
}

void DecodeCurrentHarmonicMemoFrame(const FrameBuffer& frame, MeterDisplay& display,
                                    const StoredTables& tables) {
  DecodeStoredFrame(frame, display, tables, CurrentHarmonicMemoFrameMap);
}

void DecodeVoltageHarmonicMemoFrame(const FrameBuffer& frame, MeterDisplay& display,
                                    const StoredTables& tables) {
  DecodeStoredFrame(frame, display, tables, VoltageHarmonicMemoFrameMap);
}

void InstallStoredDecoders(MeterDisplay& display, const StoredTables& tables) {
  // tables is copied, but as a struct of references it still names the caller's objects; display
  // is held by reference. Both live on in the closures after this call returns.
  const auto bind = [&display, tables](FrameMode mode, auto decode) {
    DecoderOf(mode) = [decode, &display, tables](const FrameBuffer& frame) {
      decode(frame, display, tables);
    };
  };
  bind(FrameMode::PowerMemoFrame, DecodePowerMemoFrame);
  bind(FrameMode::PowerFactorMemoFrame, DecodePowerFactorMemoFrame);
  bind(FrameMode::ThreePhaseMemoFrame, DecodeThreePhaseMemoFrame);
  bind(FrameMode::CurrentHarmonicMemoFrame, DecodeCurrentHarmonicMemoFrame);
  bind(FrameMode::VoltageHarmonicMemoFrame, DecodeVoltageHarmonicMemoFrame);
}

void RemoveStoredDecoders() {
  for (FrameMode mode : StoredModes) DecoderOf(mode) = nullptr;
}
