/*
 * Sets every global that the link, chart and window code keep back to its start value, so that one
 * test's receive flags, buffers, frame carry, selections and edition cannot carry into the next
 * test.
 */
#include "support/programglobals.h"

#include "link/ajtfrm.h"
#include "link/datastruct.h"
#include "link/edition.h"
#include "link/framescanner.h"
#include "link/settings.h"
#include "mainwindow/charttools.h"
#include "mainwindow/harmonicselection.h"
#include "mainwindow/rotation.h"

void ResetProgramGlobals() {
  ModeUnchanged = 0;
  CurrentTableName.clear();
  FrameArrivalTime = QDateTime();
  DataReceived = 0;
  MemoTransferDone = 0;
  MemoTableCleared = 0;
  BatchStarted = 0;
  StopRequested = 0;
  MonitorRunning = 0;
  StagingFileNo = 0;
  TimerFirstTick = 0;
  LastActivityTick = 0;
  LastMemoBatchTick = 0;
  LastStoreTick = 0;
  StoreFailureReported = 0;
  ReceivedBytes.clear();
  ReceivedLine.clear();
  FrameCarry.clear();
  FrameCarryCount = 0;
  FrameCarryArrivals.Clear();
  LastScreenWidth = 0;
  LastScreenHeight = 0;
  FormsScaled = 0;
  // The four harmonic selections start at 1, unlike the counters and flags above, which start at
  // 0.
  SelCurrentHarmonic = 1;
  SelVoltageHarmonic = 1;
  SelStoreCurrentHarmonic = 1;
  SelStoreVoltageHarmonic = 1;
  DisplayRotation = 0;
  ZoomDirection = 0;
  TestHeader = {};
  SetEdition(Edition::English);
}
