/*
 * Builds the main window and routes its events. The constructor creates the connection and the
 * data sets, sets up the form, and adds the port, the timers and the tray menu. It then binds the
 * data sets, grids and signals, in that order, before it creates the display and hands it, with
 * the tables, to the live and stored decoders. Nearly every slot forwards to a free function of
 * the same name that takes the window. The option, export and print buttons open their dialogs
 * through ShowFreshDialog. The destructor withdraws the decoders and the global registrations
 * while the members they were given still exist.
 */
#include "mainwindow/main.h"

#include <QFont>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "link/displayhandlers.h"
#include "link/edition.h"
#include "link/framescanner.h"
#include "link/livedecoders.h"
#include "link/recordtables.h"
#include "link/storeddecoders.h"
#include "mainwindow/charttools.h"
#include "mainwindow/facepictures.h"
#include "mainwindow/listboxbuffer.h"
#include "mainwindow/mainwindowdisplay.h"
#include "mainwindow/option.h"
#include "mainwindow/portcontrol.h"
#include "mainwindow/receivebatch.h"
#include "mainwindow/recordviews.h"
#include "mainwindow/rotation.h"
#include "mainwindow/storedview.h"
#include "mainwindow/viewswitch.h"
#include "mainwindow/waitingframes.h"
#include "mainwindow/windowsettings.h"
#include "platform/datasource.h"
#include "platform/dialogs.h"
#include "platform/handlererror.h"
#include "platform/mscomm.h"
#include "reports/outfrm.h"
#include "reports/printfrm.h"
#include "ui_main.h"

Tfrmmain* frmmain = nullptr;

namespace {

// Only the table name is set here; the connection is attached later, in BindDataSets.
std::unique_ptr<TADOTable> MakeTable(const char* name, const char* tableName) {
  auto table = std::make_unique<TADOTable>(QString::fromLatin1(name));
  table->SetTableName(QString::fromLatin1(tableName));
  return table;
}

// An empty text leaves the query with no SQL lines, as for qtemp, which receives its statements
// when used.
std::unique_ptr<TADOQuery> MakeQuery(const char* name, const char* sql) {
  auto query = std::make_unique<TADOQuery>(QString::fromLatin1(name));
  if (*sql != '\0') query->SQL() << QString::fromLatin1(sql);
  return query;
}

// Stand-in glyphs of the toolbar buttons, from the style.
struct ButtonGlyph {
  // A pointer to a member of the form class, so the table can name a button before any form
  // exists; the constructor resolves it against ui_.
  QPushButton* Ui_Tfrmmain::*button;
  QStyle::StandardPixmap glyph;
};
// Buttons not listed here keep whatever icon the layout gives them.
constexpr ButtonGlyph buttonGlyphs[] = {
    {&Ui_Tfrmmain::BitBtn6, QStyle::SP_FileDialogDetailedView},
    {&Ui_Tfrmmain::BitBtn32, QStyle::SP_DialogSaveButton},
    {&Ui_Tfrmmain::BitBtn7, QStyle::SP_FileIcon},
    {&Ui_Tfrmmain::BitBtn10, QStyle::SP_ArrowBack},
    {&Ui_Tfrmmain::BitBtn9, QStyle::SP_ArrowForward},
    {&Ui_Tfrmmain::BitBtn27, QStyle::SP_TitleBarMaxButton},
    {&Ui_Tfrmmain::BitBtn11, QStyle::SP_TitleBarMinButton},
    {&Ui_Tfrmmain::BitBtn13, QStyle::SP_TitleBarShadeButton},
    {&Ui_Tfrmmain::BitBtn12, QStyle::SP_ArrowUp},
    {&Ui_Tfrmmain::BitBtn14, QStyle::SP_TitleBarNormalButton},
    {&Ui_Tfrmmain::BitBtn5, QStyle::SP_MediaPlay},
    {&Ui_Tfrmmain::BitBtn2, QStyle::SP_MediaPause},
    {&Ui_Tfrmmain::BitBtn8, QStyle::SP_DialogCloseButton},
};

// A secondary window's opening: created into its global variable when that is empty, shown
// modally, then freed and the variable cleared.
template <typename Dialog, typename Create>
void ShowFreshDialog(Dialog*& variable, Create create) {
  // An existing dialog is reused; create runs only when the variable is empty.
  if (variable == nullptr) variable = create();
  // The guard frees the dialog and clears the variable even when ShowModal throws, so the next
  // opening builds a new one.
  const auto release = qScopeGuard([&variable] {
    delete variable;
    variable = nullptr;
  });
  CurrentDialogs().ShowModal(*variable);
}

}  // namespace

// The members are initialized in their declaration order from main.h, which puts ADOConnection1
// before every data set.
Tfrmmain::Tfrmmain(QWidget* parent)
    : QMainWindow(parent),
      ADOConnection1(std::make_unique<TADOConnection>()),
      ADOTable1(MakeTable("ADOTable1", "power")),
      ADOTable2(MakeTable("ADOTable2", "PowerYs")),
      ADOTable3(MakeTable("ADOTable3", "ThreePowerYs")),
      ADOTable4(MakeTable("ADOTable4", "dlxb")),
      ADOTable5(MakeTable("ADOTable5", "dyxb")),
      ADOTable6(MakeTable("ADOTable6", "powermemo")),
      ADOTable7(MakeTable("ADOTable7", "powerysmemo")),
      ADOTable8(MakeTable("ADOTable8", "ThreePowerysmemo")),
      ADOTable9(MakeTable("ADOTable9", "dlxbmemo")),
      ADOTable10(MakeTable("ADOTable10", "dyxbmemo")),
      ADOTable11(MakeTable("ADOTable11", "MEMOs")),
      qtemp(MakeQuery("qtemp", "")),
      ADOtongxu(MakeTable("ADOtongxu", "temp")),
      ADOtongxutemp(MakeQuery("ADOtongxutemp", "select * from temp where 1=2")),
      ui_(std::make_unique<Ui_Tfrmmain>()) {
  // This must run first: every later step reaches the controls through ui_.
  ui_->setupUi(this);
  // No maximize hint is listed, and with CustomizeWindowHint only listed hints apply, which fits
  // the fixed size that ApplyEdition sets.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  // Each entry's member pointer is applied to the form to reach its button, which then gets the
  // style's standard icon.
  for (const ButtonGlyph& entry : buttonGlyphs) {
    ((*ui_).*entry.button)->setIcon(style()->standardIcon(entry.glyph));
  }

  // Parented to TabSheet10, so the port object is freed with that page; no member deletes it.
  MSComm2 = new TMSComm(ui_->TabSheet10);
  MSComm2->setObjectName(QStringLiteral("MSComm2"));
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  // One tick a second; showEvent starts the timer.
  Timer1->setInterval(1000);
  StoringSlices = new QTimer(this);
  StoringSlices->setObjectName(QStringLiteral("StoringSlices"));
  // A single-shot timer with zero interval fires once, after the events already queued; each
  // further slice needs another start.
  StoringSlices->setSingleShot(true);
  StoringSlices->setInterval(0);
  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  // Minimized later attaches this menu to the tray icon, so the tray offers the layout's Show and
  // Exit actions.
  PopupMenu1->addActions({ui_->N11, ui_->N16});
  // The buffer is registered globally; the destructor clears that registration only if it still
  // points at this buffer.
  stagingLines_ = std::make_unique<ListBoxLineBuffer>(ui_->ListBox2);
  SetStagingLineBuffer(stagingLines_.get());

  // BindDataSets must run before BindGridsAndFields and before the data-aware controls are used,
  // because it attaches the connection and creates the data sources that the grids and edits look
  // up by name.
  BindDataSets();
  BindGridsAndFields();
  BindEvents();
  ApplyEdition();
  PaintFacePictures(this);
  // The decoders below receive display_, so it has to exist before they are installed.
  display_ = std::make_unique<MainWindowDisplay>(this);
  // The live decoders get the five live tables; the stored decoders get MEMOs and qtemp.
  InstallLiveDecoders(*display_, {*ADOTable1, *ADOTable2, *ADOTable3, *ADOTable4, *ADOTable5});
  InstallStoredDecoders(*display_, {*ADOTable11, *qtemp});
  SetRestartingWindow(this);
}

// Each registration is undone only while it still refers to this window or its buffer, so one made
// by another window stays in place.
Tfrmmain::~Tfrmmain() {
  if (InstalledRestartingWindow() == this) SetRestartingWindow(nullptr);
  // The decoders are removed while display_ and the tables still exist, since the members are
  // destroyed only after this body.
  RemoveLiveDecoders();
  RemoveStoredDecoders();
  if (&StagingLineBuffer() == stagingLines_.get()) SetStagingLineBuffer(nullptr);
}

bool Tfrmmain::ConfirmClosing() { return ::ConfirmClosing(*this); }

void Tfrmmain::CloseSerialPort() {
  // What the meter sent, at the port or waiting in the carry after a storing that failed, is
  // stored, for tables that outlive the window; a failure is reported once.
  RunHandler([this] { ReportStoreFailureOnce(CloseLink(*this)); });
}

void Tfrmmain::HideWindow() { hide(); }

void Tfrmmain::ApplyEdition() {
  // Chinese edition: a 12-pixel font and a 734 by 482 client area; any other edition: 14 pixels
  // and 735 by 472.
  const bool chinese = CurrentEdition() == Edition::Chinese;
  QFont windowFont(QStringLiteral("宋体"));
  windowFont.setPixelSize(chinese ? 12 : 14);
  setFont(windowFont);
  QSize client(735, 472);
  if (chinese) {
    client = QSize(734, 482);
    // The layout's first tabs of this edition: no page change happens.
    const std::pair<QTabWidget*, int> firstTabs[] = {{ui_->PageControl1, 1},
                                                     {ui_->PageControl3, 8},
                                                     {ui_->PageControl10, 1},
                                                     {ui_->PageControl7, 0},
                                                     {ui_->PageControl4, 2}};
    for (const auto& [pages, tab] : firstTabs) {
      // Blocking the signals keeps the PageControl change handlers from running while the window
      // is still being built.
      const QSignalBlocker quiet(pages);
      pages->setCurrentIndex(tab);
    }
    // Inserts N5 into the N1 menu just before N10.
    ui_->N1->insertAction(ui_->N10, ui_->N5);
  }
  // The menu bar lies outside the client area.
  setFixedSize(client.width(), ui_->MainMenu1->sizeHint().height() + client.height());
  // Centring runs after the size is fixed, so it uses the final size.
  CentreOnScreen();
}

void Tfrmmain::CentreOnScreen() {
  // Without a primary screen the window is not moved. Otherwise, moving by the difference of the
  // two centres puts the window's centre on the centre of the available area.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - rect().center());
  }
}

void Tfrmmain::BindDataSets() {
  // Every data set, including the memo tables and the temp queries, shares the one connection.
  for (TCustomADODataSet* dataSet : std::initializer_list<TCustomADODataSet*>{
           ADOTable1.get(), ADOTable2.get(), ADOTable3.get(), ADOTable4.get(), ADOTable5.get(),
           ADOTable6.get(), ADOTable7.get(), ADOTable8.get(), ADOTable9.get(), ADOTable10.get(),
           ADOTable11.get(), qtemp.get(), ADOtongxu.get(), ADOtongxutemp.get()}) {
    dataSet->SetConnection(ADOConnection1.get());
  }

  const auto makeSource = [this](const char* name, TCustomADODataSet* dataSet) {
    // Each source is a child of the window, which lets findChild in sourceOf locate it by object
    // name and makes Qt free it.
    auto* source = new TDataSource(this);
    source->setObjectName(QString::fromLatin1(name));
    source->SetDataSet(dataSet);
    return source;
  };
  // Only these six data sets get sources; the memo tables and the temp data sets have none.
  DataSource1 = makeSource("DataSource1", ADOTable1.get());
  DataSource2 = makeSource("DataSource2", ADOTable2.get());
  DataSource3 = makeSource("DataSource3", ADOTable3.get());
  DataSource4 = makeSource("DataSource4", ADOTable4.get());
  DataSource5 = makeSource("DataSource5", ADOTable5.get());
  DataSource12 = makeSource("DataSource12", ADOTable11.get());

  // The layout names each grid's and edit's data source, and each edit's field.
  const auto sourceOf = [this](const QWidget* control) {
    // The layout stores the source's object name in the control's DataSource property.
    const QString name = control->property("DataSource").toString();
    auto* source = findChild<TDataSource*>(name);
    // A control naming an unknown or missing source throws logic_error with both names, so the
    // window fails to build instead of leaving a control unbound.
    if (source == nullptr) {
      throw std::logic_error(control->objectName().toStdString() + " names no data source " +
                             name.toStdString());
    }
    return source;
  };
  // Grids and edits are found anywhere in the window's child tree, including inside tab pages.
  for (TDBGrid* grid : findChildren<TDBGrid*>()) grid->SetDataSource(sourceOf(grid));
  for (TDBEdit* edit : findChildren<TDBEdit*>()) {
    edit->SetDataSource(sourceOf(edit));
    // The field name comes from the control's DataField property, as the source name does.
    edit->SetDataField(edit->property("DataField").toString());
  }
}

// The field lists of the shown tables, their display texts and their grids' headings.
void Tfrmmain::BindGridsAndFields() {
  const std::tuple<TADOTable*, RecordTable, TDBGrid*> shown[] = {
      {ADOTable1.get(), RecordTable::power, ui_->DBGrid1},
      {ADOTable2.get(), RecordTable::PowerYs, ui_->DBGrid2},
      {ADOTable3.get(), RecordTable::ThreePowerYs, ui_->DBGrid3},
      {ADOTable4.get(), RecordTable::dlxb, ui_->DBGrid4},
      {ADOTable5.get(), RecordTable::dyxb, ui_->DBGrid5},
      {ADOTable11.get(), RecordTable::MEMOs, ui_->DBGrid6}};
  // For each shown table, its field list is declared before its display texts are bound, and the
  // grid's headings are taken from that same list.
  for (const auto& [dataSet, table, grid] : shown) {
    DeclareFieldList(*dataSet, table);
    BindFieldDisplayTexts(*dataSet, table);
    QStringList headings;
    // Headings are collected in FieldList order, one per field.
    for (const ColumnDescription& field : FieldList(table)) headings << FieldHeading(field);
    grid->SetColumnTitles(headings);
  }
}

void Tfrmmain::BindEvents() {
  const auto onClick = [this](QPushButton* button, void (Tfrmmain::*handler)()) {
    connect(button, &QPushButton::clicked, this, handler);
  };
  const auto onMenu = [this](QAction* item, void (Tfrmmain::*handler)()) {
    connect(item, &QAction::triggered, this, handler);
  };
  onClick(ui_->BitBtn6, &Tfrmmain::BitBtn6Click);
  onClick(ui_->BitBtn32, &Tfrmmain::BitBtn32Click);
  onClick(ui_->BitBtn7, &Tfrmmain::BitBtn7Click);
  onClick(ui_->BitBtn8, &Tfrmmain::BitBtn8Click);
  // BitBtn5 runs the same handler as BitBtn31.
  onClick(ui_->BitBtn5, &Tfrmmain::BitBtn31Click);
  onClick(ui_->BitBtn31, &Tfrmmain::BitBtn31Click);
  onClick(ui_->BitBtn2, &Tfrmmain::BitBtn2Click);
  onClick(ui_->BitBtn9, &Tfrmmain::BitBtn9Click);
  onClick(ui_->BitBtn10, &Tfrmmain::BitBtn10Click);
  // BitBtn27 shares BitBtn11Click, which tells the two buttons apart by the sender's object name.
  onClick(ui_->BitBtn27, &Tfrmmain::BitBtn11Click);
  onClick(ui_->BitBtn11, &Tfrmmain::BitBtn11Click);
  onClick(ui_->BitBtn13, &Tfrmmain::BitBtn13Click);
  onClick(ui_->BitBtn12, &Tfrmmain::BitBtn12Click);
  onClick(ui_->BitBtn14, &Tfrmmain::BitBtn14Click);
  onMenu(ui_->N5, &Tfrmmain::N5Click);
  onMenu(ui_->N7, &Tfrmmain::N7Click);
  onMenu(ui_->N10, &Tfrmmain::N10Click);
  onMenu(ui_->N13, &Tfrmmain::N13Click);
  onMenu(ui_->N11, &Tfrmmain::N11Click);
  onMenu(ui_->N16, &Tfrmmain::N16Click);
  // Every action in the N15 menu goes to COM1Click, which learns the chosen action from sender().
  for (QAction* port : ui_->N15->actions()) onMenu(port, &Tfrmmain::COM1Click);
  connect(Timer1, &QTimer::timeout, this, &Tfrmmain::Timer1Timer);
  connect(StoringSlices, &QTimer::timeout, this, &Tfrmmain::StoringSlicesTimer);
  connect(MSComm2, &TMSComm::OnComm, this, &Tfrmmain::MSComm2Comm);
  connect(MSComm2, &TMSComm::PortOpened, this, [] { DiscardUnfinishedFrame(); });
  // The device went away: Stop decodes what it sent before and shows the link stopped.
  connect(MSComm2, &TMSComm::PortLost, this, &Tfrmmain::BitBtn2Click);
  // Image12 has no click signal; the event filter turns a left click on it into BitBtn34Click.
  ui_->Image12->installEventFilter(this);

  connect(ui_->DBGrid1, &TDBGrid::CellClick, this, &Tfrmmain::DBGrid1CellClick);
  connect(ui_->DBGrid2, &TDBGrid::CellClick, this, &Tfrmmain::DBGrid2CellClick);
  connect(ui_->DBGrid3, &TDBGrid::CellClick, this, &Tfrmmain::DBGrid3CellClick);
  connect(ui_->DBGrid4, &TDBGrid::CellClick, this, &Tfrmmain::DBGrid4CellClick);
  connect(ui_->DBGrid5, &TDBGrid::CellClick, this, &Tfrmmain::DBGrid5CellClick);
  connect(ui_->DBGrid6, &TDBGrid::CellClick, this, &Tfrmmain::DBGrid6CellClick);

  connect(ui_->PageControl2, &QTabWidget::currentChanged, this, &Tfrmmain::PageControl2Change);
  connect(ui_->PageControl1, &QTabWidget::currentChanged, this, &Tfrmmain::PageControl1Change);
  connect(ui_->PageControl3, &QTabWidget::currentChanged, this, &Tfrmmain::PageControl3Change);
  connect(ui_->PageControl10, &QTabWidget::currentChanged, this, &Tfrmmain::PageControl10Change);
  connect(ui_->PageControl7, &QTabWidget::currentChanged, this, &Tfrmmain::PageControl7Change);
  connect(ui_->PageControl4, &QTabWidget::currentChanged, this, &Tfrmmain::PageControl4Change);

  // Every strip chart of a live view's page control shares one cursor handler.
  const auto onCursor = [this](QTabWidget* pages, void (Tfrmmain::*handler)(TiStripChartX*)) {
    // Charts are collected once, at binding, so a chart added to a page later gets no cursor
    // handler.
    for (TiStripChartX* chart : pages->findChildren<TiStripChartX*>()) {
      connect(chart, &TiStripChartX::OnCursorIndexChange, this, handler);
    }
  };
  onCursor(ui_->PageControl2, &Tfrmmain::a1CursorIndexhange);
  onCursor(ui_->PageControl1, &Tfrmmain::a7CursorIndexChange);
  onCursor(ui_->PageControl3, &Tfrmmain::a11CursorIndexChange);

  const auto onBars = [this](std::initializer_list<TDBChart*> charts,
                             void (Tfrmmain::*handler)(int)) {
    // Each handler serves the three bar charts listed with it; the signal passes the index of the
    // clicked bar.
    for (TDBChart* chart : charts) connect(chart, &TDBChart::OnClickSeries, this, handler);
  };
  onBars({ui_->q3, ui_->q10, ui_->q11}, &Tfrmmain::q3ClickSeries);
  onBars({ui_->q2, ui_->q12, ui_->q13}, &Tfrmmain::q2ClickSeries);
  onBars({ui_->q4, ui_->q16, ui_->q18}, &Tfrmmain::q16ClickSeries);
  onBars({ui_->q5, ui_->DBChart5, ui_->DBChart6}, &Tfrmmain::q5ClickSeries);
}

bool Tfrmmain::eventFilter(QObject* watched, QEvent* event) {
  // A click counts on release, and only when the release point still lies inside the image, so
  // pressing and then dragging off does nothing.
  if (watched == ui_->Image12 && event->type() == QEvent::MouseButtonRelease) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::LeftButton &&
        ui_->Image12->rect().contains(mouse->position().toPoint())) {
      BitBtn34Click();
    }
  }
  // The event is always passed on, so the image still receives it.
  return QMainWindow::eventFilter(watched, event);
}

void Tfrmmain::changeEvent(QEvent* event) {
  // The base handler runs first; the window's title and state are already updated when the checks
  // below read them.
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::WindowTitleChange) WMSetText(*this);
  // Only a change that leaves the window minimized calls Minimized.
  if (event->type() == QEvent::WindowStateChange && isMinimized()) Minimized();
}

void Tfrmmain::BitBtn6Click() {
  // The option dialog is built on this window; the export and print dialogs receive the shared
  // connection.
  ShowFreshDialog(frmoption, [this] { return new Tfrmoption(*this); });
}
void Tfrmmain::BitBtn32Click() {
  ShowFreshDialog(frmout, [this] { return new Tfrmout(*ADOConnection1, this); });
}
void Tfrmmain::BitBtn7Click() {
  ShowFreshDialog(frmprint, [this] { return new Tfrmprint(*ADOConnection1, this); });
}
// These menu items reuse the toolbar handlers: N5 prints, N7 opens the options and N10 exports.
void Tfrmmain::N5Click() { BitBtn7Click(); }
void Tfrmmain::N7Click() { BitBtn6Click(); }
void Tfrmmain::N10Click() { BitBtn32Click(); }

// From here on, slots forward to free functions of the same name, passing the window.
void Tfrmmain::BitBtn31Click() { ::BitBtn31Click(*this); }
void Tfrmmain::BitBtn2Click() { ::BitBtn2Click(*this); }
// sender() is the chosen N15 action; qobject_cast gives null when the slot is not called by an
// action.
void Tfrmmain::COM1Click() { ::COM1Click(*this, qobject_cast<QAction*>(sender())); }
void Tfrmmain::Timer1Timer() { ::Timer1Timer(*this); }
// Each timeout stores one slice.
void Tfrmmain::StoringSlicesTimer() { ::StoreNextSlice(*this); }
void Tfrmmain::MSComm2Comm() { ::MSComm2Comm(*this); }

void Tfrmmain::BitBtn9Click() { ::BitBtn9Click(*this); }
void Tfrmmain::BitBtn10Click() { ::BitBtn10Click(*this); }
void Tfrmmain::DBGrid6CellClick() { ::DBGrid6CellClick(*this); }
void Tfrmmain::PageControl4Change() { ::PageControl4Change(*this); }
void Tfrmmain::q16ClickSeries(int ValueIndex) { ::q16ClickSeries(*this, ValueIndex); }
void Tfrmmain::q5ClickSeries(int ValueIndex) { ::q5ClickSeries(*this, ValueIndex); }

void Tfrmmain::DBGrid1CellClick() { ::DBGrid1CellClick(*this); }
void Tfrmmain::DBGrid2CellClick() { ::DBGrid2CellClick(*this); }
void Tfrmmain::DBGrid3CellClick() { ::DBGrid3CellClick(*this); }
void Tfrmmain::DBGrid4CellClick() { ::DBGrid4CellClick(*this); }
void Tfrmmain::DBGrid5CellClick() { ::DBGrid5CellClick(*this); }
void Tfrmmain::PageControl2Change() { ::PageControl2Change(*this); }
void Tfrmmain::PageControl1Change() { ::PageControl1Change(*this); }
void Tfrmmain::PageControl3Change() { ::PageControl3Change(*this); }
void Tfrmmain::PageControl10Change() { ::PageControl10Change(*this); }
void Tfrmmain::PageControl7Change() { ::PageControl7Change(*this); }
// Sender is dereferenced, so the signal must carry the chart whose cursor moved and never null.
void Tfrmmain::a1CursorIndexhange(TiStripChartX* Sender) { ::a1CursorIndexhange(*this, *Sender); }
void Tfrmmain::a7CursorIndexChange(TiStripChartX* Sender) { ::a7CursorIndexChange(*this, *Sender); }
void Tfrmmain::a11CursorIndexChange(TiStripChartX* Sender) {
  ::a11CursorIndexChange(*this, *Sender);
}
void Tfrmmain::q3ClickSeries(int ValueIndex) { ::q3ClickSeries(*this, ValueIndex); }
void Tfrmmain::q2ClickSeries(int ValueIndex) { ::q2ClickSeries(*this, ValueIndex); }

// Called from the Image12 event filter rather than from a button connection.
void Tfrmmain::BitBtn34Click() { ::BitBtn34Click(*this); }
// Both zoom buttons run this handler; the sender's name tells them apart.
void Tfrmmain::BitBtn11Click() {
  ::BitBtn11Click(*this, sender() != nullptr ? sender()->objectName() : QString());
}
void Tfrmmain::BitBtn13Click() { ::BitBtn13Click(*this); }
void Tfrmmain::BitBtn12Click() { ::BitBtn12Click(*this); }
// These buttons pass nothing but the window; their handlers find the controls they need through
// it.
void Tfrmmain::BitBtn14Click() { ::BitBtn14Click(*this); }
