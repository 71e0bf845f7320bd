#pragma once

#include "link/meterframe.h"

class MeterDisplay;
class TADOQuery;
class TCustomADODataSet;

// The main window's data set on the stored records and its scratch query.
struct StoredTables {
  TCustomADODataSet& ADOTable11;  // MEMOs
  TADOQuery& qtemp;
};

// The decoders of the five stored frame kinds. Each takes one complete stored frame. The first
// frame of a run of its kind (ModeUnchanged 0, after which ModeUnchanged is 1) shows the stored
// view's panels and the kind's first readout. The first stored frame of a read-out of the meter's
// memory (MemoTableCleared 0), and every frame with record number 0, first empties MEMOs through
// qtemp and reopens ADOTable11. Each then sets MemoTransferDone, marks that data has been received,
// appends its row to MEMOs with the record number, the mode name of the running edition, the
// mode 1 to 5 and the current time as its time stamp, and shows the mode name as the status title.
// Database errors reach the caller.
void DecodePowerMemoFrame(const FrameBuffer& frame, MeterDisplay& display,
                          const StoredTables& tables);
void DecodePowerFactorMemoFrame(const FrameBuffer& frame, MeterDisplay& display,
                                const StoredTables& tables);
void DecodeThreePhaseMemoFrame(const FrameBuffer& frame, MeterDisplay& display,
                               const StoredTables& tables);
void DecodeCurrentHarmonicMemoFrame(const FrameBuffer& frame, MeterDisplay& display,
                                    const StoredTables& tables);
void DecodeVoltageHarmonicMemoFrame(const FrameBuffer& frame, MeterDisplay& display,
                                    const StoredTables& tables);

// Binds the five decoders into FrameDecoders(), on the display and the tables, which must outlive
// the binding.
void InstallStoredDecoders(MeterDisplay& display, const StoredTables& tables);

// Unbinds the five decoders, before the display or the tables go.
void RemoveStoredDecoders();
