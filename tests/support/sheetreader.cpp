/*
 * Runs the spreadsheet reader script as a child process on a file and turns its JSON output into
 * sheets of typed cells. A reader that cannot run counts as missing, which makes tests skip, and
 * any other error counts as a failure.
 */
#include "support/sheetreader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace {

constexpr int readerMissingExitCode = 77;

ReadCell ToCell(const QJsonArray& cell) {
  // Each cell arrives as [row, column, kind, value]; a kind other than number or text leaves the
  // cell Empty.
  ReadCell read{cell[0].toInt(), cell[1].toInt(), ReadCell::Empty{}};
  const QString kind = cell[2].toString();
  if (kind == QLatin1String("number")) read.value = cell[3].toDouble();
  if (kind == QLatin1String("text")) read.value = cell[3].toString();
  return read;
}

}  // namespace

void PrintTo(const ReadCell& cell, std::ostream* out) {
  *out << "(" << cell.row << ", " << cell.column << ") ";
  if (const double* number = std::get_if<double>(&cell.value)) {
    *out << "number " << *number;
  } else if (const QString* text = std::get_if<QString>(&cell.value)) {
    *out << "text \"" << text->toStdString() << "\"";
  } else {
    *out << "empty";
  }
}

SheetReading ReadSheets(const QString& path) {
  SheetReading reading;
  QProcess reader;
  reader.start(QStringLiteral(SHEET_CELLS_SCRIPT), {path});
  // A script that cannot even start is treated as a missing reader, so the test skips instead of
  // failing.
  if (!reader.waitForStarted()) {
    reading.missingReader = true;
    reading.failure =
        QStringLiteral("The spreadsheet reader %1 cannot start (python3 missing?): %2")
            .arg(QStringLiteral(SHEET_CELLS_SCRIPT), reader.errorString());
    return reading;
  }
  reader.waitForFinished(60000);
  const QString errors = QString::fromUtf8(reader.readAllStandardError());
  // The script exits with readerMissingExitCode when it lacks what it needs to read, and this case
  // also skips.
  if (reader.exitStatus() == QProcess::NormalExit && reader.exitCode() == readerMissingExitCode) {
    reading.missingReader = true;
    reading.failure = QStringLiteral("The spreadsheet reader is missing: %1").arg(errors);
    return reading;
  }
  if (reader.exitStatus() != QProcess::NormalExit || reader.exitCode() != 0) {
    reading.failure = QStringLiteral("The spreadsheet reader failed: %1").arg(errors);
    return reading;
  }
  // Output that is not a JSON array gives an empty array, so the reading has no sheets and no
  // failure.
  for (const QJsonValue sheet : QJsonDocument::fromJson(reader.readAllStandardOutput()).array()) {
    ReadSheet read{sheet[QLatin1String("name")].toString(), {}};
    for (const QJsonValue cell : sheet[QLatin1String("cells")].toArray()) {
      read.cells.push_back(ToCell(cell.toArray()));
    }
    reading.sheets.push_back(std::move(read));
  }
  return reading;
}
