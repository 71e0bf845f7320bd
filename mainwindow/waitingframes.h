#pragma once

#include <QEventLoop>
#include <exception>
#include <functional>

class Tfrmmain;

// What the meter sent and could not be stored yet (a disk that is full, a database that another
// program locks) waits in the carry (link/framescanner.h), in the order it came. It is stored a
// slice at a time, the window's events running between slices, so that a long wait is stored
// without freezing the window; and it is tried again every few seconds while it waits.

// Milliseconds of storing in one slice.
inline constexpr double SliceMs = 100;
// Milliseconds after the last slice of storing before what still waits is tried again.
inline constexpr double StoreRetryMs = 3000;

// Where a slice of storing that begins now ends, on the clock's tick count; notes that storing ran.
double StartSlice();

// Storing what came from the port runs while one lives: a batch's, a close's or a retry's. The
// clock's retry starts none inside another, whose slices let the window's events run.
class StoringScope {
 public:
  StoringScope();
  ~StoringScope();
  StoringScope(const StoringScope&) = delete;
  StoringScope& operator=(const StoringScope&) = delete;
};
bool StoringRuns();

// Stores one slice of what waits in the carry; returns the failure.
std::exception_ptr StoreSlice();

// Stores what waits in the carry, a slice at a time, letting the window's events that the flags
// allow run between slices, until no complete frame waits or storing fails; returns the failure.
// Shows the first stored record when stored records came.
std::exception_ptr StoreWaitingFrames(Tfrmmain& frmmain, QEventLoop::ProcessEventsFlags between);

// Stored records decoded since the batch began: the first of them is shown.
void ShowFirstStoredRecord(Tfrmmain& frmmain);

// Rethrows a failure to store received bytes, unless one was reported since the last batch that
// stored everything, or since Stop: a disk that stays full fails every batch, and a message each
// time would bury Stop under boxes.
void ReportStoreFailureOnce(const std::exception_ptr& failure);

// How the port of the meter link closes, for Stop, a change of port, closing, the screen-size
// restart and a staging folder that cannot be made at Start alike: the port closes, and every byte
// it received up to the close goes behind the carry; then the caller's steps run (the folder
// steps, a new port), an error they throw being the first failure; then what waits is stored (the
// window's own input waits meanwhile). Returns the first failure, for the caller to report once
// its steps are done. The Chinese edition passes over a failure to store.
std::exception_ptr CloseLink(Tfrmmain& frmmain, const std::function<void()>& steps = {});

// Before closing or the restart ends the link: every byte the port received goes behind the
// carry, and the port, staying open, holds its intake (TMSComm::HoldTakingInput): what the meter
// sends from then on is kept aside. Then what waits is stored. When received frames still cannot be
// stored, the user is told how many would be lost and asked whether to close anyway, in both
// editions; the question is the one message about that failure, and what Yes loses is what it
// says. Returns false when the user goes back: what was kept aside is handed on, and monitoring
// goes on as before. Returns true with the intake still held: a close that does not complete after
// all resumes it.
bool ConfirmClosing(Tfrmmain& frmmain);
