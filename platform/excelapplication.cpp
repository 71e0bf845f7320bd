/*
 * Turns the spreadsheet-application steps into libxlsxwriter calls through phases kept in state_.
 * While Naming, the names collect in memory; the first Paste or SaveAs starts the library
 * workbook, and SaveAs closes it into the private folder and copies the file out. Every library
 * call runs on the single worker thread. Paste only queues its step and keeps the future in
 * paste_, which each later public step collects first. A failed start or close leaves state_
 * Broken, and only Quit, which resets it to NoWorkbook, gets past that.
 */
#include "platform/excelapplication.h"

#include <xlsxwriter.h>

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>
#include <algorithm>
#include <cstdio>
#include <exception>
#include <future>
#include <optional>

#include "platform/pastedtext.h"

namespace {

constexpr qsizetype maxNameLength = 31;
const QString forbiddenNameCharacters = QStringLiteral("[]:*?/\\");

QString LibraryError(lxw_error error) { return QString::fromUtf8(lxw_strerror(error)); }

// Checks length, forbidden characters, apostrophes, then duplicates ignoring case, and returns the
// first broken rule's message or nothing; with otherNames holding "Data", "DATA" is refused.
std::optional<QString> NameFault(const QString& name, const QStringList& otherNames) {
  if (name.isEmpty() || name.size() > maxNameLength) {
    return QStringLiteral("A worksheet name has 1 to %1 characters: \"%2\"")
        .arg(maxNameLength)
        .arg(name);
  }
  for (const QChar character : name) {
    if (forbiddenNameCharacters.contains(character)) {
      return QStringLiteral("A worksheet name holds none of %1: \"%2\"")
          .arg(forbiddenNameCharacters, name);
    }
  }
  if (name.startsWith(u'\'') || name.endsWith(u'\'')) {
    return QStringLiteral("A worksheet name neither begins nor ends with an apostrophe: \"%1\"")
        .arg(name);
  }
  if (otherNames.contains(name, Qt::CaseInsensitive)) {
    return QStringLiteral("Another worksheet is named \"%1\"").arg(name);
  }
  return std::nullopt;
}

// Copies the assembled workbook to its name through a temporary file beside it.
SheetResult CopyTo(const QString& workbookPath, const QString& fileName) {
  QFile workbook(workbookPath);
  if (!workbook.open(QIODevice::ReadOnly)) {
    return SheetResult::Failed(
        QStringLiteral("Cannot read the workbook: %1").arg(workbook.errorString()));
  }
  // QSaveFile writes to a temporary file and renames it onto fileName only at commit; each early
  // return drops it uncommitted, so an existing file of that name stays as it was.
  QSaveFile target(fileName);
  if (!target.open(QIODevice::WriteOnly)) {
    return SheetResult::Failed(
        QStringLiteral("Cannot create %1: %2").arg(fileName, target.errorString()));
  }
  constexpr qint64 chunk = 1 << 20;
  while (!workbook.atEnd()) {
    const QByteArray bytes = workbook.read(chunk);
    if (bytes.isEmpty()) {
      return SheetResult::Failed(
          QStringLiteral("Cannot read the workbook: %1").arg(workbook.errorString()));
    }
    if (target.write(bytes) != bytes.size()) break;  // the commit fails with the reason
  }
  if (!target.commit()) {
    return SheetResult::Failed(
        QStringLiteral("Cannot write %1: %2").arg(fileName, target.errorString()));
  }
  return SheetResult::Done();
}

// Writes the cells of a pasted text on a worksheet from row first (from 0), which must not lie
// above freeRow, the first row below the cells written before; freeRow moves below the new ones.
SheetResult PasteCells(lxw_worksheet* sheet, const QString& name, const QString& text, int first,
                       int& freeRow) {
  // Example: an earlier paste of three rows from first 0 left freeRow 3; a paste at first 2 is
  // refused as row 3, the rows down to 3 being taken.
  if (first < freeRow) {
    return SheetResult::Failed(
        QStringLiteral(
            "Cannot paste on worksheet \"%1\" at row %2: the rows down to %3 hold pasted "
            "text")
            .arg(name)
            .arg(first + 1)
            .arg(freeRow));
  }
  lxw_error error = LXW_NO_ERROR;
  try {
    // The callback returns true only while the library accepts each write, and error keeps the
    // last write's result for the check after the walk.
    ForEachPastedValue(text, [&](int row, int column, QStringView value) {
      const auto sheetRow = static_cast<lxw_row_t>(first + row);
      if (const std::optional<double> number = PastedNumber(value)) {
        error = worksheet_write_number(sheet, sheetRow, column, *number, nullptr);
      } else {
        error =
            worksheet_write_string(sheet, sheetRow, column, value.toUtf8().constData(), nullptr);
      }
      // freeRow refers into freeRows_, which only the worker touches; values in rows 0 to 2 pasted
      // at first 4 leave it at 7.
      freeRow = std::max(freeRow, first + row + 1);
      return error == LXW_NO_ERROR;
    });
  } catch (const std::exception& failure) {
    return SheetResult::Failed(QStringLiteral("Cannot paste on worksheet \"%1\": %2")
                                   .arg(name, QString::fromLocal8Bit(failure.what())));
  }
  if (error != LXW_NO_ERROR) {
    return SheetResult::Failed(
        QStringLiteral("Cannot paste on worksheet \"%1\": %2").arg(name, LibraryError(error)));
  }
  return SheetResult::Done();
}

}  // namespace

ExcelApplication::ExcelApplication() {
  // One thread that never expires runs every library step, one at a time and in the order they
  // were handed over.
  worker_.setMaxThreadCount(1);
  worker_.setExpiryTimeout(-1);
}

ExcelApplication::~ExcelApplication() { Quit(); }

SheetResult ExcelApplication::WorkbooksAdd() {
  if (state_ != State::NoWorkbook) {
    return SheetResult::Failed(QStringLiteral("A workbook is already open"));
  }
  folder_ = std::make_unique<QTemporaryDir>();
  // On failure folder_ is dropped and state_ stays NoWorkbook, so the call can be retried.
  if (!folder_->isValid()) {
    const QString reason = folder_->errorString();
    folder_.reset();
    return SheetResult::Failed(
        QStringLiteral("Cannot make a temporary folder in %1: %2").arg(QDir::tempPath(), reason));
  }
  names_ = {QStringLiteral("Sheet1")};
  state_ = State::Naming;
  return SheetResult::Done();
}

SheetResult ExcelApplication::SheetsAdd(int count) {
  if (state_ != State::Naming) {
    return SheetResult::Failed(
        QStringLiteral("Worksheets are added to a new workbook before anything is pasted"));
  }
  if (count < 1) return SheetResult::Failed(QStringLiteral("Cannot add %1 worksheets").arg(count));
  for (int added = 0; added < count; ++added) {
    QString name;
    // name starts empty so the loop runs at least once; numbering starts after the current count
    // and skips names taken ignoring case: with "Sheet1" and "sheet3" the next is "Sheet4".
    for (int number = names_.size() + 1;
         name.isEmpty() || names_.contains(name, Qt::CaseInsensitive); ++number) {
      name = QStringLiteral("Sheet%1").arg(number);
    }
    names_ << name;
  }
  return SheetResult::Done();
}

SheetResult ExcelApplication::SetWorksheetName(int index, const QString& name) {
  if (state_ != State::Naming) {
    return SheetResult::Failed(
        QStringLiteral("Worksheets are named in a new workbook before anything is pasted"));
  }
  if (SheetResult valid = CheckIndex(index); !valid.Ok()) return valid;
  QStringList otherNames = names_;
  // The worksheet's own name is left out of the comparison, so "Sheet1" may become "SHEET1".
  otherNames.removeAt(index - 1);
  if (const std::optional<QString> fault = NameFault(name, otherNames)) {
    return SheetResult::Failed(*fault);
  }
  names_[index - 1] = name;
  return SheetResult::Done();
}

SheetResult ExcelApplication::Paste(int index, int row) {
  // Collecting the earlier outcome first means at most one paste is ever in hand, and a failed one
  // is reported instead of this paste.
  if (SheetResult earlier = PasteOutcome(); !earlier.Ok()) return earlier;
  if (state_ == State::Naming) {
    if (SheetResult started = StartWorksheets(); !started.Ok()) return started;
  }
  if (state_ != State::Pasting) {
    return SheetResult::Failed(QStringLiteral("No workbook takes pasted text"));
  }
  if (SheetResult valid = CheckIndex(index); !valid.Ok()) return valid;
  if (row < 1 || row > static_cast<int>(LXW_ROW_MAX)) {
    return SheetResult::Failed(QStringLiteral("There is no row %1").arg(row));
  }
  // Only the start row is checked here; row 3 after five rows pasted from row 1 passes, then fails
  // on the worker in PasteCells.
  if (row <= pastedFrom_[index - 1]) {
    return SheetResult::Failed(
        QStringLiteral("Worksheet \"%1\" already holds pasted text").arg(names_[index - 1]));
  }
  // Recorded before the worker runs, so even a failed paste blocks later pastes at or above its
  // row.
  pastedFrom_[index - 1] = row;
  paste_ = HandToWorker(
      [this, index, row, name = names_[index - 1], text = QGuiApplication::clipboard()->text()] {
        return PasteCells(worksheets_[index - 1], name, text, row - 1, freeRows_[index - 1]);
      });
  return SheetResult::Done();
}

SheetResult ExcelApplication::SaveAs(const QString& fileName) {
  if (SheetResult pasted = PasteOutcome(); !pasted.Ok()) return pasted;
  // The pending steps run in order, so one SaveAs on a fresh workbook starts and assembles it;
  // afterwards pastes fail and SaveAs only copies the same file again.
  if (state_ == State::Naming) {
    if (SheetResult started = StartWorksheets(); !started.Ok()) return started;
  }
  if (state_ == State::Pasting) {
    if (SheetResult assembled = AssembleWorkbook(); !assembled.Ok()) return assembled;
  }
  if (state_ != State::Assembled) return SheetResult::Failed(QStringLiteral("No workbook to save"));
  if (displayAlerts_ && QFileInfo::exists(fileName)) {
    return SheetResult::Failed(QStringLiteral("%1 already exists").arg(fileName));
  }
  return CopyTo(WorkbookPath(), fileName);
}

void ExcelApplication::Quit() {
  // Closing is the library's one way to release the worksheets' temporary files; the workbook it
  // writes goes with the private folder.
  (void)PasteOutcome();
  if (state_ == State::Pasting) (void)AssembleWorkbook();
  names_.clear();
  pastedFrom_.clear();
  folder_.reset();
  state_ = State::NoWorkbook;
}

QString ExcelApplication::WorkbookPath() const {
  return folder_->filePath(QStringLiteral("workbook.xlsx"));
}

SheetResult ExcelApplication::CheckIndex(int index) const {
  if (index >= 1 && index <= names_.size()) return SheetResult::Done();
  return SheetResult::Failed(
      QStringLiteral("There is no worksheet %1 of %2").arg(index).arg(names_.size()));
}

std::future<SheetResult> ExcelApplication::HandToWorker(std::function<SheetResult()> step) {
  // QThreadPool takes a copyable callable and packaged_task is move-only, so the task is shared;
  // an exception the step throws is stored in the future and rethrown by get.
  const auto task = std::make_shared<std::packaged_task<SheetResult()>>(std::move(step));
  std::future<SheetResult> outcome = task->get_future();
  worker_.start([task] { (*task)(); });
  return outcome;
}

SheetResult ExcelApplication::RunOnWorker(std::function<SheetResult()> step) {
  return HandToWorker(std::move(step)).get();
}

SheetResult ExcelApplication::PasteOutcome() {
  // get makes the future invalid, so each paste's outcome is given once and later calls return
  // Done.
  return paste_.valid() ? paste_.get() : SheetResult::Done();
}

SheetResult ExcelApplication::StartWorksheets() {
  // names_ and the paths are captured as copies; the lambda is mutable because tmpdir takes a
  // non-const char pointer into folder.
  const SheetResult started = RunOnWorker([this, names = names_,
                                           workbookPath = QFile::encodeName(WorkbookPath()),
                                           folder = QFile::encodeName(folder_->path())]() mutable {
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    options.tmpdir = folder.data();
    workbook_ = workbook_new_opt(workbookPath.constData(), &options);
    if (!workbook_) {
      return SheetResult::Failed(
          QStringLiteral("Cannot start a workbook in %1").arg(QFile::decodeName(folder)));
    }
    for (const QString& name : names) {
      lxw_worksheet* const worksheet = workbook_add_worksheet(workbook_, name.toUtf8().constData());
      if (!worksheet) {
        return SheetResult::Failed(QStringLiteral("Cannot add the worksheet \"%1\"").arg(name));
      }
      worksheets_.push_back(worksheet);
    }
    freeRows_.assign(worksheets_.size(), 0);
    return SheetResult::Done();
  });
  state_ = started.Ok() ? State::Pasting : State::Broken;
  if (started.Ok()) pastedFrom_.assign(names_.size(), 0);
  return started;
}

SheetResult ExcelApplication::AssembleWorkbook() {
  const SheetResult assembled = RunOnWorker([this] {
    // The library closes the temporary file of a worksheet only when the worksheet holds cells
    // (its first row is set then), and would keep the others open for the life of the program.
    for (lxw_worksheet* const sheet : worksheets_) {
      if (sheet->dim_rowmin != LXW_ROW_MAX || !sheet->optimize_tmpfile) continue;
      std::fclose(sheet->optimize_tmpfile);
      sheet->optimize_tmpfile = nullptr;
    }
    const lxw_error error = workbook_close(workbook_);  // frees the workbook, written or not
    workbook_ = nullptr;
    worksheets_.clear();
    freeRows_.clear();
    if (error != LXW_NO_ERROR) {
      return SheetResult::Failed(
          QStringLiteral("Cannot assemble the workbook: %1").arg(LibraryError(error)));
    }
    return SheetResult::Done();
  });
  state_ = assembled.Ok() ? State::Assembled : State::Broken;
  return assembled;
}
