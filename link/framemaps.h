#pragma once

#include <algorithm>
#include <array>
#include <span>

#include "link/meterframe.h"
#include "link/recordtables.h"
#include "link/valueformat.h"

// What the frame decoders read from a frame and where they store it. Positions are those of the
// main window's field lists of the tables, found in the tables' descriptions.

// A header byte and the field position it is stored at, as an integer.
struct HeaderField {
  int offset;
  int position;
};

// A float and the field position its text is stored at, formatted as its kind.
struct FloatField {
  int offset;
  int position;
  TValueKind kind;
};

// The row a frame appends: its header bytes, its floats, the position of the time stamp and
// the offsets of the voltage and current range bytes that choose the floats' decimals.
struct FrameRecordMap {
  std::span<const HeaderField> header;
  std::span<const FloatField> floats;
  int rqPosition;
  int voltageRangeOffset;
  int currentRangeOffset;
};

// Where a readout row takes its text: a field position, or one of these.
constexpr int RowNotWritten = -1;
constexpr int CosOfPhase = -2;
constexpr int SinOfPhase = -3;
constexpr int FullPercent = -4;  // the text "100"

struct ReadoutRow {
  int source;
  int quantityCode;
};

// A readout row of a column of the table (the calculated sin and cos: of its phase angle).
constexpr ReadoutRow RowOf(const TableDescription& table, Column column, int quantityCode) {
  switch (column) {
    case Column::Cosine:
      return {CosOfPhase, quantityCode};
    case Column::Sine:
      return {SinOfPhase, quantityCode};
    default:
      return {table.Position(column), quantityCode};
  }
}

// Whether a frame's floats are its kind's whole float area, in order.
constexpr bool CoversFloatArea(std::span<const FloatField> floats, FrameMode mode) {
  for (const FrameKind& kind : FrameKinds) {
    if (kind.mode != mode) continue;
    if (static_cast<int>(floats.size()) != kind.floatCount) return false;
    for (int i = 0; i < kind.floatCount; ++i) {
      if (floats[i].offset != kind.FloatOffset(i)) return false;
    }
    return true;
  }
  return false;
}

// The floats of a frame: the columns of the layout table that have a frame kind, in its order, one
// float each from the kind's first float on, each stored at the position that its content has in
// the target table.
template <const TableDescription& layout>
constexpr auto FrameFloats(FrameMode mode, const TableDescription& target = layout) {
  constexpr std::size_t count =
      std::count_if(layout.columns.begin(), layout.columns.end(),
                    [](const ColumnDescription& c) { return c.frameKind.has_value(); });
  const FrameKind& kind = FrameKindOf(mode);
  std::array<FloatField, count> floats{};
  int index = 0;
  for (const ColumnDescription& column : layout.columns) {
    if (!column.frameKind) continue;
    floats[index] = {kind.FloatOffset(index), target.Position(column.content), *column.frameKind};
    ++index;
  }
  return floats;
}
