#pragma once

#include <QMainWindow>
#include <memory>

#include "link/ajtfrm.h"
#include "platform/adoconnection.h"
#include "platform/adoquery.h"
#include "platform/adotable.h"
#include "platform/stripchart.h"

class QMenu;
class QSystemTrayIcon;
class QTimer;
class TDataSource;
class TMSComm;
class ListBoxLineBuffer;
class MainWindowDisplay;
class Ui_Tfrmmain;

// The main window: the hub that owns the readout, the charts, the grids and the data sets, and
// hands its connection to the dialogs and reports it opens.
class Tfrmmain : public QMainWindow, private RestartingWindow {
  Q_OBJECT

 public:
  explicit Tfrmmain(QWidget* parent = nullptr);
  ~Tfrmmain() override;

  // The controls laid out in forms/main.ui, members named by their component names. The form
  // class is complete only in the sources of mainwindow/ that include ui_main.h, which no other
  // layer can reach.
  Ui_Tfrmmain& Controls() const { return *ui_; }

  // Declared before the data sets, which detach from it when they go.
  const std::unique_ptr<TADOConnection> ADOConnection1;
  const std::unique_ptr<TADOTable> ADOTable1;   // power
  const std::unique_ptr<TADOTable> ADOTable2;   // PowerYs
  const std::unique_ptr<TADOTable> ADOTable3;   // ThreePowerYs
  const std::unique_ptr<TADOTable> ADOTable4;   // dlxb
  const std::unique_ptr<TADOTable> ADOTable5;   // dyxb
  const std::unique_ptr<TADOTable> ADOTable6;   // powermemo
  const std::unique_ptr<TADOTable> ADOTable7;   // powerysmemo
  const std::unique_ptr<TADOTable> ADOTable8;   // ThreePowerysmemo
  const std::unique_ptr<TADOTable> ADOTable9;   // dlxbmemo
  const std::unique_ptr<TADOTable> ADOTable10;  // dyxbmemo
  const std::unique_ptr<TADOTable> ADOTable11;  // MEMOs
  const std::unique_ptr<TADOQuery> qtemp;
  const std::unique_ptr<TADOTable> ADOtongxu;  // temp
  const std::unique_ptr<TADOQuery> ADOtongxutemp;

  TDataSource* DataSource1 = nullptr;
  TDataSource* DataSource2 = nullptr;
  TDataSource* DataSource3 = nullptr;
  TDataSource* DataSource4 = nullptr;
  TDataSource* DataSource5 = nullptr;
  TDataSource* DataSource12 = nullptr;
  TMSComm* MSComm2 = nullptr;
  QTimer* Timer1 = nullptr;
  // Runs the next slice of storing what waits while the link is stopped, once the window's events
  // have run (Timer1Timer starts it).
  QTimer* StoringSlices = nullptr;
  // The tray icon, made at the first minimizing, and its menu: N11 "Show", N16 "Exit".
  QSystemTrayIcon* TrayIcon1 = nullptr;
  QMenu* PopupMenu1 = nullptr;

  // Connects the database, opens the tables, applies the settings and shows the power view.
  // Throws DatabaseError when the database cannot be opened.
  void FormCreate();

  // The meter display operations on this window's controls, which the decoders drive.
  MainWindowDisplay& Display() { return *display_; }

 public slots:
  void BitBtn6Click();
  void BitBtn32Click();
  void BitBtn7Click();
  void BitBtn8Click();
  void N5Click();
  void N7Click();
  void N10Click();
  void N13Click();
  void N11Click();
  void N16Click();

  void BitBtn31Click();
  void BitBtn2Click();
  void COM1Click();
  void Timer1Timer();
  void StoringSlicesTimer();
  void MSComm2Comm();

  void BitBtn9Click();
  void BitBtn10Click();
  void DBGrid6CellClick();
  void PageControl4Change();
  void q16ClickSeries(int ValueIndex);
  void q5ClickSeries(int ValueIndex);

  void DBGrid1CellClick();
  void DBGrid2CellClick();
  void DBGrid3CellClick();
  void DBGrid4CellClick();
  void DBGrid5CellClick();
  void PageControl2Change();
  void PageControl1Change();
  void PageControl3Change();
  void PageControl10Change();
  void PageControl7Change();
  void a1CursorIndexhange(TiStripChartX* Sender);
  void a7CursorIndexChange(TiStripChartX* Sender);
  void a11CursorIndexChange(TiStripChartX* Sender);
  void q3ClickSeries(int ValueIndex);
  void q2ClickSeries(int ValueIndex);

  void BitBtn34Click();
  void BitBtn11Click();
  void BitBtn13Click();
  void BitBtn12Click();
  void BitBtn14Click();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // A new caption runs WMSetText, which keeps the stored title showing; minimizing goes to the
  // tray.
  void changeEvent(QEvent* event) override;
  // Opens the tables, sets the live strip charts to a 30-second span and starts the clock; not
  // when the window comes back from being minimized.
  void showEvent(QShowEvent* event) override;
  // Watches the screen size, restarting the program when it changed.
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  // Closes the link and empties the record tables unless the settings keep them or a restart is
  // under way. Frames received that cannot be stored are asked about first; a close that the user
  // calls off, or that fails to empty the tables, leaves the program as it was, monitoring if it
  // was.
  void closeEvent(QCloseEvent* event) override;

 private:
  bool ConfirmClosing() override;
  void CloseSerialPort() override;
  void HideWindow() override;

  void ApplyEdition();
  void CentreOnScreen();
  void BindDataSets();
  void BindEvents();

  void BindGridsAndFields();
  void Minimized();

  const std::unique_ptr<Ui_Tfrmmain> ui_;
  std::unique_ptr<ListBoxLineBuffer> stagingLines_;
  std::unique_ptr<MainWindowDisplay> display_;
  bool restoringFromTray_ = false;  // the tray's Show brings the hidden window back
};

// The one main window, created at start-up and freed at exit.
extern Tfrmmain* frmmain;
