#pragma once

#include <QString>
#include <cstdint>
#include <stdexcept>
#include <vector>

class LineBuffer;

// The staging folder "\system" and its staging files, through which the bytes read from the port
// pass on their way to the scanner.

// The staging folder cannot be made: the link cannot go on. what() names the folder and the
// reason.
class StagingFolderError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A staging file cannot be written whole, or one that was read can be neither deleted nor
// emptied. Nothing of it reached the scanner; what() names the file and the reason.
class StagingFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Makes the staging folder unless it is there; throws StagingFolderError when it cannot be made.
void MakeStagingFolder();

// Deletes the staging folder and makes it again, pausing after each step; the window does not
// respond during the pauses. A folder that cannot be deleted stays as it is.
void RenewStagingFolder(int pauseMs);

// Writes the lines as a staging file, each ended by CR LF; no lines, an empty file. The file counts
// only when it is whole: every write, the flush and the close succeed and it is as long as what was
// written. Otherwise what was written is removed and StagingFileError is thrown.
void WriteStagingLines(const LineBuffer& lines, const QString& path);

// Reads a staging file and deletes it. Its bytes are the caller's from then on: were the file read
// again, they would be stored twice. A file that cannot be deleted is emptied instead; one that can
// be neither is not taken (StagingFileError). A file that cannot be read throws as ReadStagingFile
// does and stays as it is.
std::vector<std::uint8_t> TakeStagingFile(const QString& path);
