#include "link/chartsettings.h"

#include "platform/inifile.h"

namespace {

const QString section = QStringLiteral("data");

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
