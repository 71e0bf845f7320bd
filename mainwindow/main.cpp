#include "mainwindow/main.h"

#include <QFont>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <tuple>

#include "link/edition.h"
#include "link/livedecoders.h"
#include "link/option.h"
#include "link/portcontrol.h"
#include "link/receivebatch.h"
#include "link/settings.h"
#include "mainwindow/facepictures.h"
#include "mainwindow/fieldlists.h"
#include "mainwindow/listboxbuffer.h"
#include "mainwindow/meterdisplay.h"
#include "platform/datasource.h"
#include "platform/dialogs.h"
#include "platform/mscomm.h"

Tfrmmain* frmmain = nullptr;

namespace {

std::unique_ptr<TADOTable> MakeTable(const char* name, const char* tableName) {
  auto table = std::make_unique<TADOTable>(QString::fromLatin1(name));
  table->SetTableName(QString::fromLatin1(tableName));
  return table;
}

std::unique_ptr<TADOQuery> MakeQuery(const char* name, const char* sql) {
  auto query = std::make_unique<TADOQuery>(QString::fromLatin1(name));
  if (*sql != '\0') query->SQL() << QString::fromLatin1(sql);
  return query;
}

// Stand-in glyphs of the toolbar buttons, from the style.
struct ButtonGlyph {
  QPushButton* Ui_Tfrmmain::*button;
  QStyle::StandardPixmap glyph;
};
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

}  // namespace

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
      ADOtongxutemp(MakeQuery("ADOtongxutemp", "select * from temp where 1=2")) {
  setupUi(this);
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  for (const ButtonGlyph& entry : buttonGlyphs) {
    (this->*entry.button)->setIcon(style()->standardIcon(entry.glyph));
  }

  MSComm2 = new TMSComm(TabSheet10);
  MSComm2->setObjectName(QStringLiteral("MSComm2"));
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(1000);
  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  PopupMenu1->addActions({N11, N16});
  stagingLines_ = std::make_unique<ListBoxLineBuffer>(ListBox2);
  SetStagingLineBuffer(stagingLines_.get());

  BindDataSets();
  BindGridsAndFields();
  BindEvents();
  ApplyEdition();
  PaintFacePictures(this);
  display_ = std::make_unique<MainWindowDisplay>(this);
  InstallLiveDecoders(*display_, {*ADOTable1, *ADOTable2, *ADOTable3, *ADOTable4, *ADOTable5});
}

Tfrmmain::~Tfrmmain() {
  RemoveLiveDecoders();
  if (&StagingLineBuffer() == stagingLines_.get()) SetStagingLineBuffer(nullptr);
}

void Tfrmmain::ApplyEdition() {
  const bool chinese = CurrentEdition() == Edition::Chinese;
  QFont windowFont(QStringLiteral("宋体"));
  windowFont.setPixelSize(chinese ? 12 : 14);
  setFont(windowFont);
  QSize client(735, 472);
  if (chinese) {
    client = QSize(734, 482);
    PageControl1->setCurrentIndex(1);
    PageControl3->setCurrentIndex(8);
    PageControl10->setCurrentIndex(1);
    PageControl7->setCurrentIndex(0);
    PageControl4->setCurrentIndex(2);
    N1->insertAction(N10, N5);
  }
  // The menu bar lies outside the client area.
  setFixedSize(client.width(), MainMenu1->sizeHint().height() + client.height());
  CentreOnScreen();
}

void Tfrmmain::CentreOnScreen() {
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - rect().center());
  }
}

void Tfrmmain::BindDataSets() {
  for (TCustomADODataSet* dataSet : std::initializer_list<TCustomADODataSet*>{
           ADOTable1.get(), ADOTable2.get(), ADOTable3.get(), ADOTable4.get(), ADOTable5.get(),
           ADOTable6.get(), ADOTable7.get(), ADOTable8.get(), ADOTable9.get(), ADOTable10.get(),
           ADOTable11.get(), qtemp.get(), ADOtongxu.get(), ADOtongxutemp.get()}) {
    dataSet->SetConnection(ADOConnection1.get());
  }

  const auto makeSource = [this](const char* name, TCustomADODataSet* dataSet) {
    auto* source = new TDataSource(this);
    source->setObjectName(QString::fromLatin1(name));
    source->SetDataSet(dataSet);
    return source;
  };
  DataSource1 = makeSource("DataSource1", ADOTable1.get());
  DataSource2 = makeSource("DataSource2", ADOTable2.get());
  DataSource3 = makeSource("DataSource3", ADOTable3.get());
  DataSource4 = makeSource("DataSource4", ADOTable4.get());
  DataSource5 = makeSource("DataSource5", ADOTable5.get());
  DataSource12 = makeSource("DataSource12", ADOTable11.get());

  // The layout names each grid's and edit's data source, and each edit's field.
  const auto sourceOf = [this](const QWidget* control) {
    return findChild<TDataSource*>(control->property("DataSource").toString());
  };
  for (TDBGrid* grid : findChildren<TDBGrid*>()) grid->SetDataSource(sourceOf(grid));
  for (TDBEdit* edit : findChildren<TDBEdit*>()) {
    edit->SetDataSource(sourceOf(edit));
    edit->SetDataField(edit->property("DataField").toString());
  }
}

// The field lists of the shown tables, their display texts and their grids' headings.
void Tfrmmain::BindGridsAndFields() {
  const std::tuple<TADOTable*, RecordTable, TDBGrid*> shown[] = {
      {ADOTable1.get(), RecordTable::power, DBGrid1},
      {ADOTable2.get(), RecordTable::PowerYs, DBGrid2},
      {ADOTable3.get(), RecordTable::ThreePowerYs, DBGrid3},
      {ADOTable4.get(), RecordTable::dlxb, DBGrid4},
      {ADOTable5.get(), RecordTable::dyxb, DBGrid5},
      {ADOTable11.get(), RecordTable::MEMOs, DBGrid6}};
  for (const auto& [dataSet, table, grid] : shown) {
    DeclareFieldList(*dataSet, table);
    BindFieldDisplayTexts(*dataSet, table);
    QStringList headings;
    for (const FieldListEntry& field : FieldList(table)) headings << FieldHeading(field);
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
  onClick(BitBtn6, &Tfrmmain::BitBtn6Click);
  onClick(BitBtn32, &Tfrmmain::BitBtn32Click);
  onClick(BitBtn7, &Tfrmmain::BitBtn7Click);
  onClick(BitBtn8, &Tfrmmain::BitBtn8Click);
  onClick(BitBtn5, &Tfrmmain::BitBtn31Click);
  onClick(BitBtn31, &Tfrmmain::BitBtn31Click);
  onClick(BitBtn2, &Tfrmmain::BitBtn2Click);
  onClick(BitBtn9, &Tfrmmain::BitBtn9Click);
  onClick(BitBtn10, &Tfrmmain::BitBtn10Click);
  onClick(BitBtn27, &Tfrmmain::BitBtn11Click);
  onClick(BitBtn11, &Tfrmmain::BitBtn11Click);
  onClick(BitBtn13, &Tfrmmain::BitBtn13Click);
  onClick(BitBtn12, &Tfrmmain::BitBtn12Click);
  onClick(BitBtn14, &Tfrmmain::BitBtn14Click);
  onMenu(N5, &Tfrmmain::N5Click);
  onMenu(N7, &Tfrmmain::N7Click);
  onMenu(N10, &Tfrmmain::N10Click);
  onMenu(N13, &Tfrmmain::N13Click);
  onMenu(N11, &Tfrmmain::N11Click);
  onMenu(N16, &Tfrmmain::N16Click);
  for (QAction* port : N15->actions()) onMenu(port, &Tfrmmain::COM1Click);
  connect(Timer1, &QTimer::timeout, this, &Tfrmmain::Timer1Timer);
  connect(MSComm2, &TMSComm::OnComm, this, &Tfrmmain::MSComm2Comm);
  Image12->installEventFilter(this);

  connect(DBGrid1, &TDBGrid::CellClick, this, &Tfrmmain::DBGrid1CellClick);
  connect(DBGrid2, &TDBGrid::CellClick, this, &Tfrmmain::DBGrid2CellClick);
  connect(DBGrid3, &TDBGrid::CellClick, this, &Tfrmmain::DBGrid3CellClick);
  connect(DBGrid4, &TDBGrid::CellClick, this, &Tfrmmain::DBGrid4CellClick);
  connect(DBGrid5, &TDBGrid::CellClick, this, &Tfrmmain::DBGrid5CellClick);
  connect(DBGrid6, &TDBGrid::CellClick, this, &Tfrmmain::DBGrid6CellClick);

  connect(PageControl2, &QTabWidget::currentChanged, this, &Tfrmmain::PageControl2Change);
  connect(PageControl1, &QTabWidget::currentChanged, this, &Tfrmmain::PageControl1Change);
  connect(PageControl3, &QTabWidget::currentChanged, this, &Tfrmmain::PageControl3Change);
  connect(PageControl10, &QTabWidget::currentChanged, this, &Tfrmmain::PageControl10Change);
  connect(PageControl7, &QTabWidget::currentChanged, this, &Tfrmmain::PageControl7Change);
  connect(PageControl4, &QTabWidget::currentChanged, this, &Tfrmmain::PageControl4Change);

  // Every strip chart of a live view's page control shares one cursor handler.
  const auto onCursor = [this](QTabWidget* pages, void (Tfrmmain::*handler)(TiStripChartX*)) {
    for (TiStripChartX* chart : pages->findChildren<TiStripChartX*>()) {
      connect(chart, &TiStripChartX::OnCursorIndexChange, this, handler);
    }
  };
  onCursor(PageControl2, &Tfrmmain::a1CursorIndexhange);
  onCursor(PageControl1, &Tfrmmain::a7CursorIndexChange);
  onCursor(PageControl3, &Tfrmmain::a11CursorIndexChange);

  const auto onBars = [this](std::initializer_list<TDBChart*> charts,
                             void (Tfrmmain::*handler)(int)) {
    for (TDBChart* chart : charts) connect(chart, &TDBChart::OnClickSeries, this, handler);
  };
  onBars({q3, q10, q11}, &Tfrmmain::q3ClickSeries);
  onBars({q2, q12, q13}, &Tfrmmain::q2ClickSeries);
  onBars({q4, q16, q18}, &Tfrmmain::q16ClickSeries);
  onBars({q5, DBChart5, DBChart6}, &Tfrmmain::q5ClickSeries);
}

bool Tfrmmain::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Image12 && event->type() == QEvent::MouseButtonRelease) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::LeftButton &&
        Image12->rect().contains(mouse->position().toPoint())) {
      BitBtn34Click();
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void Tfrmmain::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::WindowTitleChange) WMSetText(*this);
  if (event->type() == QEvent::WindowStateChange && isMinimized()) Minimized();
}

void Tfrmmain::BitBtn6Click() {
  if (frmoption == nullptr) frmoption = new Tfrmoption(*this);
  const auto release = qScopeGuard([] {
    delete frmoption;
    frmoption = nullptr;
  });
  CurrentDialogs().ShowModal(*frmoption);
}
void Tfrmmain::BitBtn32Click() {}
void Tfrmmain::BitBtn7Click() {}
void Tfrmmain::N5Click() { BitBtn7Click(); }
void Tfrmmain::N7Click() { BitBtn6Click(); }
void Tfrmmain::N10Click() { BitBtn32Click(); }

void Tfrmmain::BitBtn31Click() { ::BitBtn31Click(*this); }
void Tfrmmain::BitBtn2Click() { ::BitBtn2Click(*this); }
void Tfrmmain::COM1Click() { ::COM1Click(*this, qobject_cast<QAction*>(sender())); }
void Tfrmmain::Timer1Timer() { ::Timer1Timer(*this); }
void Tfrmmain::MSComm2Comm() { ::MSComm2Comm(*this); }

void Tfrmmain::BitBtn9Click() {}
void Tfrmmain::BitBtn10Click() {}
void Tfrmmain::DBGrid6CellClick() {}
void Tfrmmain::PageControl4Change() {}
void Tfrmmain::q16ClickSeries(int) {}
void Tfrmmain::q5ClickSeries(int) {}

void Tfrmmain::DBGrid1CellClick() {}
void Tfrmmain::DBGrid2CellClick() {}
void Tfrmmain::DBGrid3CellClick() {}
void Tfrmmain::DBGrid4CellClick() {}
void Tfrmmain::DBGrid5CellClick() {}
void Tfrmmain::PageControl2Change() {}
void Tfrmmain::PageControl1Change() {}
void Tfrmmain::PageControl3Change() {}
void Tfrmmain::PageControl10Change() {}
void Tfrmmain::PageControl7Change() {}
void Tfrmmain::a1CursorIndexhange(TiStripChartX*) {}
void Tfrmmain::a7CursorIndexChange(TiStripChartX*) {}
void Tfrmmain::a11CursorIndexChange(TiStripChartX*) {}
void Tfrmmain::q3ClickSeries(int) {}
void Tfrmmain::q2ClickSeries(int) {}

void Tfrmmain::BitBtn34Click() {}
void Tfrmmain::BitBtn11Click() {}
void Tfrmmain::BitBtn13Click() {}
void Tfrmmain::BitBtn12Click() {}
void Tfrmmain::BitBtn14Click() {}
