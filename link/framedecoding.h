#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "link/framemaps.h"

class MeterDisplay;
class TCustomADODataSet;

// The steps that the live and the stored frame decoders share.

// The texts of a frame's floats, indexed by field position (other positions stay empty), each
// formatted through FloatBytes with the frame's voltage and current range bytes.
std::vector<QString> FrameFieldTexts(const FrameBuffer& frame, const FrameRecordMap& map);

// Appends the frame's row: the header bytes as integers, the float texts (which the fields read
// as numbers), whatever setFields adds, and its time stamp, which is returned as a day count for
// the charts: the moment the frame came from the port (FrameArrivalTime), or the current time when
// that is not known. Database errors reach the caller, the row not appended.
double AppendFrameRecord(TCustomADODataSet& table, const FrameBuffer& frame,
                         const FrameRecordMap& map, const std::vector<QString>& texts,
                         const std::function<void(TCustomADODataSet&)>& setFields = {});

// Shows readout rows 1 to 3 from the frame's texts, leaving the rows not written as they are;
// phasePosition is the field position of the phase angle that the cos and sin rows come from.
// With noValueOnFailure a text that is no number shows "----"; otherwise it throws
// ConversionError.
void ShowReadoutRows(MeterDisplay& display, const std::array<ReadoutRow, 3>& rows,
                     const std::vector<QString>& texts, int phasePosition,
                     bool noValueOnFailure = false);

// Shows the text on a readout row, or "----" when the text is no number.
void ShowLcdValueOrNoValue(MeterDisplay& display, const QString& text, int row, int quantityCode);
