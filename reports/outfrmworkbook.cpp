// The Chinese edition's export: one workbook of ten worksheets, each pasted from the display
// texts of its table through the clipboard.
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <memory>

#include "platform/dialogs.h"
#include "platform/excelapplication.h"
#include "platform/progressbar.h"
#include "reports/outfrm.h"
#include "reports/workbooktext.h"
#include "ui_outfrm.h"

namespace {

// Records pasted at a time: under a megabyte of text.
constexpr int blockRecords = 2048;

// Keeps what the clipboard holds and puts it back when it goes, so that the export's pastes do
// not cost the user the clipboard's content.
class ClipboardKeeper {
 public:
  ClipboardKeeper() {
    if (const QMimeData* held = QGuiApplication::clipboard()->mimeData()) {
      for (const QString& format : held->formats()) kept_->setData(format, held->data(format));
    }
  }
  ~ClipboardKeeper() {
    if (kept_->formats().isEmpty()) {
      QGuiApplication::clipboard()->clear();
    } else {
      QGuiApplication::clipboard()->setMimeData(kept_.release());
    }
  }
  ClipboardKeeper(const ClipboardKeeper&) = delete;
  ClipboardKeeper& operator=(const ClipboardKeeper&) = delete;

 private:
  std::unique_ptr<QMimeData> kept_ = std::make_unique<QMimeData>();
};

}  // namespace

bool Tfrmout::AnyTableHasRows() {
  static const char* const statements[] = {
      "select * from power",        "select * from powerys",
      "select * from threepowerys", "select * from dlxb",
      "select * from dyxb",         "select * from powermemo",
      "select * from powerysmemo",  "select * from threepowerysmemo",
      "select * from dlxbmemo",     "select * from dyxbmemo"};
  bool rows = false;
  for (const char* statement : statements) {
    qtemp.Close();
    qtemp.SQL().clear();
    qtemp.SQL().append(QString::fromLatin1(statement));
    qtemp.Open();
    // One table with rows answers the question.
    rows = qtemp.RecordCount() > 0;
    if (rows) break;
  }
  qtemp.Close();
  return rows;
}

SheetResult Tfrmout::ExportTablesToExcelWorkbook() {
  if (!AnyTableHasRows()) {
    CurrentDialogs().ShowMessage(QStringLiteral("无数据!"));
    return SheetResult::Failed(QStringLiteral("No table holds a record"));
  }
  const ClipboardKeeper keeper;
  QGuiApplication::clipboard()->clear();
  const QString fileName = ui_->Edit1->text() + QStringLiteral(".xls");
  ExcelApplication excel;
  const SheetResult built = BuildWorkbook(excel, fileName);
  if (built.Ok()) SetStatus(QStringLiteral("数据导出完成"));
  excel.Quit();
  return built;
}

SheetResult Tfrmout::BuildWorkbook(ExcelApplication& excel, const QString& fileName) {
  excel.SetVisible(false);
  if (SheetResult added = excel.WorkbooksAdd(); !added.Ok()) return added;
  if (SheetResult added = excel.SheetsAdd(9); !added.Ok()) return added;
  excel.SetDisplayAlerts(false);
  for (std::size_t i = 0; i < tables_.size(); ++i) {
    const SheetResult named =
        excel.SetWorksheetName(static_cast<int>(i) + 1, tables_[i].definition.worksheetName);
    if (!named.Ok()) return named;
  }
  QClipboard* const clipboard = QGuiApplication::clipboard();
  TProgressBar& bar = *ui_->ProgressBar1;
  for (std::size_t i = 0; i < tables_.size(); ++i) {
    TADOQuery& query = *tables_[i].query;
    if (!query.Active()) query.Open();
    bar.SetVisible(true);
    bar.SetMax(query.RecordCount());
    bar.SetPosition(0);
    if (i == 0) SetStatus(tr("Export data..."));
    // The table goes through the clipboard in blocks of records, each pasted below the one
    // before, so that the text in memory is a block's, not the table's: the workbook writes the
    // cells of one block while the next is made.
    query.First();
    int records = 0;
    do {
      const int row = records == 0 ? 1 : records + 2;
      clipboard->setText(WorkbookTableText(tables_[i], bar, records, blockRecords));
      const SheetResult pasted = excel.Paste(static_cast<int>(i) + 1, row);
      clipboard->clear();
      if (!pasted.Ok()) return pasted;
    } while (!query.Eof());
    repaint();
    if (parentWidget() != nullptr) parentWidget()->repaint();
  }
  return excel.SaveAs(fileName);
}
