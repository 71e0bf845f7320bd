// The stored settings applied at start-up: port, caption, logo, chart settings and test header;
// and the caption that always returns to the stored title.
#include "link/settings.h"

#include <gtest/gtest.h>

#include <qcustomplot.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <algorithm>
#include <cmath>

#include "link/chartsettings.h"
#include "mainwindow/windowsettings.h"
#include "platform/barchart.h"
#include "platform/dialogs.h"
#include "platform/lamp.h"
#include "platform/mscomm.h"
#include "platform/stripchart.h"
#include "support/control.h"
#include "support/settingswindow.h"

namespace {

// The 34 strip charts that every chart check walks, in this order: a1 to a16, a21 to a26 and a51
// to a62, which is 16 + 6 + 12 names.
QStringList StripChartNames() {
  QStringList names;
  for (int n = 1; n <= 16; ++n) names << QStringLiteral("a%1").arg(n);
  for (int n = 21; n <= 26; ++n) names << QStringLiteral("a%1").arg(n);
  for (int n = 51; n <= 62; ++n) names << QStringLiteral("a%1").arg(n);
  return names;
}

// The pen of the chart's curve, which exists once the chart holds a sample.
QColor CurveColor(TiStripChartX& chart) {
  // The result of AddDataX(1) is passed to SetChannelData together with channel 0 and the value 1.
  // The pen is then read from the first graph of the QCustomPlot that the chart holds.
  chart.SetChannelData(0, chart.AddDataX(1), 1);
  return chart.findChild<QCustomPlot*>()->graph(0)->pen().color();
}

// Each test gets its own SettingsWindow for the edition under test. window is declared after w, so
// it binds to a window that already exists and lives exactly as long as w.
class LoadSettingsTest : public testing::TestWithParam<Edition> {
 protected:
  SettingsWindow w{GetParam()};
  Tfrmmain& window = *w.window;

  bool Chinese() const { return GetParam() == Edition::Chinese; }
  // Strip and Bars find a chart among the window's children by object name and dereference the
  // result, so every name passed in must be one the window has.
  TiStripChartX& Strip(const QString& name) const {
    return *window.findChild<TiStripChartX*>(name);
  }
  TDBChart& Bars(const char* name) const {
    return *window.findChild<TDBChart*>(QString::fromLatin1(name));
  }
  // The size of the picture in label Image1. A label with no picture gives 0x0, which the
  // broken-logo case relies on.
  QSize LogoSize() const { return Control<QLabel>(window, "Image1")->pixmap().size(); }
};

INSTANTIATE_TEST_SUITE_P(Editions, LoadSettingsTest,
                         testing::Values(Edition::English, Edition::Chinese),
                         [](const testing::TestParamInfo<Edition>& info) {
                           return info.param == Edition::English ? "English" : "Chinese";
                         });

// With nothing stored, the caption takes the edition's built-in title and the logo its 36x18
// default. Every strip chart has no major ticks and black colours, and the test header stays
// empty.
TEST_P(LoadSettingsTest, WithoutASettingsFileEverythingHasItsDefault) {
  LoadSettings(window);

  const QString title =
      Chinese() ? QStringLiteral("谐波功率表") : QStringLiteral("Harmonic Power Clamp Meter");
  EXPECT_EQ(window.windowTitle(), title);
  EXPECT_EQ(ApplicationTitle(), title);
  // Qt would add a display name to the caption of every other window, the dialogs' too.
  EXPECT_EQ(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
  EXPECT_EQ(LogoSize(), QSize(36, 18)) << "the default logo \\icon\\11-12.jpg";
  for (const QString& name : StripChartNames()) {
    TiStripChartX& chart = Strip(name);
    EXPECT_EQ(chart.XAxisTickMajorCount(), 0) << name.toStdString();
    EXPECT_EQ(chart.YAxisTickMajorCount(), 0) << name.toStdString();
    for (const QColor& color : {chart.BackGroundColor(), chart.GridBackGroundColor(),
                                chart.AxisGridColor(), chart.YAxisLabelFontColor()}) {
      EXPECT_EQ(color, QColor(Qt::black)) << name.toStdString();
    }
  }
  EXPECT_EQ(CurveColor(Strip(QStringLiteral("a1"))), QColor(Qt::black));
  EXPECT_EQ(Bars("q2").Series().Color(), QColor(Qt::black));
  EXPECT_TRUE(TestHeader.testname.isEmpty() && TestHeader.testobject.isEmpty() &&
              TestHeader.testsn.isEmpty() && TestHeader.testrq.isEmpty());
}

TEST_P(LoadSettingsTest, StoredSettingsReachChartsCaptionLogoAndTestHeader) {
  QImage bitmap(50, 10, QImage::Format_RGB32);
  bitmap.fill(Qt::yellow);
  ASSERT_TRUE(bitmap.save(w.Path("brand.bmp"), "BMP"));
  // As the checks below show, ffcolor sets the chart background, fbcolor the grid background,
  // fwcolor the label colour, fqcolor the curve and bar colour, and fwgcolor the grid lines. The
  // section and key X are upper case here, while the grid test writes x, and both reach the
  // charts.
  const QStringList lines = {QStringLiteral("[DATA]"),
                             QStringLiteral("iconpath=") + w.Path("brand.bmp"),
                             QStringLiteral("X=4"),
                             QStringLiteral("y=6"),
                             QStringLiteral("ffcolorR=255"),
                             QStringLiteral("ffcolorG=0"),
                             QStringLiteral("ffcolorB=0"),
                             QStringLiteral("fbcolorR=0"),
                             QStringLiteral("fbcolorG=128"),
                             QStringLiteral("fbcolorB=0"),
                             QStringLiteral("fwcolorR=0"),
                             QStringLiteral("fwcolorG=0"),
                             QStringLiteral("fwcolorB=255"),
                             QStringLiteral("fqcolorR=255"),
                             QStringLiteral("fqcolorG=255"),
                             QStringLiteral("fqcolorB=0"),
                             QStringLiteral("fwgcolorR=128"),
                             QStringLiteral("fwgcolorG=128"),
                             QStringLiteral("fwgcolorB=128"),
                             QStringLiteral("testobject=Motor 3"),
                             QStringLiteral("testsn=SN-0042"),
                             QStringLiteral("testrq=1/2/26")};
  WriteTextFile(w.Path("sysoption.ini"), lines);
  // Values in UTF-8.
  w.Write(Chinese() ? "title" : "titleE", QStringLiteral("仪表 K4410 Meter"));
  w.Write("testname", QStringLiteral("张三"));
  // Design colours that start-up leaves alone.
  const QColor design(Qt::darkCyan);
  Strip(QStringLiteral("a51")).SetXAxisLabelFontColor(design);
  Bars("q10").SetAxisLabelFontColor(design);
  Bars("q13").Series().SetColor(design);

  LoadSettings(window);

  EXPECT_EQ(window.windowTitle(), QStringLiteral("仪表 K4410 Meter"));
  EXPECT_EQ(ApplicationTitle(), QStringLiteral("仪表 K4410 Meter"));
  EXPECT_EQ(LogoSize(), QSize(50, 10));
  for (const QString& name : StripChartNames()) {
    TiStripChartX& chart = Strip(name);
    EXPECT_EQ(chart.XAxisTickMajorCount(), 4) << name.toStdString();
    EXPECT_EQ(chart.YAxisTickMajorCount(), 6) << name.toStdString();
    EXPECT_EQ(chart.BackGroundColor(), QColor(255, 0, 0)) << name.toStdString();
    EXPECT_EQ(chart.GridBackGroundColor(), QColor(0, 128, 0)) << name.toStdString();
    EXPECT_EQ(chart.YAxisLabelFontColor(), QColor(0, 0, 255)) << name.toStdString();
    EXPECT_EQ(chart.AxisGridColor(), QColor(128, 128, 128)) << name.toStdString();
  }
  // fwcolor reaches the X labels of a16 and a21, while a51 keeps the design colour set above.
  EXPECT_EQ(Strip(QStringLiteral("a16")).XAxisLabelFontColor(), QColor(0, 0, 255));
  EXPECT_EQ(Strip(QStringLiteral("a21")).XAxisLabelFontColor(), QColor(0, 0, 255));
  EXPECT_EQ(Strip(QStringLiteral("a51")).XAxisLabelFontColor(), design);
  EXPECT_EQ(CurveColor(Strip(QStringLiteral("a62"))), QColor(255, 255, 0));
  // Of the bar charts, q2 and q3 take fwcolor and fqcolor, while q10 and q13 keep their design
  // colours.
  for (const char* name : {"q2", "q3"}) {
    EXPECT_EQ(Bars(name).AxisLabelFontColor(), QColor(0, 0, 255)) << name;
    EXPECT_EQ(Bars(name).Series().Color(), QColor(255, 255, 0)) << name;
  }
  EXPECT_EQ(Bars("q10").AxisLabelFontColor(), design);
  EXPECT_EQ(Bars("q13").Series().Color(), design);
  EXPECT_EQ(TestHeader.testname, QStringLiteral("张三"));
  EXPECT_EQ(TestHeader.testobject, QStringLiteral("Motor 3"));
  EXPECT_EQ(TestHeader.testsn, QStringLiteral("SN-0042"));
  EXPECT_EQ(TestHeader.testrq, QStringLiteral("1/2/26"));
}

// How far apart two colours are in lightness, from 1 (the same) to 21 (black and white), by the
// relative luminance of sRGB colours.
double Contrast(const QColor& a, const QColor& b) {
  const auto luminance = [](const QColor& color) {
    const auto linear = [](double part) {
      // The sRGB transfer curve: a part up to 0.03928 is linear, and a brighter part follows the
      // 2.4 power. Pure red has luminance 0.2126, so against black it gives (0.2126 + 0.05) / 0.05
      // ≈ 5.25.
      return part <= 0.03928 ? part / 12.92 : std::pow((part + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) +
           0.0722 * linear(color.blueF());
  };
  // Ordering the two luminances gives the same ratio whichever colour is passed first, and the
  // ratio is never below 1.
  const auto [dark, light] = std::minmax({luminance(a), luminance(b)});
  return (light + 0.05) / (dark + 0.05);
}

// The delivered file may hold only the chart colours, and those colours must read clearly once
// loaded: a ratio of 4.5 for the curve and the labels, and 1.5 for the grid against its
// background.
TEST_P(LoadSettingsTest, TheDefaultSettingsFileGivesChartColoursThatShow) {
  // The build lays it out beside the program, where a user may have changed it since.
  EXPECT_TRUE(
      QFileInfo(QStringLiteral(K4410_EXECUTABLE)).dir().exists(QStringLiteral("sysoption.ini")));
  const QString delivered = QStringLiteral(K4410_DEFAULT_SETTINGS);
  QFile file(delivered);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << delivered.toStdString();
  // The chart colours alone, so that every other key keeps its default.
  QStringList keys;
  // Blank lines and lines starting with ';' are skipped. A section header is kept whole, and any
  // other line is cut to its key before '=', so the comparison checks the keys, their order and
  // their case, but not the values.
  for (const QByteArray& line : file.readAll().split('\n')) {
    const QString text = QString::fromUtf8(line).trimmed();
    if (text.isEmpty() || text.startsWith(u';')) continue;
    keys << (text.startsWith(u'[') ? text : text.section(u'=', 0, 0).trimmed());
  }
  // Expected: the [data] header followed by R, G and B of each of the five colours, 16 entries in
  // all.
  QStringList colourKeys{QStringLiteral("[data]")};
  for (const char* colour : {"ffcolor", "fbcolor", "fwcolor", "fqcolor", "fwgcolor"}) {
    for (const char part : {'R', 'G', 'B'}) colourKeys << QLatin1String(colour) + QLatin1Char(part);
  }
  EXPECT_EQ(keys, colourKeys);

  // The copy in the test's directory is what LoadSettings reads. It has no title, logo or X key,
  // so those stay at their defaults.
  ASSERT_TRUE(QFile::copy(delivered, w.Path("sysoption.ini")));
  LoadSettings(window);
  EXPECT_EQ(window.windowTitle(), Chinese() ? QStringLiteral("谐波功率表")
                                            : QStringLiteral("Harmonic Power Clamp Meter"));
  EXPECT_EQ(LogoSize(), QSize(36, 18));
  for (const QString& name : StripChartNames()) {
    SCOPED_TRACE(name.toStdString());
    TiStripChartX& chart = Strip(name);
    EXPECT_EQ(chart.XAxisTickMajorCount(), 0);
    EXPECT_GE(Contrast(CurveColor(chart), chart.GridBackGroundColor()), 4.5);
    EXPECT_GE(Contrast(chart.YAxisLabelFontColor(), chart.BackGroundColor()), 4.5);
    EXPECT_GE(Contrast(chart.AxisGridColor(), chart.GridBackGroundColor()), 1.5) << "the grid";
  }
  for (const char* name : {"q2", "q3"}) {
    SCOPED_TRACE(name);
    // The bar chart's background is taken from the top-left pixel of a 100x100 rendering.
    const QColor background = Bars(name).toPixmap(100, 100).toImage().pixelColor(0, 0);
    EXPECT_GE(Contrast(Bars(name).Series().Color(), background), 4.5);
    EXPECT_GE(Contrast(Bars(name).AxisLabelFontColor(), background), 4.5);
  }
}

// A missing file or an empty path falls back to the default logo, while a file that exists but
// holds no picture leaves the label empty. In every case, testsn is read after the logo, so its
// value shows that loading went on.
TEST_P(LoadSettingsTest, ALogoPathWithoutAPicture) {
  WriteTextFile(w.Path("broken.jpg"), {QStringLiteral("no picture")});
  const std::pair<QString, QSize> cases[] = {
      {w.Path("missing.jpg"), QSize(36, 18)},  // the default logo
      {QString(), QSize(36, 18)},
      {w.Path("broken.jpg"), QSize(0, 0)},  // no logo, and start-up goes on
  };
  w.Write("testsn", QStringLiteral("after the logo"));
  for (const auto& [path, size] : cases) {
    w.Write("iconpath", path);
    // The label and TestHeader are reset each round so that a result left by the previous case
    // cannot pass for this one.
    Control<QLabel>(window, "Image1")->clear();
    TestHeader = {};
    LoadSettings(window);
    EXPECT_EQ(LogoSize(), size) << path.toStdString();
    EXPECT_EQ(TestHeader.testsn, QStringLiteral("after the logo"));
  }
}

// Counts reach the charts unchanged, including a million and -3, and loading leaves the stored x
// as written.
TEST_P(LoadSettingsTest, GridCountsReachTheChartsAsStored) {
  // The charts bound what they draw of a huge count themselves.
  const std::pair<const char*, int> cases[] = {{"100", 100}, {"1000000", 1000000}, {"-3", -3}};
  for (const auto& [stored, applied] : cases) {
    w.Write("x", QString::fromLatin1(stored));
    w.Write("y", QString::fromLatin1(stored));
    LoadSettings(window);
    EXPECT_EQ(Strip(QStringLiteral("a1")).XAxisTickMajorCount(), applied) << stored;
    EXPECT_EQ(Strip(QStringLiteral("a62")).YAxisTickMajorCount(), applied) << stored;
    EXPECT_EQ(w.Read("x"), QString::fromLatin1(stored)) << "the stored value stays";
  }
}

// The cases show that ReadColor forms R + 256·G + 65536·B in wrapping 32-bit arithmetic and reads
// red, green and blue from the low three bytes. So 256,0,0 is 0x100, green 1; -1 is 0xFFFFFFFF,
// white; and a G of 2147483647 times 256 leaves 0xFFFFFF00, green and blue at 255.
TEST_P(LoadSettingsTest, ColourPartsCombineIntoOneValue) {
  struct Case {
    int r, g, b;
    QColor expected;
  };
  const Case cases[] = {
      {12, 34, 56, QColor(12, 34, 56)},
      {256, 0, 0, QColor(0, 1, 0)},  // a part beyond 255 carries into the next
      {0, 0, 0, QColor(0, 0, 0)},
      // Parts far out of range wrap round as the 32-bit colour value.
      {-1, 0, 0, QColor(255, 255, 255)},
      {0, 2147483647, 0, QColor(0, 255, 255)},
      {0, 0, 2147483647, QColor(0, 0, 255)},
      {-2147483647 - 1, -2147483647 - 1, -2147483647 - 1, QColor(0, 0, 0)},
  };
  for (const Case& c : cases) {
    w.Write("fqcolorR", QString::number(c.r));
    w.Write("fqcolorG", QString::number(c.g));
    w.Write("fqcolorB", QString::number(c.b));
    EXPECT_EQ(ReadColor(w.Ini(), QStringLiteral("fqcolor")), c.expected) << c.r;
  }
  w.Write("fqcolorG", QStringLiteral("green"));
  EXPECT_EQ(ReadColor(w.Ini(), QStringLiteral("fqcolor")), QColor(0, 0, 0)) << "no number";
}

// One start-up port case: the serial devices the window finds, the stored port or none, the COM
// menu items expected to be visible and checked, and the control's port number.
struct PortCase {
  const char* name;
  QStringList devices;
  const char* stored;  // port.ini's value; nullptr: no port.ini
  QStringList visible;
  QStringList checked;
  int commPort;
};

void PrintTo(const PortCase& c, std::ostream* out) { *out << c.name; }

class StartupPortTest : public testing::TestWithParam<PortCase> {};

// In these cases /dev/ttyS1 shows as COM2, /dev/ttyS9 as COM10 and /dev/ttyUSB0 as COM33. When the
// stored port is absent, the first name in text order wins, so COM10 comes before COM2. The stored
// name is matched with case, so com33 falls back as well, and with no device nothing is checked
// and the port number stays 1.
const PortCase portCases[] = {
    {"StoredPortExists",
     {"/dev/ttyS1", "/dev/ttyS9", "/dev/ttyUSB0"},
     "COM2",
     {"COM2", "COM10", "COM33"},
     {"COM2"},
     2},
    {"StoredPortMissingTakesTheFirstInTextOrder",
     {"/dev/ttyS1", "/dev/ttyS9", "/dev/ttyUSB0"},
     "COM7",
     {"COM2", "COM10", "COM33"},
     {"COM10"},
     10},
    {"NoPortFile", {"/dev/ttyS1", "/dev/ttyUSB0"}, nullptr, {"COM2", "COM33"}, {"COM2"}, 2},
    {"CaseCounts", {"/dev/ttyS1", "/dev/ttyUSB0"}, "com33", {"COM2", "COM33"}, {"COM2"}, 2},
    {"NoSerialPort", {}, "COM2", {}, {}, 1},
};

INSTANTIATE_TEST_SUITE_P(Cases, StartupPortTest, testing::ValuesIn(portCases),
                         [](const testing::TestParamInfo<PortCase>& info) {
                           return std::string(info.param.name);
                         });

// Start-up picks the port but leaves it closed. The title check shows that loading carried on past
// the port step.
TEST_P(StartupPortTest, ChoosesTheStoredOrTheFirstPort) {
  const PortCase& c = GetParam();
  SettingsWindow w(Edition::English, c.devices);
  if (c.stored != nullptr) {
    w.Ini("port.ini")
        .WriteString(QStringLiteral("data"), QStringLiteral("port"), QString::fromLatin1(c.stored));
  }
  LoadSettings(*w.window);
  EXPECT_EQ(w.VisiblePorts(), c.visible);
  EXPECT_EQ(w.CheckedPorts(), c.checked);
  EXPECT_EQ(w.window->MSComm2->CommPort(), c.commPort);
  EXPECT_FALSE(w.window->MSComm2->PortOpen());
  EXPECT_EQ(w.window->windowTitle(), QStringLiteral("Harmonic Power Clamp Meter"))
      << "the steps after the port run";
}

// Setting the COM2 action's Tag to 99 makes port set-up fail. Start-up then shows the edition's
// stopped text, turns Led1 off (it is switched on first so the change shows) and reports one
// message. COM2 stays checked and the port number stays at 1.
TEST(StartupPortFailure, APortNumberTheControlRefusesIsReportedAndStartUpGoesOn) {
  const std::pair<Edition, const char*> cases[] = {{Edition::English, "Monitor stoped"},
                                                   {Edition::Chinese, "Monitor Stoped"}};
  for (const auto& [edition, stopped] : cases) {
    SettingsWindow w(edition, {QStringLiteral("/dev/ttyS1")});
    w.window->findChild<QAction*>(QStringLiteral("COM2"))->setProperty("Tag", 99);
    Control<TiLedRoundX>(*w.window, "Led1")->SetActive(true);
    LoadSettings(*w.window);
    EXPECT_EQ(Control<QLabel>(*w.window, "Label75")->text(), QString::fromLatin1(stopped));
    EXPECT_FALSE(Control<TiLedRoundX>(*w.window, "Led1")->Active());
    ASSERT_EQ(w.dialogs.messages.size(), 1);
    EXPECT_TRUE(w.dialogs.messages[0].startsWith(
        QStringLiteral("Serial initialization has not yet been completed")));
    EXPECT_EQ(w.CheckedPorts(), QStringList{QStringLiteral("COM2")});
    EXPECT_EQ(w.window->MSComm2->CommPort(), 1);
  }
}

// After loading, every caption change is replaced by the edition's stored title, read afresh at
// each change. So an empty caption ends as the stored title, and so does a change made after a new
// title is written.
TEST(WMSetTextTest, TheCaptionReturnsToTheStoredTitle) {
  for (const Edition edition : {Edition::English, Edition::Chinese}) {
    SettingsWindow w(edition);
    const char* key = edition == Edition::English ? "titleE" : "title";
    w.Write(key, QStringLiteral("Meter A"));
    LoadSettings(*w.window);

    w.window->setWindowTitle(QStringLiteral("Something else"));
    EXPECT_EQ(w.window->windowTitle(), QStringLiteral("Meter A"));

    // A title stored by anyone shows at the next change of the caption.
    w.Write(key, QStringLiteral("表 B"));
    w.window->setWindowTitle(QString());
    EXPECT_EQ(w.window->windowTitle(), QStringLiteral("表 B"));
  }
}

}  // namespace
