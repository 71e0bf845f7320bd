#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdint>
#include <vector>

#include "link/databasefun.h"

// A fresh program folder in a temporary directory (in the given folder, else in the system's), with
// the folders the program expects. The program folder points at it while the object lives.
class ProgramFolderFixture {
 public:
  explicit ProgramFolderFixture(const QString& parent = QString());
  ~ProgramFolderFixture();
  ProgramFolderFixture(const ProgramFolderFixture&) = delete;
  ProgramFolderFixture& operator=(const ProgramFolderFixture&) = delete;

  QString Path() const { return dir_.path(); }
  // The path of a name below the folder ("dataout/import.xls").
  QString PathOf(const QString& relativeName) const;
  // The names in a subfolder, sorted.
  QStringList Entries(const QString& subfolder) const;
  // Puts a fresh copy of the database file that the build made into data/ and returns its path.
  QString InstallDatabase() const;
  // Copies the program's pictures into icon/.
  void InstallIcons() const;

 private:
  QTemporaryDir dir_;
};

// Writes bytes as a staging file: one line of comma-terminated decimal values ended by CR LF.
void WriteStagingFile(const QString& path, const std::vector<std::uint8_t>& bytes);
// Writes the given lines as they stand, each ended by CR LF.
void WriteTextFile(const QString& path, const QStringList& lines);
