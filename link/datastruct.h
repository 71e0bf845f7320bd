#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <cstdint>

// Flags and globals shared by the meter link and the main window. They live for the whole run;
// the byte flags hold 0 or 1.

// 1 when the frame being decoded has the same kind as the frame decoded before it, 0 otherwise.
// Set by the scanner right before every decoder call; cleared by Stop.
extern std::uint8_t ModeUnchanged;

// The name string of the frame kind decoded last; empty until the first frame, never cleared.
extern QString CurrentTableName;

// When the frame being decoded came from the port: the moment its last byte was read. Set by the
// scanner right before every decoder call, invalid outside one and when the moment is not known;
// the decoders stamp the frame's row with it.
extern QDateTime FrameArrivalTime;

// At least one frame has been decoded since start-up (or the screen-size restart said so).
extern std::uint8_t DataReceived;

// Flags and counters of the receive batch.

// A stored frame was decoded in the current batch; cleared by the batch end that shows the first
// stored record.
extern std::uint8_t MemoTransferDone;
// MEMOs was already emptied for the read-out of stored records that is coming in.
extern std::uint8_t MemoTableCleared;
// A batch started by a comm event runs; while it is set, comm events start no batch.
extern std::uint8_t BatchStarted;
// The running batch must leave its loop at its next pass.
extern std::uint8_t StopRequested;
// The batch loop runs. The end of a batch nested in another clears it for both.
extern std::uint8_t MonitorRunning;
// Number of the next staging file the batch looks for; 0 between batches.
extern std::int32_t StagingFileNo;
// The clock's one-time work (emptying the staging folder) is done.
extern std::uint8_t TimerFirstTick;
// Tick count in milliseconds when the batch started or last replayed a staging file.
extern double LastActivityTick;
// Tick count in milliseconds when the last batch that brought stored records ended.
extern double LastMemoBatchTick;
// Tick count in milliseconds when a slice of storing what came from the port last began.
extern double LastStoreTick;
// A failure to store received bytes was reported, and no batch has stored everything since, nor
// has Stop run: later failures pass without a message.
extern std::uint8_t StoreFailureReported;
// The bytes of the last port read and the staging line built from them.
extern QByteArray ReceivedBytes;
extern QString ReceivedLine;
