#pragma once

#include <exception>

class Tfrmmain;

// The receive batch and the handlers around it. Everything runs on the user-interface thread; a
// batch lets window messages run once per pass, so Stop, the clock and comm events run inside it.
// The handlers report errors that they leave unhandled as the default error handler would.

// Start (and the hidden BitBtn31 that comm events click): opens the port when it is closed and
// runs one batch; a port that fails to open shows the Start message and the stopped state. A
// staging folder that cannot be made stops the link as Stop does, with one message that names it
// and the reason.
void BitBtn31Click(Tfrmmain& frmmain);

// One batch, the port being open: decodes staging files found waiting, then, once more than
// 50 ms have passed since the last activity, takes the bytes waiting at the port (exactly as many
// as were counted; later ones wait for the next batch), writes them as staging file 0, decodes it
// and runs the end steps. Stop ends it without end steps; a batch nested inside it ends both.
// A staging folder that is missing is made first. A staging file is dropped once read: what a
// decoder's error did not store waits in the carry, and so does a read that no staging file could
// take whole. A failure to store while decoding the bytes just read ends the batch with its end
// steps, so that monitoring goes on; a failure while replaying a waiting file ends it at once, and
// the next batch goes on with the next file. Either reaches the caller unless one was reported
// since the last batch that stored everything, or since Stop; the Chinese edition passes over the
// first kind.
void ReceiveBatch(Tfrmmain& frmmain);

// Decodes the bytes waiting at the port, and the frames that wait in the carry, as a batch would,
// so that closing the port loses no complete frame. Errors reach the caller; the Chinese edition
// passes over a failure to store, as its batch does.
void StoreBytesLeftAtPort(Tfrmmain& frmmain);

// Rethrows a failure to store received bytes, unless one was reported since the last batch that
// stored everything, or since Stop: a disk that stays full fails every batch, and a message each
// time would bury Stop under boxes.
void ReportStoreFailureOnce(const std::exception_ptr& failure);

// The comm event: blinks the activity picture and, unless a comm-started batch runs, starts one.
void MSComm2Comm(Tfrmmain& frmmain);

// Stop: stores the bytes left at the port, closes the port, shows the stopped state, asks a
// waiting batch to leave and empties the staging folder. A failure while decoding, or a staging
// folder that cannot be made again, is reported after the other steps. A failure to store met
// after Stop is reported again.
void BitBtn2Click(Tfrmmain& frmmain);

// The one-second clock: shows the time; the first tick empties the staging folder (and reports one
// that cannot be made again).
void Timer1Timer(Tfrmmain& frmmain);
