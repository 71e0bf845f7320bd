/*
 * Checks, for each edition, that the main window builds its controls with the expected names,
 * classes, texts, menus, tab pages, side panels, data bindings and fixed size. A parameterized
 * fixture switches the process-wide edition before each test and restores English afterwards. Its
 * Text and Texts helpers pick the English or Chinese string for the running parameter, so one
 * expectation serves both editions. Table-driven cases for controls, page controls and side panels
 * are walked in loops under SCOPED_TRACE, so a failure names its row. The last test checks how the
 * staging line buffer feeds the hidden list box while a window exists, and that the buffer still
 * works after the window is destroyed.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QWidget>
#include <vector>

#include "link/edition.h"
#include "link/linebuffer.h"
#include "mainwindow/main.h"
#include "mainwindow/mainwindowdisplay.h"
#include "platform/datasource.h"
#include "platform/dbedit.h"
#include "platform/dbgrid.h"
#include "platform/mscomm.h"
#include "platform/sevensegment.h"
#include "platform/stripchart.h"
#include "support/control.h"

namespace {

// Parameterized on Edition, so every TEST_P body runs once per edition. SetEdition is a free
// function, so the edition is shared state, and SetUp sets it before the test body constructs its
// Tfrmmain.
class MainWindowLayout : public testing::TestWithParam<Edition> {
 protected:
  void SetUp() override { SetEdition(GetParam()); }
  // Restores English so that a Chinese run does not carry its edition into later tests, including
  // those of other suites.
  void TearDown() override { SetEdition(Edition::English); }

  bool Chinese() const { return GetParam() == Edition::Chinese; }
  // Returns the literal for the running edition, decoded as UTF-8 because the Chinese literals are
  // UTF-8 bytes in this source.
  QString Text(const char* english, const char* chinese) const {
    return QString::fromUtf8(Chinese() ? chinese : english);
  }
  // Makes the same choice for a whole list and keeps its order. Callers compare the result with
  // QStringList equality, which is order-sensitive.
  QStringList Texts(const std::vector<const char*>& english,
                    const std::vector<const char*>& chinese) const {
    QStringList texts;
    for (const char* text : Chinese() ? chinese : english) texts << QString::fromUtf8(text);
    return texts;
  }
};

// Runs each TEST_P once for English and once for Chinese. The name generator makes test names end
// in /English or /Chinese instead of a numeric index.
INSTANTIATE_TEST_SUITE_P(Editions, MainWindowLayout,
                         testing::Values(Edition::English, Edition::Chinese),
                         [](const testing::TestParamInfo<Edition>& info) {
                           return info.param == Edition::English ? "English" : "Chinese";
                         });

// One expected control. It gives the object name and a class the control must inherit. Because the
// check uses QObject::inherits, a subclass also passes. When property is set, that property's
// string value must also equal the edition's text.
struct ControlCase {
  const char* name;
  const char* className;
  const char* property;  // the text checked, or nullptr
  const char* english;
  const char* chinese;
};

// Rows with a null property only check that the control exists and has the right class. Their
// empty english and chinese strings are never read.
const ControlCase controlCases[] = {
    {"ToolBar1", "QFrame", nullptr, "", ""},
    {"BitBtn6", "QPushButton", "toolTip", "Option data", "设置"},
    {"BitBtn32", "QPushButton", "toolTip", "Export", "导出"},
    {"BitBtn7", "QPushButton", "toolTip", "Print", "打印"},
    {"BitBtn10", "QPushButton", "toolTip", "", ""},
    {"BitBtn9", "QPushButton", "toolTip", "Single-phase power factor", "功率因数"},
    {"BitBtn27", "QPushButton", "toolTip", "Zoom out", "放大"},
    {"BitBtn11", "QPushButton", "toolTip", "Zoom in", "缩小"},
    {"BitBtn13", "QPushButton", "toolTip", "Move", "移动"},
    {"BitBtn12", "QPushButton", "toolTip", "Cursor", "游标"},
    {"BitBtn14", "QPushButton", "toolTip", "Restore", "还原"},
    {"BitBtn5", "QPushButton", "toolTip", "Start", "启动监控"},
    {"BitBtn2", "QPushButton", "toolTip", "Stop", "停止监控"},
    {"BitBtn8", "QPushButton", "toolTip", "Exit", "退出"},
    {"BitBtn31", "QPushButton", nullptr, "", ""},
    {"StatusBar1", "QStatusBar", nullptr, "", ""},
    {"Panel30", "QFrame", nullptr, "", ""},
    {"Image1", "QLabel", nullptr, "", ""},
    {"Panel29", "QFrame", nullptr, "", ""},
    {"Led1", "TiLedRoundX", nullptr, "", ""},
    {"Label75", "QLabel", "text", "Monitor stoped", "监控已停止"},
    {"Panel4", "QFrame", nullptr, "", ""},
    {"Image12", "QLabel", nullptr, "", ""},
    {"Label83", "QLabel", "text", "Power", "功率"},
    {"Label84", "QLabel", nullptr, "", ""},
    {"MainMenu1", "QMenuBar", nullptr, "", ""},
    {"N1", "QMenu", "title", "File", "文 件"},
    {"N15", "QMenu", "title", "Port", "端口"},
    {"N10", "QAction", "text", "Export", "导出"},
    {"N5", "QAction", "text", "Print", "打印"},
    {"N6", "QMenu", "title", "Option", "设 置"},
    {"N7", "QAction", "text", "Option data", "设置数据"},
    {"N12", "QMenu", "title", "Exit", "退 出"},
    {"N13", "QAction", "text", "Exit system", "退出"},
    {"PopupMenu1", "QMenu", nullptr, "", ""},
    {"N11", "QAction", "text", "Show", "显示"},
    {"N16", "QAction", "text", "Exit", "退出"},
    {"ListBox1", "QListWidget", nullptr, "", ""},
    {"ListBox2", "QListWidget", nullptr, "", ""},
    {"Timer1", "QTimer", nullptr, "", ""},
    {"TabSheet10", "QWidget", nullptr, "", ""},
    {"MSComm2", "TMSComm", nullptr, "", ""},
    {"DataSource1", "TDataSource", nullptr, "", ""},
    {"DataSource12", "TDataSource", nullptr, "", ""},
    {"Panel7", "QFrame", nullptr, "", ""},
    {"Panel10", "QFrame", nullptr, "", ""},
    {"Panel15", "QFrame", nullptr, "", ""},
    {"Panel11", "QFrame", nullptr, "", ""},
    {"Panel17", "QFrame", nullptr, "", ""},
    {"Label22", "QLabel", "text", "FS", "FS"},
    {"Label23", "QLabel", "text", "REC", "REC"},
    {"Label24", "QLabel", "text", "LAG", "LAG"},
    {"Label25", "QLabel", "text", "LEAD", "LEAD"},
    {"Label26", "QLabel", "text", "RST", "RST"},
    {"Label27", "QLabel", "text", "USED", "USED"},
    {"Label28", "QLabel", "text", "READ", "READ"},
    {"Label29", "QLabel", "text", "MEMO", "MEMO"},
    {"Label60", "QLabel", "text", "HZA", "HZA"},
    {"Label31", "QLabel", "text", "。", "。"},
    {"Label32", "QLabel", "text", "PEAK", "PEAK"},
    {"Label33", "QLabel", "text", "kWVAh", "kWVAh"},
    {"Label59", "QLabel", "text", "VA", "VA"},
    {"Label34", "QLabel", "text", "MAX", "MAX"},
    {"Label35", "QLabel", "text", "MIN", "MIN"},
    {"Label36", "QLabel", "text", "kWh", "kWh"},
    {"Label37", "QLabel", "text", "PEAK", "PEAK"},
    {"Label38", "QLabel", "text", "%THD", "%THD"},
    {"Label39", "QLabel", "text", "kVA", "kVA"},
    {"Label40", "QLabel", "text", "HZ", "HZ"},
    {"Image24", "QLabel", nullptr, "", ""},
    {"Image25", "QLabel", nullptr, "", ""},
    {"Image10", "QLabel", nullptr, "", ""},
    {"Image27", "QLabel", nullptr, "", ""},
};

TEST_P(MainWindowLayout, NamesEveryControlWithItsClassAndText) {
  Tfrmmain window;
  EXPECT_EQ(window.objectName(), QStringLiteral("frmmain"));
  EXPECT_EQ(window.windowTitle(), Text("Harmonic Power Clamp Meter", "谐波功率表"));
  // findChild searches recursively, so controls nested inside panels, tab pages or menus are found
  // from the window. If one is missing, ASSERT_NE returns from the whole test, and the remaining
  // rows are not checked.
  for (const ControlCase& c : controlCases) {
    SCOPED_TRACE(c.name);
    const QObject* control = window.findChild<QObject*>(QString::fromLatin1(c.name));
    ASSERT_NE(control, nullptr);
    // When the class check fails, the streamed metaObject class name shows what the control
    // actually is.
    EXPECT_TRUE(control->inherits(c.className)) << control->metaObject()->className();
    if (c.property != nullptr) {
      EXPECT_EQ(control->property(c.property).toString(), Text(c.english, c.chinese));
    }
  }
  // The window is never shown in this test, so isVisible would be false for every widget.
  // isVisibleTo(&window) instead checks whether each widget was explicitly hidden relative to the
  // window.
  for (const char* hidden : {"BitBtn31", "ListBox1", "ListBox2", "TabSheet10"}) {
    EXPECT_FALSE(window.findChild<QWidget*>(QString::fromLatin1(hidden))->isVisibleTo(&window))
        << hidden;
  }
  // The MSComm2 member has the hidden TabSheet10 page as its parent.
  EXPECT_EQ(window.MSComm2->parent(), Control<QWidget>(window, "TabSheet10"));
  // The constructor sets the timer's interval to 1000 ms but does not start it. Starting it is
  // left to later code.
  EXPECT_EQ(window.Timer1->interval(), 1000);
  EXPECT_FALSE(window.Timer1->isActive());
  // The popup menu holds exactly these two actions, in this order.
  EXPECT_EQ(window.PopupMenu1->actions(),
            (QList<QAction*>{Control<QAction>(window, "N11"), Control<QAction>(window, "N16")}));

  // There are twelve seven-segment characters, named s1 to s12. The first four have the larger
  // 35x69 size and the rest 20x35. For example, n=4 expects 35x69 and n=5 expects 20x35.
  for (int n = 1; n <= 12; ++n) {
    const auto* digit = window.findChild<TiSevenSegmentCharacterX*>(QStringLiteral("s%1").arg(n));
    ASSERT_NE(digit, nullptr) << n;
    EXPECT_EQ(digit->size(), n <= 4 ? QSize(35, 69) : QSize(20, 35)) << n;
  }
  // Every control the readout and the meter display operations drive is there.
  EXPECT_NO_THROW(MainWindowDisplay{&window});
}

TEST_P(MainWindowLayout, IsAFixedWindowOfTheEditionsClientAreaAndFont) {
  Tfrmmain window;
  // The window is shown so that the layout gives the menu bar, central widget and status bar their
  // real heights.
  window.show();
  // The client area excludes the menu bar. For Chinese it is 734x482, so the window height must be
  // 482 plus the menu bar's height; English uses 735x472.
  const QSize client = Chinese() ? QSize(734, 482) : QSize(735, 472);
  // Equal minimum and maximum sizes make the window fixed, so the user cannot resize it.
  EXPECT_EQ(window.minimumSize(), window.maximumSize());
  EXPECT_EQ(window.width(), client.width());
  // This fixes the client height as everything below the menu bar.
  EXPECT_EQ(window.height() - window.menuBar()->height(), client.height());
  // The central widget and status bar together must fill exactly that client height.
  EXPECT_EQ(window.centralWidget()->height() + window.statusBar()->height(), client.height());
  // Both editions use the same font family; only the pixel size differs, 12 for Chinese and 14 for
  // English.
  EXPECT_EQ(window.font().family(), QStringLiteral("宋体"));
  EXPECT_EQ(window.font().pixelSize(), Chinese() ? 12 : 14);
  // The window has no maximize button, which matches its fixed size, but keeps its minimize
  // button.
  EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
}

TEST_P(MainWindowLayout, FileMenuHoldsPortExportAndPrintInTheEditionsOrder) {
  Tfrmmain window;
  // In both editions the Port submenu, added through its menuAction, comes first in File. Export
  // and Print swap places between editions: Chinese lists Print before Export.
  const QList<QAction*> expected =
      Chinese() ? QList<QAction*>{Control<QMenu>(window, "N15")->menuAction(),
                                  Control<QAction>(window, "N5"), Control<QAction>(window, "N10")}
                : QList<QAction*>{Control<QMenu>(window, "N15")->menuAction(),
                                  Control<QAction>(window, "N10"), Control<QAction>(window, "N5")};
  EXPECT_EQ(Control<QMenu>(window, "N1")->actions(), expected);
  // The menu bar's top-level order is File, Option, Exit. A QMenu appears in its parent only
  // through its menuAction(), so that is what the comparison uses.
  EXPECT_EQ(Control<QMenuBar>(window, "MainMenu1")->actions(),
            (QList<QAction*>{Control<QMenu>(window, "N1")->menuAction(),
                             Control<QMenu>(window, "N6")->menuAction(),
                             Control<QMenu>(window, "N12")->menuAction()}));
  EXPECT_EQ(Control<QMenu>(window, "N6")->actions(),
            QList<QAction*>{Control<QAction>(window, "N7")});
  EXPECT_EQ(Control<QMenu>(window, "N12")->actions(),
            QList<QAction*>{Control<QAction>(window, "N13")});
}

TEST_P(MainWindowLayout, PortMenuHoldsFiftyHiddenCheckableItemsTaggedOneToFifty) {
  Tfrmmain window;
  const QList<QAction*> items = Control<QMenu>(window, "N15")->actions();
  // The Port menu must hold exactly fifty items. The loop below indexes them by position, so a
  // shorter list would index past the end.
  ASSERT_EQ(items.size(), 50);
  for (int tag = 1; tag <= 50; ++tag) {
    const QAction* item = items[tag - 1];
    // COM1 to COM5 keep their plain object names, while from tag 6 on a "1" is appended. For
    // example, tag 6 gives COM61 and tag 50 gives COM501, while the visible text stays COM6 and
    // COM50.
    const QString name = QStringLiteral("COM%1").arg(tag) + (tag <= 5 ? "" : "1");
    EXPECT_EQ(item->objectName(), name);
    // Tag is a dynamic property holding the port number. It equals the item's position plus one.
    EXPECT_EQ(item->property("Tag").toInt(), tag) << name.toStdString();
    EXPECT_EQ(item->text(), QStringLiteral("COM%1").arg(tag));
    EXPECT_TRUE(item->isCheckable()) << name.toStdString();
    // All fifty items start invisible. A QAction's isVisible reports its own visible flag, not
    // whether its menu is showing.
    EXPECT_FALSE(item->isVisible()) << name.toStdString();
  }
}

// Describes one tab widget. For each tab it gives the chart expected inside the tab and the tab's
// caption in each edition. It also gives the index the widget opens on in each edition.
struct PageControlCase {
  const char* name;
  std::vector<const char*> charts;
  std::vector<const char*> english;
  std::vector<const char*> chinese;
  int englishTab;
  int chineseTab;
};

// In each row, charts, english and chinese must be the same length. The test asserts the tab count
// against charts.size() and then indexes the caption list by the same tab number.
const PageControlCase pageControlCases[] = {
    {"PageControl2",
     {"a1", "a2", "a3", "a4", "a5", "a6", "a51", "a52", "a53"},
     {"current", "current peak", "voltage", "voltage peak", "active power", "apparent power",
      "reactive power", "apparent reactive Power", "cosФ"},
     {"电   流", "电流峰值", "电    压", "电压峰值", "有功功率", "视在功率", "无  功", "视在无功",
      "功率因数(cosФ)"},
     4,
     4},
    {"PageControl1",
     {"a7", "a8", "a9", "a10", "a54", "a55", "a56"},
     {"current", "current peak", "voltage", "voltage peak", "cosФ", "sinФ", "phase angle"},
     {"电   流", "电流峰值", "电    压", "电压峰值", "功率因数(cosФ)", "反功率因数(sinФ)",
      "相  角"},
     6,
     1},
    {"PageControl3",
     {"a11", "a12", "a13", "a14", "a15", "a16", "a57", "a58", "a59"},
     {"current", "current peak", "voltage", "voltage peak", "active power", "apparent power",
      "cosФ", "sinФ", "phase angle"},
     {"电   流", "电流峰值", "电    压", "电压峰值", "有功功率", "视在功率", "功率因数(cosФ)",
      "反功率因数(sinФ)", "相  角"},
     3,
     8},
    {"PageControl10",
     {"q3", "q10", "q11"},
     {"current harmonic", "THD_F", "THD_R"},
     {"电流谐波", "总谐波畸变率F", "总谐波畸变率R"},
     1,
     1},
    {"PageControl7",
     {"q2", "q12", "q13"},
     {"voltage harmonic", "THD_F", "THD_R"},
     {"电压谐波", "总谐波畸变率F", "总谐波畸变率R"},
     2,
     0},
    {"PageControl4",
     {"a21", "a22", "a23", "a24", "a25", "a26", "a60", "a61", "a62", "a64", "a65", "q4", "q16",
      "q18", "q5", "DBChart5", "DBChart6"},
     {"current", "current peak", "voltage", "voltage peak", "active power", "apparent power",
      "reactive power", "apparent reactive power", "cosФ", "sinФ", "phase angle",
      "voltage harmonic", "THD_F(Voltage)", "THD_R(Voltage)", "current harmonic", "THD_F(Current)",
      "THD_R(Current)"},
     {"电   流", "电流峰值", "电    压", "电压峰值", "功  率", "视在功率", "无  功", "视在无功",
      "功率因数(cosФ)", "反功率因数(sinФ)", "相角", "电压谐波", "总谐波畸变率F(电压)",
      "总谐波畸变率R(电压)", "电流谐波", "总谐波畸变率F(电流)", "总谐波畸变率R(电流)"},
     15,
     2},
};

TEST_P(MainWindowLayout, PageControlsHoldTheirChartsUnderTheirCaptionsInOrder) {
  Tfrmmain window;
  for (const PageControlCase& c : pageControlCases) {
    SCOPED_TRACE(c.name);
    const auto* pages = window.findChild<QTabWidget*>(QString::fromLatin1(c.name));
    ASSERT_NE(pages, nullptr);
    const QStringList captions = Texts(c.english, c.chinese);
    // This assert guards the captions[tab] and c.charts[tab] lookups below against a tab count
    // that differs from the case.
    ASSERT_EQ(pages->count(), static_cast<int>(c.charts.size()));
    for (int tab = 0; tab < pages->count(); ++tab) {
      const QString chartName = QString::fromLatin1(c.charts[tab]);
      EXPECT_EQ(pages->tabText(tab), captions[tab]);
      // The chart is searched for only within this tab's page widget, so a chart placed under the
      // wrong tab fails even though it exists elsewhere in the window.
      const QWidget* chart = pages->widget(tab)->findChild<QWidget*>(chartName);
      ASSERT_NE(chart, nullptr) << chartName.toStdString();
      // Names starting with 'a' must be TiStripChartX. All others, such as q3 or DBChart5, must be
      // TDBChart.
      EXPECT_TRUE(
          chart->inherits(chartName.startsWith(QLatin1Char('a')) ? "TiStripChartX" : "TDBChart"))
          << chartName.toStdString();
    }
    // The opening tab depends on the edition. For example, PageControl1 opens on tab 6 in English
    // and on tab 1 in Chinese.
    EXPECT_EQ(pages->currentIndex(), Chinese() ? c.chineseTab : c.englishTab);
  }
  // a52 must be a direct child of the page TabSheet39, not of a widget nested inside it.
  EXPECT_EQ(Control<TiStripChartX>(window, "a52")->parent(),
            Control<QWidget>(window, "TabSheet39"));
}

// Describes one side panel. It gives the panel's data source, its group-box titles and label
// texts, the DataField of each TDBEdit, and the names of plain line edits. Every list is compared
// in the order findChildren returns the panel's descendants.
struct SidePanelCase {
  const char* panel;
  const char* dataSource;
  std::vector<const char*> englishCaptions;
  std::vector<const char*> chineseCaptions;
  std::vector<const char*> englishLabels;
  std::vector<const char*> chineseLabels;
  std::vector<const char*> fields;
  std::vector<const char*> boxes;  // the plain value and percent boxes
};

const std::vector<const char*> minMaxLabels{"active power", "apparent power", "voltage",
                                            "current",      "voltage peak",   "current peak"};
const std::vector<const char*> minMaxChinese{"有功功率", "视在功率", "电    压",
                                             "电    流", "电压峰值", "电流峰值"};
// Returns the twelve min/max field names in min-then-max pairs. Only the voltage maximum name
// differs between panels, so each caller passes it in.
std::vector<const char*> MinMaxFields(const char* voltageMax) {
  return {"true_power_min", "true_power_max", "app_power_min",    "app_power_max",
          "voltage_min",    voltageMax,       "current_min",      "current_max",
          "volt_peak_min",  "volt_peak_max",  "current_peak_min", "current_peak_max"};
}
const std::vector<const char*> fourFields{
    "voltage_min", "voltage_max",      "volt_peak_min",    "volt_peak_max", "current_min",
    "current_max", "current_peak_min", "current_peak_max", "sin",           "cos"};
const std::vector<const char*> fourChinese{"电    压", "电压峰值", "电    流", "电流峰值"};
// Takes a by value so that it can append b to its own copy and return it, leaving the shared lists
// untouched.
std::vector<const char*> Joined(std::vector<const char*> a, const std::vector<const char*>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Panels 28, 24, 26, 22 and 21 all bind to DataSource12. The other panels each have a data source
// of their own.
const SidePanelCase sidePanelCases[] = {
    {"Panel3",
     "DataSource1",
     {"currently min/max"},
     {"当前最小值/最大值"},
     minMaxLabels,
     minMaxChinese,
     MinMaxFields("voltage_max;"),
     {}},
    {"Panel25",
     "DataSource2",
     {"Currently Min/Max", "sinФ/cosФ"},
     {"当前最小值/最大值", "sinФ/cosФ"},
     {"voltage", "voltage peak", "current ", "current peak"},
     fourChinese,
     fourFields,
     {}},
    {"Panel27",
     "DataSource3",
     {"currently min/max", "sinФ/cosФ"},
     {"当前最小值/最大值", "sinФ/cosФ"},
     minMaxLabels,
     minMaxChinese,
     Joined(MinMaxFields("voltage_max"), {"sin", "cos"}),
     {}},
    {"Panel23",
     "DataSource4",
     {"currently data"},
     {"当前数据"},
     {"current", "THD_F", "THD_R", "frequency", "current harmonic", "harmonic %"},
     {"电  流", "总谐波畸变率F", "总谐波畸变率R", "频   率", "当次谐波", "谐波百分比"},
     {"current", "thr_f", "thr_r", "frequency"},
     {"Edit1", "Edit2"}},
    {"Panel20",
     "DataSource5",
     {"currently data"},
     {"当前数据"},
     {"voltage", "THD_F", "THD_R", "frequency", "voltage harmonic", "harmonic %"},
     {"电    压", "总谐波畸变率F", "总谐波畸变率R", "频   率", "当次谐波", "谐波百分比"},
     {"vol", "thr_f", "thr_r", "frequency"},
     {"Edit3", "Edit4"}},
    {"Panel28",
     "DataSource12",
     {"currently min/max"},
     {"当前最小值/最大值"},
     minMaxLabels,
     minMaxChinese,
     MinMaxFields("voltage_max"),
     {}},
    {"Panel24",
     "DataSource12",
     {"currently min/max", "sinФ/cosФ"},
     {"当前最小值/最大值", "sinФ/cosФ"},
     {"voltage", "voltage peak", "current", "current peak"},
     fourChinese,
     fourFields,
     {}},
    {"Panel26",
     "DataSource12",
     {"sinФ/cosФ", "currently min/max"},
     {"sinФ/cosФ", "当前最小值/最大值"},
     {"active power", "apparent power", "voltage", "current", "voltage peak", "Current Peak"},
     minMaxChinese,
     Joined({"sin", "cos"}, MinMaxFields("voltage_max")),
     {}},
    {"Panel22",
     "DataSource12",
     {"currently data"},
     {"当前数据"},
     {"THD_F", "THD_R", "frequency", "current harmonic", "harmonic %"},
     {"总谐波畸变率F", "总谐波畸变率R", "频   率", "当次谐波", "谐波百分比"},
     {"THD_F", "THD_R", "frequency"},
     {"Edit5", "Edit6"}},
    {"Panel21",
     "DataSource12",
     {"currently data"},
     {"当前数据"},
     {"THD_F", "THD_R", "frequency", "current harmonic", "harmonic %"},
     {"总谐波畸变率F", "总谐波畸变率R", "频   率", "当次谐波", "谐波百分比"},
     {"THD_F", "THD_R", "frequency"},
     {"Edit7", "Edit8"}},
};

TEST_P(MainWindowLayout, SidePanelsShowTheirFieldsInReadOnlyEditsUnderTheirLabels) {
  Tfrmmain window;
  for (const SidePanelCase& c : sidePanelCases) {
    SCOPED_TRACE(c.panel);
    const auto* panel = window.findChild<QWidget*>(QString::fromLatin1(c.panel));
    ASSERT_NE(panel, nullptr);
    const auto* source = window.findChild<TDataSource*>(QString::fromLatin1(c.dataSource));

    QStringList captions;
    // Titles, labels and fields are gathered as ordered lists. The order in which findChildren
    // walks the panel must therefore match the order of the case's lists.
    for (const QGroupBox* group : panel->findChildren<QGroupBox*>()) captions << group->title();
    EXPECT_EQ(captions, Texts(c.englishCaptions, c.chineseCaptions));
    QStringList labels;
    for (const QLabel* label : panel->findChildren<QLabel*>()) labels << label->text();
    EXPECT_EQ(labels, Texts(c.englishLabels, c.chineseLabels));

    QStringList fields;
    for (const TDBEdit* edit : panel->findChildren<TDBEdit*>()) {
      fields << edit->DataField();
      // Every data-aware edit in the panel must be bound to this panel's data source and must be
      // read-only.
      EXPECT_EQ(edit->DataSource(), source) << edit->DataField().toStdString();
      EXPECT_TRUE(edit->isReadOnly());
    }
    // Field names are the same in both editions, so the same list is passed twice just to convert
    // it into a QStringList.
    EXPECT_EQ(fields, Texts(c.fields, c.fields));
    // The value and percent boxes are plain line edits found by name, and each must also be
    // read-only.
    for (const char* box : c.boxes) {
      const auto* edit = panel->findChild<QLineEdit*>(QString::fromLatin1(box));
      ASSERT_NE(edit, nullptr) << box;
      EXPECT_TRUE(edit->isReadOnly()) << box;
    }
  }
  // In Panel26 the first group box is enabled and the second is disabled. The captions check above
  // pins that order as sinФ/cosФ, then min/max.
  const auto* stored = window.findChild<QWidget*>(QStringLiteral("Panel26"));
  EXPECT_TRUE(stored->findChildren<QGroupBox*>()[0]->isEnabled());
  EXPECT_FALSE(stored->findChildren<QGroupBox*>()[1]->isEnabled());
}

TEST_P(MainWindowLayout, GridsAndDataSourcesShowTheViewsTables) {
  Tfrmmain window;
  // Describes one grid view: the grid, the data source it must use, the table behind that source,
  // and the table's expected name.
  struct View {
    TDBGrid* grid;
    TDataSource* source;
    TADOTable* table;
    const char* tableName;
  };
  // DBGrid6 pairs with DataSource12 and ADOTable11, so this list cannot be built from a shared
  // numeric index.
  for (const View& view : {View{Control<TDBGrid>(window, "DBGrid1"), window.DataSource1,
                                window.ADOTable1.get(), "power"},
                           View{Control<TDBGrid>(window, "DBGrid2"), window.DataSource2,
                                window.ADOTable2.get(), "PowerYs"},
                           View{Control<TDBGrid>(window, "DBGrid3"), window.DataSource3,
                                window.ADOTable3.get(), "ThreePowerYs"},
                           View{Control<TDBGrid>(window, "DBGrid4"), window.DataSource4,
                                window.ADOTable4.get(), "dlxb"},
                           View{Control<TDBGrid>(window, "DBGrid5"), window.DataSource5,
                                window.ADOTable5.get(), "dyxb"},
                           View{Control<TDBGrid>(window, "DBGrid6"), window.DataSource12,
                                window.ADOTable11.get(), "MEMOs"}}) {
    SCOPED_TRACE(view.tableName);
    EXPECT_EQ(view.grid->DataSource(), view.source);
    EXPECT_EQ(view.source->DataSet(), view.table);
    EXPECT_EQ(view.table->TableName(), QString::fromLatin1(view.tableName));
    // Every view table shares the one ADOConnection1 and stays closed after construction.
    EXPECT_EQ(view.table->Connection(), window.ADOConnection1.get());
    EXPECT_FALSE(view.table->Active());
  }
  // These store tables have no grid, so only their table names are checked.
  const std::pair<TADOTable*, const char*> storeTables[] = {
      {window.ADOTable6.get(), "powermemo"},        {window.ADOTable7.get(), "powerysmemo"},
      {window.ADOTable8.get(), "ThreePowerysmemo"}, {window.ADOTable9.get(), "dlxbmemo"},
      {window.ADOTable10.get(), "dyxbmemo"},        {window.ADOtongxu.get(), "temp"}};
  for (const auto& [table, name] : storeTables) {
    EXPECT_EQ(table->TableName(), QString::fromLatin1(name));
  }
  // The condition 1=2 is never true, so this query returns temp's columns with no rows.
  EXPECT_EQ(window.ADOtongxutemp->SQL(),
            QStringList{QStringLiteral("select * from temp where 1=2")});
  // The constructor does not open the database connection.
  EXPECT_FALSE(window.ADOConnection1->Connected());
}

TEST_P(MainWindowLayout, StagingLinesGoToTheHiddenListBoxWhileTheWindowLives) {
  {
    // The window lives only inside this block, so the code after the block runs once it has been
    // destroyed.
    Tfrmmain window;
    // The staging buffer is shared across tests. It is cleared after the window exists and before
    // appending, so the counts below start from zero.
    StagingLineBuffer().Clear();
    StagingLineBuffer().Append(QStringLiteral("16,40,"));
    // While the window lives, an appended line also appears in the hidden ListBox2.
    ASSERT_EQ(Control<QListWidget>(window, "ListBox2")->count(), 1);
    EXPECT_EQ(Control<QListWidget>(window, "ListBox2")->item(0)->text(), QStringLiteral("16,40,"));
    EXPECT_EQ(StagingLineBuffer().Line(0), QStringLiteral("16,40,"));
    // Reading past the last line gives an empty QString rather than failing.
    EXPECT_EQ(StagingLineBuffer().Line(1), QString());
  }
  // With no window left, appending still works and the buffer counts its own lines.
  StagingLineBuffer().Clear();
  StagingLineBuffer().Append(QStringLiteral("1,"));
  EXPECT_EQ(StagingLineBuffer().Count(), 1);
  // Clears the buffer again so that no line carries over into other tests.
  StagingLineBuffer().Clear();
}

}  // namespace
