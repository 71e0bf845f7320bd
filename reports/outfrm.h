#pragma once

#include <QDialog>
#include <memory>
#include <vector>

#include "platform/adoquery.h"
#include "platform/sheetresult.h"
#include "reports/exporttexts.h"

class ExcelApplication;
class QEvent;
class TADOConnection;
class Ui_Tfrmout;

// The export dialog: rebuilds the five store tables from the stored records and writes the ten
// record tables to spreadsheet files named by the output prefix in Edit1 — in the English
// edition one file per table, after which the dialog closes; in the Chinese edition one workbook
// of ten worksheets, after which it stays open. Its queries use the main window's connection.
class Tfrmout : public QDialog {
  Q_OBJECT

 public:
  // parent is the main window, which the workbook export repaints between its tables.
  explicit Tfrmout(TADOConnection& connection, QWidget* parent = nullptr);
  ~Tfrmout() override;

 public slots:
  // "...": picks the output prefix with the save dialog.
  void SpeedButton1Click();
  // Leaving the prefix's edit box.
  void Edit1Exit();
  // Export: rebuilds the store tables, then exports. The button is disabled, and the dialog
  // cannot be closed, until the click has ended.
  void BitBtn1Click();
  // Closing (Escape, the close box) is refused while the click runs.
  void reject() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ApplyEdition();
  void FormCreate();
  void ExportClick();
  void SetStatus(const QString& text);
  void ResetState();
  bool AnyTableHasRows();
  SheetResult ExportTablesToExcelWorkbook();
  SheetResult BuildWorkbook(ExcelApplication& excel, const QString& fileName);

  const std::unique_ptr<Ui_Tfrmout> ui_;  // the controls laid out in forms/outfrm.ui
  TADOQuery qtemp;
  std::vector<ExportTable> tables_;  // ADOpower ... ADOdyxbmemo, in export order
  bool exporting_ = false;
};

// The dialog while it is open; empty otherwise.
extern Tfrmout* frmout;
