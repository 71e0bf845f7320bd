#pragma once

#include <QDialog>
#include <memory>

#include "platform/adoquery.h"

class QShowEvent;
class TADOConnection;
class Ui_Tfrmprint;
struct ReportChoice;

// The print dialog: the user picks one of the ten reports and prints it from its preview. A
// stored report first rebuilds its store table from MEMOs.
class Tfrmprint : public QDialog {
  Q_OBJECT

 public:
  // The reports and the dialog's scratch query work on the connection.
  explicit Tfrmprint(TADOConnection& connection, QWidget* parent = nullptr);
  ~Tfrmprint() override;

  // Starts on the first report.
  void FormShow();

  TADOQuery qtemp{QStringLiteral("qtemp")};

 public slots:
  // Runs the report chosen in the selector, testing the choice in the order 0, 5, 1, 6, 2, 7, 3,
  // 8, 4, 9 and reading it again before each test; text that names no report does nothing. The
  // button is disabled while the click runs. "Datase no data" ends the click.
  void BitBtn1Click();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FormCreate();
  int SelectedReport() const;
  // false when the report finds no data.
  bool RunLiveReport(const ReportChoice& choice);
  bool RunStoredReport(const ReportChoice& choice);
  void Load(TADOQuery& query, const char* statement);
  void ShowNoData();
  void PrintReport(const ReportChoice& choice);

  const std::unique_ptr<Ui_Tfrmprint> ui_;  // the controls laid out in forms/printfrm.ui
  TADOConnection& connection_;
};

// The dialog while it is open; empty otherwise.
extern Tfrmprint* frmprint;
