#pragma once

#include "link/meterframe.h"

class MeterDisplay;
class TCustomADODataSet;

// The main window's open data sets on the five live tables.
struct LiveTables {
  TCustomADODataSet& ADOTable1;  // power
  TCustomADODataSet& ADOTable2;  // PowerYs
  TCustomADODataSet& ADOTable3;  // ThreePowerYs
  TCustomADODataSet& ADOTable4;  // dlxb
  TCustomADODataSet& ADOTable5;  // dyxb
};

// The decoders of the five live frame kinds. Each takes one complete frame, marks that data has
// been received, appends the frame's row to its table with the current time as its time stamp, and
// shows the frame on the display: the mode's panels, the readout of the chart tab (the mode's
// default tab for the first frame of a run, ModeUnchanged 0, after which ModeUnchanged is 1), the
// strip charts or harmonic bars, and the mode's title. Database errors reach the caller.
void DecodePowerFrame(const FrameBuffer& frame, MeterDisplay& display, TCustomADODataSet& table);
void DecodePowerFactorFrame(const FrameBuffer& frame, MeterDisplay& display,
                            TCustomADODataSet& table);
void DecodeThreePhaseFrame(const FrameBuffer& frame, MeterDisplay& display,
                           TCustomADODataSet& table);
void DecodeCurrentHarmonicFrame(const FrameBuffer& frame, MeterDisplay& display,
                                TCustomADODataSet& table);
void DecodeVoltageHarmonicFrame(const FrameBuffer& frame, MeterDisplay& display,
                                TCustomADODataSet& table);

// Binds the five decoders into FrameDecoders(), on the display and the tables, which must outlive
// the binding.
void InstallLiveDecoders(MeterDisplay& display, const LiveTables& tables);

// Unbinds the five decoders, before the display or the tables go.
void RemoveLiveDecoders();
