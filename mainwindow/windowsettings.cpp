/*
 * Applies the settings stored in the option file to the main window as it is created, and applies
 * chart settings for the options dialog. Arrays of pointers to the Ui members list each chart
 * once, and ApplyChartSettings walks them. The scope decides whether the X-axis label colour of
 * a51 .. a62 and the bar charts q10 .. q13 are set. The title, logo, chart settings and test
 * header all come from one reading of the file.
 */
#include "mainwindow/windowsettings.h"

#include <QFileInfo>
#include <QPixmap>

#include "link/chartsettings.h"
#include "link/logo.h"
#include "link/settings.h"
#include "mainwindow/main.h"
#include "mainwindow/portchoice.h"
#include "platform/barchart.h"
#include "platform/dialogs.h"
#include "platform/inifile.h"
#include "platform/stripchart.h"
#include "ui_main.h"

namespace {

const QString section = QStringLiteral("data");

using StripChart = TiStripChartX* Ui_Tfrmmain::*;
using BarChart = TDBChart* Ui_Tfrmmain::*;

// Strip charts whose X-axis labels start-up colours too, and the others.
constexpr StripChart labelledStripCharts[] = {
    &Ui_Tfrmmain::a1,  &Ui_Tfrmmain::a2,  &Ui_Tfrmmain::a3,  &Ui_Tfrmmain::a4,  &Ui_Tfrmmain::a5,
    &Ui_Tfrmmain::a6,  &Ui_Tfrmmain::a7,  &Ui_Tfrmmain::a8,  &Ui_Tfrmmain::a9,  &Ui_Tfrmmain::a10,
    &Ui_Tfrmmain::a11, &Ui_Tfrmmain::a12, &Ui_Tfrmmain::a13, &Ui_Tfrmmain::a14, &Ui_Tfrmmain::a15,
    &Ui_Tfrmmain::a16, &Ui_Tfrmmain::a21, &Ui_Tfrmmain::a22, &Ui_Tfrmmain::a23, &Ui_Tfrmmain::a24,
    &Ui_Tfrmmain::a25, &Ui_Tfrmmain::a26};
constexpr StripChart unlabelledStripCharts[] = {
    &Ui_Tfrmmain::a51, &Ui_Tfrmmain::a52, &Ui_Tfrmmain::a53, &Ui_Tfrmmain::a54,
    &Ui_Tfrmmain::a55, &Ui_Tfrmmain::a56, &Ui_Tfrmmain::a57, &Ui_Tfrmmain::a58,
    &Ui_Tfrmmain::a59, &Ui_Tfrmmain::a60, &Ui_Tfrmmain::a61, &Ui_Tfrmmain::a62};
constexpr BarChart startupBarCharts[] = {&Ui_Tfrmmain::q2, &Ui_Tfrmmain::q3};
constexpr BarChart optionBarCharts[] = {&Ui_Tfrmmain::q10, &Ui_Tfrmmain::q11, &Ui_Tfrmmain::q12,
                                        &Ui_Tfrmmain::q13};

// Tick counts come from x and y; ffcolor fills the background, fbcolor the grid background,
// fwcolor the label fonts, fqcolor channel 0 and fwgcolor the grid lines.
void ApplyToStripChart(TiStripChartX& chart, const ChartSettings& settings, bool xAxisLabels) {
  chart.SetXAxisTickMajorCount(settings.x);
  chart.SetYAxisTickMajorCount(settings.y);
  chart.SetBackGroundColor(settings.ffcolor);
  chart.SetGridBackGroundColor(settings.fbcolor);
  if (xAxisLabels) chart.SetXAxisLabelFontColor(settings.fwcolor);
  chart.SetYAxisLabelFontColor(settings.fwcolor);
  chart.SetChannelColor(0, settings.fqcolor);
  chart.SetAxisGridColor(settings.fwgcolor);
}

// Bar charts take only the label font colour and the series colour.
void ApplyToBarChart(TDBChart& chart, const ChartSettings& settings) {
  chart.SetAxisLabelFontColor(settings.fwcolor);
  chart.Series().SetColor(settings.fqcolor);
}

}  // namespace

bool LoadLogo(Tfrmmain& window, const QString& path) {
  const QImage picture = LoadLogoPicture(path);
  if (picture.isNull()) return false;
  window.Controls().Image1->setPixmap(QPixmap::fromImage(picture));
  return true;
}

void ApplyChartSettings(Tfrmmain& window, const ChartSettings& settings, ChartScope scope) {
  Ui_Tfrmmain& controls = window.Controls();
  for (const StripChart chart : labelledStripCharts) {
    ApplyToStripChart(*(controls.*chart), settings, true);
  }
  for (const StripChart chart : unlabelledStripCharts) {
    // At Startup, a51 gets everything except its X-axis label colour; for Options it gets that
    // colour too.
    ApplyToStripChart(*(controls.*chart), settings, scope == ChartScope::Options);
  }
  for (const BarChart chart : startupBarCharts) ApplyToBarChart(*(controls.*chart), settings);
  if (scope == ChartScope::Options) {
    for (const BarChart chart : optionBarCharts) ApplyToBarChart(*(controls.*chart), settings);
  }
}

void LoadSettings(Tfrmmain& window) {
  // The port is chosen before the option file is read.
  ChooseStartupPort(window);

  const TIniFile ini = SysOptionFile();  // one reading serves every key
  const QString title = StoredTitle(ini);
  window.setWindowTitle(title);
  SetApplicationTitle(title);

  const QString iconPath = ini.ReadString(section, QStringLiteral("iconpath"), DefaultIconPath());
  // A logo file that holds no picture leaves the logo empty.
  LoadLogo(window, QFileInfo(iconPath).isFile() ? iconPath : DefaultIconPath());

  ApplyChartSettings(window, ReadChartSettings(ini), ChartScope::Startup);

  // Keys that are missing leave the test header fields empty.
  TestHeader.testname = ini.ReadString(section, QStringLiteral("testname"), QString());
  TestHeader.testobject = ini.ReadString(section, QStringLiteral("testobject"), QString());
  TestHeader.testsn = ini.ReadString(section, QStringLiteral("testsn"), QString());
  TestHeader.testrq = ini.ReadString(section, QStringLiteral("testrq"), QString());
}

void WMSetText(QWidget& window) {
  const QString title = StoredTitle();
  // The title is set again only when the caption differs from the stored title.
  if (window.windowTitle() != title) window.setWindowTitle(title);
}
