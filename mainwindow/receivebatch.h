#pragma once

class Tfrmmain;

// The receive batch and the handlers around it. Everything runs on the user-interface thread; a
// batch lets window messages run once per pass, so Stop, the clock and comm events run inside it.
// The handlers report errors that they leave unhandled as the default error handler would.

// Start (and the hidden BitBtn31 that comm events click): opens the port when it is closed and
// runs one batch; a port that fails to open shows the Start message and the stopped state.
void BitBtn31Click(Tfrmmain& frmmain);

// One batch, the port being open: decodes staging files found waiting, then, once more than
// 50 ms have passed since the last activity, takes the bytes waiting at the port (exactly as many
// as were counted; later ones wait for the next batch), writes them as staging file 0, decodes it
// behind what waits in the carry and runs the end steps. Stop ends it without end steps; a batch
// nested inside it ends both. Each row is stamped with the moment its frame came from the port (a
// waiting staging file's frames with the moment the file was written).
//
// What waits is stored a slice at a time; between slices the window's events run and the port is
// read again, its bytes passing through the staging file behind the rest, until nothing complete
// waits. A staging file is dropped once read: what a decoder's error did not store waits in the
// carry, and so does a read that no staging file could take whole, or that found no staging folder
// (made again first when it went away). A failure to store while decoding what was read ends the
// batch with its end steps, so that monitoring goes on; a staging folder that cannot be made again
// at the end is such a failure too. A failure while replaying a waiting file ends the batch at
// once, and the next batch goes on with the next file. Either reaches the caller unless one was
// reported since the last batch that stored everything, or since Stop; the Chinese edition passes
// over the first kind. A staging folder that cannot be made when this batch has just opened the
// port stops the link as Stop does, with one message that names it and the reason.
void ReceiveBatch(Tfrmmain& frmmain);

// The comm event: blinks the activity picture and, unless a comm-started batch runs, starts one.
void MSComm2Comm(Tfrmmain& frmmain);

// Stop: closes the port, taking every byte it received; shows the stopped state, asks a waiting
// batch to leave and empties the staging folder; stores what waits; leaves Start ready. A staging
// folder that cannot be made again, or a failure to store, is reported after those steps; a
// failure to store met after Stop is reported anew (the Chinese edition passes over it).
void BitBtn2Click(Tfrmmain& frmmain);

// The one-second clock: shows the time; the first tick empties the staging folder (and reports one
// that cannot be made again). While frames wait to be stored and nothing has stored for some
// seconds, it tries again: while the port is open through a batch, as a comm event would start
// one; else a slice at a time (StoreNextSlice), reporting a failure as a batch does.
void Timer1Timer(Tfrmmain& frmmain);

// The next slice of storing what waits while the link is stopped, which the clock began; it runs
// from the window's events, as a clock tick does.
void StoreNextSlice(Tfrmmain& frmmain);
