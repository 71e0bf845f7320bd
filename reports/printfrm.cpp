#include "reports/printfrm.h"

#include <QScopeGuard>
#include <QShowEvent>
#include <array>
#include <exception>

#include "link/ajtfrm.h"
#include "link/edition.h"
#include "link/settings.h"
#include "platform/dialogs.h"
#include "platform/dialogwindow.h"
#include "platform/handlererror.h"
#include "platform/qrcontrols.h"
#include "reports/dlxbprint.h"
#include "reports/dyxbprint.h"
#include "reports/memorebuild.h"
#include "reports/powermemoprint.h"
#include "reports/powerprint.h"
#include "reports/powerysprint.h"
#include "reports/qdlxbmemoprint.h"
#include "reports/qdyxbmemoprt.h"
#include "reports/qpowerysmemoprint.h"
#include "reports/qthreememoprt.h"
#include "reports/reportframe.h"
#include "reports/threepowerysprint.h"
#include "ui_printfrm.h"

Tfrmprint* frmprint = nullptr;

// One entry of the selector: the report, where its form is held and what the dialog writes.
struct ReportChoice {
  int kind;               // the stored records' kind of a stored report; 0 for a live one
  const char* precheck;   // the statement that tests a live table for rows; none for power
  const char* statement;  // the report's own
  // The names of the labels for the serial number, the object, the operator, the date and the
  // page total.
  std::array<const char*, 5> labels;
  // The form in its variable, created there when the variable is empty.
  TQuickRep& (*form)(TADOConnection& connection);
  TADOQuery& (*query)();
  // Frees the form and empties its variable.
  void (*release)();
};

namespace {

template <class Report, Report*& form, TADOQuery Report::*query>
ReportChoice Choice(int kind, const char* precheck, const char* statement,
                    std::array<const char*, 5> labels) {
  return {kind,
          precheck,
          statement,
          labels,
          [](TADOConnection& connection) -> TQuickRep& {
            if (form == nullptr) form = new Report(connection);
            return *form;
          },
          []() -> TADOQuery& { return form->*query; },
          [] {
            delete form;
            form = nullptr;
          }};
}

// The reports by their selector index.
const std::array<ReportChoice, 10>& Choices() {
  static const std::array<ReportChoice, 10> choices{
      Choice<Tqpower, qpower, &Tqpower::ADOQuery1>(
          0, nullptr, "select * from power order by rq",
          {"QRLabel7", "QRLabel33", "QRLabel4", "QRLabel6", "QRLabel9"}),
      Choice<Tprintpowerys, printpowerys, &Tprintpowerys::ADOQuery1>(
          0, "select * from powerys order by rq", "select * from powerys order by rq",
          {"QRLabel7", "QRLabel25", "QRLabel5", "QRLabel6", "QRLabel19"}),
      Choice<Tqthreepower, qthreepower, &Tqthreepower::ADOQuery1>(
          0, "select * from threepowerys order by rq", "select * from threepowerys  order by rq",
          {"QRLabel7", "QRLabel34", "QRLabel5", "QRLabel6", "QRLabel9"}),
      Choice<TQdlxb, Qdlxb, &TQdlxb::ADOQuery1>(
          0, "select * from dlxb order by rq", "select * from dlxb  order by rq",
          {"QRLabel4", "QRLabel2", "QRLabel5", "QRLabel6", "QRLabel9"}),
      Choice<TQdyxbprint, Qdyxbprint, &TQdyxbprint::ADOQuery1>(
          0, "select * from dyxb order by rq", "select * from dyxb  order by rq",
          {"QRLabel4", "QRLabel2", "QRLabel35", "QRLabel6", "QRLabel9"}),
      Choice<Tqpoowermemo, qpoowermemo, &Tqpoowermemo::ADOquery1>(
          1, nullptr, "select * from powermemo  order by mode",
          {"QRLabel7", "QRLabel33", "QRLabel5", "QRLabel6", "QRLabel9"}),
      Choice<Tqpowerysmemoprf, qpowerysmemoprf, &Tqpowerysmemoprf::ADOQuery1>(
          2, nullptr, "select * from powerysmemo order by mode",
          {"QRLabel7", "QRLabel19", "QRLabel5", "QRLabel6", "QRLabel9"}),
      Choice<Tqthreememo, qthreememo, &Tqthreememo::ADOQuery1>(
          3, nullptr, "select * from threepowerysmemo   order by mode",
          {"QRLabel7", "QRLabel35", "QRLabel5", "QRLabel6", "QRLabel19"}),
      Choice<Tqdlxbmemoprt, qdlxbmemoprt, &Tqdlxbmemoprt::ADOQuery1>(
          4, nullptr, "select * from dlxbmemo   order by mode",
          {"QRLabel4", "QRLabel2", "QRLabel5", "QRLabel6", "QRLabel9"}),
      Choice<Tqdyxbmemo, qdyxbmemo, &Tqdyxbmemo::ADOQuery1>(
          5, nullptr, "select * from dyxbmemo  order by mode",
          {"QRLabel4", "QRLabel2", "QRLabel5", "QRLabel6", "QRLabel9"}),
  };
  return choices;
}

// The order in which the click tests the selector.
constexpr int testOrder[] = {0, 5, 1, 6, 2, 7, 3, 8, 4, 9};

}  // namespace

Tfrmprint::Tfrmprint(TADOConnection& connection, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui_Tfrmprint>()), connection_(connection) {
  ui_->setupUi(this);
  SetFixedDialogWindow(*this);
  qtemp.SetConnection(&connection_);
  connect(ui_->BitBtn1, &QPushButton::clicked, this, &Tfrmprint::BitBtn1Click);
  if (CurrentEdition() == Edition::Chinese) FormCreate();
}

Tfrmprint::~Tfrmprint() = default;

void Tfrmprint::FormCreate() {
  try {
    AdjustForm(this);
  } catch (const std::exception&) {
    // The dialog shows unscaled.
  }
}

void Tfrmprint::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Restoring the minimised dialog is no new showing.
  if (!event->spontaneous()) FormShow();
}

void Tfrmprint::FormShow() { ui_->ComboBox1->setCurrentIndex(0); }

int Tfrmprint::SelectedReport() const {
  return ui_->ComboBox1->findText(ui_->ComboBox1->currentText(),
                                  Qt::MatchExactly | Qt::MatchCaseSensitive);
}

void Tfrmprint::BitBtn1Click() {
  RunHandler([this] {
    ui_->BitBtn1->setEnabled(false);
    const auto enable = qScopeGuard([this] { ui_->BitBtn1->setEnabled(true); });
    for (const int index : testOrder) {
      if (SelectedReport() != index) continue;
      const ReportChoice& choice = Choices()[index];
      if (!(choice.kind == 0 ? RunLiveReport(choice) : RunStoredReport(choice))) return;
    }
  });
}

bool Tfrmprint::RunLiveReport(const ReportChoice& choice) {
  if (choice.precheck != nullptr) {
    Load(qtemp, choice.precheck);
    if (qtemp.RecordCount() < 1) {
      ShowNoData();
      return false;
    }
  }
  choice.form(connection_);
  const auto release = qScopeGuard(choice.release);
  Load(choice.query(), choice.statement);
  if (choice.query().RecordCount() < 1) {
    ShowNoData();
    return false;
  }
  PrintReport(choice);
  return true;
}

// A failure of the rebuild or of loading the query leaves the form in its variable, where the
// next click on the report finds it again.
bool Tfrmprint::RunStoredReport(const ReportChoice& choice) {
  choice.form(connection_);
  const MemoRebuildTarget targets[] = {{choice.kind, choice.query()}};
  RebuildMemoTables(targets, qtemp);
  Load(choice.query(), choice.statement);
  const auto release = qScopeGuard(choice.release);
  if (choice.query().RecordCount() < 1) {
    ShowNoData();
    return false;
  }
  PrintReport(choice);
  return true;
}

void Tfrmprint::Load(TADOQuery& query, const char* statement) {
  query.Close();
  query.SQL().clear();
  query.SQL().append(QString::fromLatin1(statement));
  query.Open();
}

void Tfrmprint::ShowNoData() { CurrentDialogs().ShowMessage(tr("Datase no data")); }

// The page total is the preparation's; the preview lays the pages out again.
void Tfrmprint::PrintReport(const ReportChoice& choice) {
  TQuickRep& report = choice.form(connection_);
  const int pages = report.Prepare();
  const auto [serialNumber, object, operatorLabel, date, pageTotal] = choice.labels;
  ReportLabel(report, QLatin1String(serialNumber))
      ->SetCaption(tr("Instrument S/N： ") + TestHeader.testsn);
  ReportLabel(report, QLatin1String(object))->SetCaption(tr("Object： ") + TestHeader.testobject);
  ReportLabel(report, QLatin1String(operatorLabel))
      ->SetCaption(tr("Operator： ") + TestHeader.testname);
  ReportLabel(report, QLatin1String(date))->SetCaption(tr("Date： ") + TestHeader.testrq);
  ReportLabel(report, QLatin1String(pageTotal))->SetCaption(tr("Total %1   Page").arg(pages));
  report.Preview();
}
