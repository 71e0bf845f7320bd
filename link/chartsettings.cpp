#include "link/chartsettings.h"

#include <QStringList>
#include <algorithm>
#include <stdexcept>

#include "platform/barchart.h"
#include "platform/inifile.h"
#include "platform/stripchart.h"

namespace {

const QString section = QStringLiteral("data");

QStringList Numbered(int first, int last) {
  QStringList names;
  for (int n = first; n <= last; ++n) names << QStringLiteral("a%1").arg(n);
  return names;
}

// Strip charts whose X-axis labels start-up colours too.
const QStringList labelledStripCharts = Numbered(1, 16) + Numbered(21, 26);
const QStringList stripCharts = labelledStripCharts + Numbered(51, 62);

template <typename Chart>
Chart& Find(QWidget& window, const QString& name) {
  auto* chart = window.findChild<Chart*>(name);
  if (chart == nullptr) throw std::logic_error("no chart " + name.toStdString());
  return *chart;
}

}  // namespace

QColor ReadColor(const TIniFile& ini, const QString& name) {
  const int value = ini.ReadInteger(section, name + QLatin1Char('R'), 0) +
                    256 * ini.ReadInteger(section, name + QLatin1Char('G'), 0) +
                    65536 * ini.ReadInteger(section, name + QLatin1Char('B'), 0);
  return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

void WriteColor(TIniFile& ini, const QString& name, const QColor& color) {
  ini.WriteInteger(section, name + QLatin1Char('R'), color.red());
  ini.WriteInteger(section, name + QLatin1Char('G'), color.green());
  ini.WriteInteger(section, name + QLatin1Char('B'), color.blue());
}

ChartSettings ReadChartSettings(const TIniFile& ini) {
  ChartSettings settings;
  settings.x = ini.ReadInteger(section, QStringLiteral("x"), 0);
  settings.y = ini.ReadInteger(section, QStringLiteral("y"), 0);
  settings.ffcolor = ReadColor(ini, QStringLiteral("ffcolor"));
  settings.fbcolor = ReadColor(ini, QStringLiteral("fbcolor"));
  settings.fwcolor = ReadColor(ini, QStringLiteral("fwcolor"));
  settings.fqcolor = ReadColor(ini, QStringLiteral("fqcolor"));
  settings.fwgcolor = ReadColor(ini, QStringLiteral("fwgcolor"));
  return settings;
}

void ApplyChartSettings(QWidget& window, const ChartSettings& settings, ChartScope scope) {
  for (const QString& name : stripCharts) {
    auto& chart = Find<TiStripChartX>(window, name);
    chart.SetXAxisTickMajorCount(settings.x);
    chart.SetYAxisTickMajorCount(settings.y);
    chart.SetBackGroundColor(settings.ffcolor);
    chart.SetGridBackGroundColor(settings.fbcolor);
    if (scope == ChartScope::Options || labelledStripCharts.contains(name)) {
      chart.SetXAxisLabelFontColor(settings.fwcolor);
    }
    chart.SetYAxisLabelFontColor(settings.fwcolor);
    chart.SetChannelColor(0, settings.fqcolor);
    chart.SetAxisGridColor(settings.fwgcolor);
  }
  QStringList barCharts{QStringLiteral("q2"), QStringLiteral("q3")};
  if (scope == ChartScope::Options) {
    barCharts << QStringLiteral("q10") << QStringLiteral("q11") << QStringLiteral("q12")
              << QStringLiteral("q13");
  }
  for (const QString& name : barCharts) {
    auto& chart = Find<TDBChart>(window, name);
    chart.SetAxisLabelFontColor(settings.fwcolor);
    chart.Series().SetColor(settings.fqcolor);
  }
}
