#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QThreadPool>
#include <functional>
#include <future>
#include <memory>
#include <vector>

#include "platform/sheetresult.h"

struct lxw_workbook;
struct lxw_worksheet;

// Builds one workbook by the steps with which the program drives a spreadsheet application,
// named after its automation members: WorkbooksAdd, SheetsAdd, the worksheet names, Paste of the
// clipboard's text on a worksheet, SaveAs, Quit. Each step returns its failure as a value.
//
// The cells stream to temporary files in a private folder from the first Paste on, so that the
// workbook's memory does not grow with its rows; the names are fixed from then on, and the pastes
// on a worksheet go downwards, each below the rows of those before it, so that a table pasted in
// blocks of rows takes only a block's memory. As a spreadsheet application in a process of its own
// would, the object turns a pasted text into cells on a worker thread of its own while the caller
// goes on: Paste hands the clipboard's text over and returns; the worker alone uses the workbook
// and the texts handed to it. A paste that fails on the worker is reported by the next Paste or by
// SaveAs, which then does not do its own step; Quit waits for the paste in hand. SaveAs assembles
// the workbook and writes it under the name given, in the xlsx format (a spreadsheet program's
// default workbook format) whatever the extension, through a temporary file beside it that takes
// the name at the end: a failed save leaves any earlier file of the name as it was. Quit, or the
// end of the object, removes every temporary file; a workbook that was never saved leaves nothing
// behind.
class ExcelApplication {
 public:
  ExcelApplication();
  ~ExcelApplication();
  ExcelApplication(const ExcelApplication&) = delete;
  ExcelApplication& operator=(const ExcelApplication&) = delete;

  // There is no window to show: the application always works unseen.
  void SetVisible(bool) {}
  // With alerts on, saving over an existing file fails, as a declined replace question would;
  // with alerts off the file is replaced without a question. On at the start.
  void SetDisplayAlerts(bool displayAlerts) { displayAlerts_ = displayAlerts; }

  // A new workbook holding one worksheet, "Sheet1". One workbook at a time.
  SheetResult WorkbooksAdd();
  // count more worksheets after the others, named "Sheet" with their position ("Sheet2" ...).
  SheetResult SheetsAdd(int count);
  // Names worksheet index (1 ... the worksheet count). A name is 1 to 31 characters long, holds
  // none of []:*?/\, neither begins nor ends with an apostrophe, and differs from the other
  // worksheets' names also when letter case is ignored.
  SheetResult SetWorksheetName(int index, const QString& name);
  // Pastes the system clipboard's text on worksheet index from the first cell of row (counted
  // from 1), as Paste with a destination range does: a value that reads as a plain decimal number
  // becomes a number cell, any other value a text cell (see PastedNumber). An empty clipboard
  // writes nothing. A paste starts below the rows of every earlier paste on the worksheet. The
  // cells are written on the worker after the call has returned.
  SheetResult Paste(int index, int row = 1);
  SheetResult SaveAs(const QString& fileName);
  // Waits for the worker, then drops the workbook, saved or not, with its temporary files.
  void Quit();

 private:
  enum class State { NoWorkbook, Naming, Pasting, Assembled, Broken };

  QString WorkbookPath() const;
  SheetResult CheckIndex(int index) const;
  // Hands the step to the worker; the caller waits for its outcome, never running it itself.
  std::future<SheetResult> HandToWorker(std::function<SheetResult()> step);
  // Runs the step on the worker and waits for it.
  SheetResult RunOnWorker(std::function<SheetResult()> step);
  // Waits for the paste in hand, if any, and gives its outcome.
  SheetResult PasteOutcome();
  SheetResult StartWorksheets();
  SheetResult AssembleWorkbook();

  State state_ = State::NoWorkbook;
  bool displayAlerts_ = true;
  QStringList names_;
  std::vector<int> pastedFrom_;  // per worksheet: the first row of its last paste, 0 for none
  std::unique_ptr<QTemporaryDir> folder_;
  // The library's workbook and worksheets, which only the worker uses.
  lxw_workbook* workbook_ = nullptr;
  std::vector<lxw_worksheet*> worksheets_;
  std::vector<int> freeRows_;       // per worksheet: the first row (from 0) below its pasted rows
  QThreadPool worker_;              // of one thread
  std::future<SheetResult> paste_;  // the paste in hand, if any
};
