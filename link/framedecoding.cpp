/*
 * Turns a decoded frame into texts, stores them as a table row and shows chosen texts on the
 * readout. FrameFieldTexts comes first: its vector, indexed by field position, feeds both
 * AppendFrameRecord and ShowReadoutRows, which derives the cos and sin rows from the phase angle's
 * text.
 */
#include "link/framedecoding.h"

#include <QDateTime>
#include <algorithm>

#include "link/datastruct.h"
#include "link/livetexts.h"
#include "link/meterdisplay.h"
#include "link/quantitywindow.h"
#include "platform/adodataset.h"
#include "platform/clock.h"
#include "platform/daycount.h"
#include "platform/errors.h"

std::vector<QString> FrameFieldTexts(const FrameBuffer& frame, const FrameRecordMap& map) {
  const int voltageRange = frame[map.voltageRangeOffset];
  const int currentRange = frame[map.currentRangeOffset];
  // The vector is sized to rqPosition, so every float position must lie below the time-stamp
  // position, because the vector is indexed by position.
  std::vector<QString> texts(map.rqPosition);
  for (const FloatField& field : map.floats) {
    // Each float's bytes go into the shared FloatBytes just before FormatFrameFloat formats them,
    // so the copy must directly precede the call.
    std::copy_n(frame.begin() + field.offset, MeterFrame::FloatSize, FloatBytes.begin());
    texts[field.position] = FormatFrameFloat(voltageRange, currentRange, field.kind);
  }
  return texts;
}

double AppendFrameRecord(TCustomADODataSet& table, const FrameBuffer& frame,
                         const FrameRecordMap& map, const std::vector<QString>& texts,
                         const std::function<void(TCustomADODataSet&)>& setFields) {
  table.Append();
  QDateTime stamp;
  try {
    for (const HeaderField& field : map.header) {
      table.Fields(field.position)->SetAsInteger(frame[field.offset]);
    }
    for (const FloatField& field : map.floats) {
      table.Fields(field.position)->SetAsString(texts[field.position]);
    }
    if (setFields) setFields(table);
    // The stamp is taken once, so the stored time and the returned day count for the chart are the
    // same moment.
    stamp = FrameArrivalTime.isValid() ? FrameArrivalTime : CurrentClock().Now();
    table.Fields(map.rqPosition)->SetAsDateTime(stamp);
    table.Post();
  } catch (...) {
    // A row that could not be posted is dropped: else the next append would post it first, and
    // the frame, decoded again, would stand twice.
    table.Cancel();
    throw;
  }
  return ToDayCount(stamp);
}

namespace {

QString ReadoutRowText(const ReadoutRow& row, const std::vector<QString>& texts,
                       int phasePosition) {
  switch (row.source) {
    case CosOfPhase:
      return PhaseCosText(texts[phasePosition]);
    case SinOfPhase:
      return PhaseSinText(texts[phasePosition]);
    case FullPercent:
      return QStringLiteral("100");
    default:
      return texts[row.source];
  }
}

}  // namespace

void ShowReadoutRows(MeterDisplay& display, const std::array<ReadoutRow, 3>& rows,
                     const std::vector<QString>& texts, int phasePosition, bool noValueOnFailure) {
  // The display numbers its rows 1 to 3, so rows[0] feeds row 1.
  for (int row = 1; row <= 3; ++row) {
    const ReadoutRow& r = rows[row - 1];
    if (r.source == RowNotWritten) continue;
    const QString text = ReadoutRowText(r, texts, phasePosition);
    if (noValueOnFailure) {
      ShowLcdValueOrNoValue(display, text, row, r.quantityCode);
    } else {
      display.ShowLcdValue(text, row, r.quantityCode);
    }
  }
}

void ShowLcdValueOrNoValue(MeterDisplay& display, const QString& text, int row, int quantityCode) {
  try {
    display.ShowLcdValue(text, row, quantityCode);
  } catch (const ConversionError&) {
    display.ShowLcdValue(OutOfRangeText, row, quantityCode);
  }
}
