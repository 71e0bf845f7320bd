/*
 * Stores the received bytes that wait in the carry, a slice at a time, with the window's events
 * running between slices. Every run of storing lives inside a StoringScope, and the count of live
 * scopes tells other code whether storing is already running. CloseLink and ConfirmClosing first
 * take every byte the port has received and put it behind the carry, then call StoreWaitingFrames.
 * When a stored-record transfer has finished, StoreWaitingFrames shows that batch's first record.
 * Failures come back as exception pointers, so callers decide when to report them;
 * ReportStoreFailureOnce rethrows one only until StoreFailureReported is set.
 */
#include "mainwindow/waitingframes.h"

#include <QCoreApplication>
#include <QDateTime>
#include <cstdint>
#include <vector>

#include "link/datastruct.h"
#include "link/edition.h"
#include "link/framescanner.h"
#include "mainwindow/main.h"
#include "mainwindow/receivetexts.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/mscomm.h"

namespace {

// Copies the port's bytes into a byte vector for CarryBytes, keeping their arrival times
// alongside.
void CarryPortBytes(const QByteArray& bytes, const ArrivalTimes& arrivals) {
  CarryBytes(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), arrivals);
}

// Count of live StoringScope objects. Nested scopes add up, so StoringRuns stays true until the
// outermost scope ends.
int storingNow = 0;

// A null failure gives an empty reason.
QString Reason(const std::exception_ptr& failure) {
  try {
    if (failure) std::rethrow_exception(failure);
  } catch (const std::exception& error) {
    return QString::fromUtf8(error.what());
  }
  return QString();
}

}  // namespace

// For example, a tick count of 5000 gives a slice end of 5100 with SliceMs at 100. The start tick
// is kept as the last storing time.
double StartSlice() {
  LastStoreTick = CurrentClock().TickCount();
  return LastStoreTick + SliceMs;
}

StoringScope::StoringScope() { ++storingNow; }

StoringScope::~StoringScope() { --storingNow; }

bool StoringRuns() { return storingNow > 0; }

// Only std::exception failures are captured; the caller gets null when the slice succeeded.
std::exception_ptr StoreSlice() {
  try {
    DecodeStagedBytes({}, {}, StartSlice());
  } catch (const std::exception&) {
    return std::current_exception();
  }
  return nullptr;
}

std::exception_ptr StoreWaitingFrames(Tfrmmain& frmmain, QEventLoop::ProcessEventsFlags between) {
  const StoringScope storing;
  while (FramesWaitInCarry()) {
    if (std::exception_ptr failure = StoreSlice()) return failure;
    // Waiting frames are checked again, so events are not run after the last slice that emptied
    // the carry.
    if (FramesWaitInCarry()) QCoreApplication::processEvents(between);
  }
  ShowFirstStoredRecord(frmmain);
  return nullptr;
}

void ShowFirstStoredRecord(Tfrmmain& frmmain) {
  // The flag is cleared first, so each finished transfer moves the grid to its first row and runs
  // the cell-click handler just once.
  if (MemoTransferDone != 1) return;
  MemoTransferDone = 0;
  LastMemoBatchTick = CurrentClock().TickCount();
  frmmain.ADOTable11->First();
  frmmain.DBGrid6CellClick();
}

void ReportStoreFailureOnce(const std::exception_ptr& failure) {
  if (!failure || StoreFailureReported == 1) return;
  // The flag is set before rethrowing, so later failures return here silently until the flag is
  // cleared again.
  StoreFailureReported = 1;
  std::rethrow_exception(failure);
}

std::exception_ptr CloseLink(Tfrmmain& frmmain, const std::function<void()>& steps) {
  ArrivalTimes arrivals;
  const QByteArray bytes = frmmain.MSComm2->CloseTakingInput(&arrivals);
  CarryPortBytes(bytes, arrivals);
  std::exception_ptr failure;
  if (steps) {
    try {
      steps();
    } catch (const std::exception&) {
      failure = std::current_exception();
    }
  }
  // Clicks wait until the link is closed; the window paints meanwhile.
  std::exception_ptr storeFailure = StoreWaitingFrames(frmmain, QEventLoop::ExcludeUserInputEvents);
  // In this edition only a failure thrown by the caller's steps is returned.
  if (CurrentEdition() == Edition::Chinese) storeFailure = nullptr;
  return failure ? failure : storeFailure;
}

bool ConfirmClosing(Tfrmmain& frmmain) {
  TMSComm& comm = *frmmain.MSComm2;
  ArrivalTimes arrivals;
  const QByteArray bytes = comm.HoldTakingInput(&arrivals);
  CarryPortBytes(bytes, arrivals);
  const std::exception_ptr failure =
      StoreWaitingFrames(frmmain, QEventLoop::ExcludeUserInputEvents);
  const int waiting = WaitingFrameCount();
  if (waiting == 0) return true;
  // Marked as reported, so the question below is the only message about this failure.
  StoreFailureReported = 1;
  if (CurrentDialogs().Confirm(ClosingLosesFramesQuestion(waiting, Reason(failure)))) return true;
  // The user chose to go back: the bytes held aside are passed on, and intake goes on as before.
  comm.ResumeIntake();
  return false;
}
