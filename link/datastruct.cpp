/*
 * Defines the storage for the shared flags and globals, which start as 0, an empty string or
 * array, or an invalid date-time.
 */
#include "link/datastruct.h"

std::uint8_t ModeUnchanged = 0;
QString CurrentTableName;
QDateTime FrameArrivalTime;

std::uint8_t DataReceived = 0;

std::uint8_t MemoTransferDone = 0;
std::uint8_t MemoTableCleared = 0;
std::uint8_t BatchStarted = 0;
std::uint8_t StopRequested = 0;
std::uint8_t MonitorRunning = 0;
std::int32_t StagingFileNo = 0;
std::uint8_t TimerFirstTick = 0;
double LastActivityTick = 0;
double LastMemoBatchTick = 0;
double LastStoreTick = 0;
std::uint8_t StoreFailureReported = 0;
QByteArray ReceivedBytes;
QString ReceivedLine;
