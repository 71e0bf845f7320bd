// The main window's life: creation, showing and painting, the tray, and closing.
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QScopedValueRollback>
#include <QShowEvent>
#include <QSystemTrayIcon>
#include <QTimer>
#include <exception>

#include "link/ajtfrm.h"
#include "link/databasefun.h"
#include "link/datastruct.h"
#include "link/edition.h"
#include "link/framescanner.h"
#include "link/livetables.h"
#include "link/settings.h"
#include "mainwindow/clientfit.h"
#include "mainwindow/facepictures.h"
#include "mainwindow/harmonicselection.h"
#include "mainwindow/main.h"
#include "mainwindow/mainwindowdisplay.h"
#include "mainwindow/waitingframes.h"
#include "mainwindow/windowsettings.h"
#include "platform/dbgrid.h"
#include "platform/dialogs.h"
#include "platform/field.h"
#include "platform/mscomm.h"
#include "platform/screen.h"
#include "platform/stripchart.h"
#include "ui_main.h"

namespace {

// The text a field's display handler makes for the current record, as the readout asks for it.
QString HandlerText(TField* field) {
  QString text;
  if (field->OnGetText) field->OnGetText(field, text, true);
  return text;
}

// The statements that empty the record tables at closing: the live tables with their counters
// restarted at 1, then the store tables and MEMOs.
const char* const wipeStatements[] = {
    "delete from power",
    "ALTER TABLE power ALTER COLUMN [max] COUNTER (1,1)",
    "delete from powerys",
    "ALTER TABLE powerys ALTER COLUMN [bh] COUNTER (1,1)",
    "delete from threepowerys",
    "ALTER TABLE threepowerys ALTER COLUMN [max] COUNTER (1,1)",
    "delete from dlxb",
    "ALTER TABLE dlxb ALTER COLUMN [max] COUNTER (1,1)",
    "delete from dyxb",
    "ALTER TABLE dyxb ALTER COLUMN [max] COUNTER (1,1)",
    "delete from powermemo",
    "delete from powerysmemo",
    "delete from threepowerysmemo",
    "delete from dlxbmemo",
    "delete from dyxbmemo",
    "delete from memos",
};

}  // namespace

void Tfrmmain::FormCreate() {
  FormsScaled = 0;
  try {
    AdjustForm(this);
    if (CurrentEdition() == Edition::Chinese) setFixedHeight(height() - 50);
  } catch (const std::exception&) {
  }
  FitClientArea(*this);
  PaintFacePictures(this);  // drawn again at their scaled sizes
  CentreOnScreen();
  ADOConnection1->Close();
  ADOConnection1->SetConnectionString(ProgramConnectionString());
  ADOConnection1->Open();
  SelCurrentHarmonic = 1;
  SelVoltageHarmonic = 1;
  SelStoreCurrentHarmonic = 1;
  SelStoreVoltageHarmonic = 1;
  ADOTable1->Open();
  BatchStarted = 0;
  ui_->PageControl2->setTabVisible(ui_->PageControl2->indexOf(ui_->TabSheet39), false);
  ui_->Panel2->show();
  for (QWidget* panel : {ui_->Panel5, ui_->Panel9, ui_->Panel13, ui_->Panel16}) panel->hide();

  const bool carriedData = RestartMarkerSaysData();
  DataReceived = carriedData ? 1 : 0;
  for (QWidget* button :
       {ui_->BitBtn6, ui_->BitBtn32, ui_->BitBtn7, ui_->BitBtn10, ui_->BitBtn9, ui_->BitBtn27,
        ui_->BitBtn11, ui_->BitBtn13, ui_->BitBtn12, ui_->BitBtn14}) {
    button->setEnabled(carriedData);
  }
  QFile::remove(ScreenIniPath());

  LoadSettings(*this);
  Display().ShowModePanels(2);
  Display().SetLcdPreset(1, 3, 0);
  const auto text = [this](Column column) {
    return HandlerText(ADOTable1->FieldByName(PowerTable.Name(column)));
  };
  Display().ShowLcdValue(text(Column::ActivePower), 1, 1);
  Display().ShowLcdValue(text(Column::Voltage), 2, 2);
  Display().ShowLcdValue(text(Column::Current), 3, 4);
  Display().SelectChartTab(QStringLiteral("PageControl2"), 4);
  ReceivedBytes.resize(2000);
  ADOtongxu->Open();
  ADOtongxutemp->Open();
  for (TADOTable* table : {ADOTable11.get(), ADOTable1.get(), ADOTable2.get(), ADOTable3.get(),
                           ADOTable4.get(), ADOTable5.get(), ADOTable6.get(), ADOTable7.get(),
                           ADOTable8.get(), ADOTable9.get(), ADOTable10.get()}) {
    table->Open();
  }
  StagingFileNo = 0;
}

void Tfrmmain::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Restoring the minimized window, from the taskbar or from the tray, is no new showing: the
  // charts and the staging folder stay as they are.
  if (event->spontaneous() || restoringFromTray_) return;
  if (ADOConnection1->Connected()) {
    for (TADOTable* table :
         {ADOTable1.get(), ADOTable2.get(), ADOTable3.get(), ADOTable4.get(), ADOTable5.get(),
          ADOTable6.get(), ADOTable7.get(), ADOTable8.get(), ADOTable9.get(), ADOTable10.get()}) {
      table->Open();
    }
  }
  for (TDBGrid* grid :
       {ui_->DBGrid1, ui_->DBGrid2, ui_->DBGrid3, ui_->DBGrid4, ui_->DBGrid5, ui_->DBGrid6}) {
    grid->SetFixedColor(palette().color(QPalette::Window));
  }
  for (TiStripChartX* chart :
       {ui_->a1, ui_->a2, ui_->a3, ui_->a4, ui_->a5, ui_->a6, ui_->a7, ui_->a8, ui_->a9, ui_->a10,
        ui_->a11, ui_->a12, ui_->a13, ui_->a14, ui_->a15, ui_->a16}) {
    chart->SetXAxisMax(1.0 / 2880);
    chart->SetXAxisMin(0);
    chart->SetEnableDataDrawMinMax(false);
    chart->ClearData();
  }
  TimerFirstTick = 0;
  Timer1->start();
}

void Tfrmmain::paintEvent(QPaintEvent* event) {
  QMainWindow::paintEvent(event);
  // Once the paint is done: a restart may store what waits, a slice at a time with the events in
  // between, and ask the user first, neither of which belongs inside a paint.
  QTimer::singleShot(0, this, [this] {
    try {
      AdjustForm(this);
    } catch (const std::exception&) {
    }
  });
}

void Tfrmmain::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  ui_->ToolBar1->update();
}

void Tfrmmain::Minimized() {
  // Without a tray to come back from, the window minimizes as any other.
  if (!QSystemTrayIcon::isSystemTrayAvailable()) return;
  if (TrayIcon1 == nullptr) {
    TrayIcon1 = new QSystemTrayIcon(windowIcon(), this);
    TrayIcon1->setObjectName(QStringLiteral("TrayIcon1"));
    TrayIcon1->setContextMenu(PopupMenu1);
    connect(TrayIcon1, &QSystemTrayIcon::activated, this,
            [this] { PopupMenu1->popup(QCursor::pos()); });
  }
  TrayIcon1->show();
  QTimer::singleShot(0, this, &QWidget::hide);
}

void Tfrmmain::N11Click() {
  const QSize screen = ScreenSize();
  if (screen.width() == LastScreenWidth && screen.height() == LastScreenHeight) {
    const QScopedValueRollback restoring(restoringFromTray_, true);
    showNormal();
    activateWindow();
    if (TrayIcon1 != nullptr) TrayIcon1->hide();
    return;
  }
  try {
    AdjustForm(this);
  } catch (const std::exception&) {
  }
}

void Tfrmmain::BitBtn8Click() { close(); }
void Tfrmmain::N13Click() { close(); }
void Tfrmmain::N16Click() { close(); }

void Tfrmmain::closeEvent(QCloseEvent* event) {
  if (QFile::exists(ScreenIniPath())) {
    // The restart asked already, and closed the link. A batch that waits runs on inside this
    // handler's caller: it must leave its loop, or the message loop that the closing ends never
    // gets back control and the program never ends.
    CloseSerialPort();
    StopRequested = 1;
    event->accept();
    return;
  }
  // From here on what the port receives is kept aside, the port staying open: a close that does
  // not complete hands it on, and no frame is cut.
  if (!::ConfirmClosing(*this)) {
    event->ignore();
    return;
  }
  const QString status = ui_->Label83->text();
  ui_->Label83->repaint();
  ui_->Label83->setText(tr("Deleting temp data, please wait..."));
  ui_->Label83->repaint();
  const int saveday =
      SysOptionFile().ReadInteger(QStringLiteral("data"), QStringLiteral("saveday"), 0);
  if (saveday == 0 && ADOConnection1->Connected()) {
    try {
      for (const char* statement : wipeStatements) {
        qtemp->Close();
        qtemp->SQL().clear();
        qtemp->SQL().append(QString::fromLatin1(statement));
        qtemp->ExecSQL();
      }
    } catch (const std::exception& error) {
      // The window stays open, and the program goes on as it was: monitoring, if it was.
      ui_->Label83->setText(status);
      MSComm2->ResumeIntake();
      CurrentDialogs().ShowError(QString::fromUtf8(error.what()));
      event->ignore();
      return;
    }
  }
  // What could not be stored goes with the program: nothing is stored once the tables were
  // emptied.
  MSComm2->SetPortOpen(false);
  DropCarry();
  StopRequested = 1;
  event->accept();
}
