#pragma once

#include <QString>

// The status texts and messages of the meter link, in the running edition.

// Label75: the port is open and monitoring.
QString MonitoringText();
// Label75: opening failed at Start, and after Stop.
QString MonitorStoppedText();
// Label75: opening failed from the port menu.
QString PortMenuStoppedText();
// The message when the port cannot be opened at Start.
QString StartPortFailedMessage();
// The message when the port cannot be opened from the port menu.
QString PortMenuFailedMessage();
// Label83 at the start of a batch, at its end, and after Stop.
QString BatchStartText();
QString BatchEndText();
QString StopText();
// The staging folder cannot be made, or the staging file in it cannot be written, and why.
QString StagingFolderFailedMessage(const QString& folder, const QString& reason);
QString StagingFileFailedMessage(const QString& file, const QString& reason);
// A staging file that was read can be neither deleted nor emptied, and why.
QString StagingFileNotDeletedMessage(const QString& file, const QString& reason);
// Closing would lose frames that were received and cannot be stored, and why they cannot.
QString ClosingLosesFramesQuestion(int frames, const QString& reason);
