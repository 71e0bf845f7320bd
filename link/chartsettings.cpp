/*
 * Reads and writes the chart settings of an ini file, all in one section. Each colour is kept as
 * three integer keys, one per part, and x and y are plain integers. ReadChartSettings builds a
 * whole ChartSettings by reading every key through the helpers here.
 */
#include "link/chartsettings.h"

#include <cstdint>

#include "platform/inifile.h"

namespace {

const QString section = QStringLiteral("data");

}  // namespace

QColor ReadColor(const TIniFile& ini, const QString& name) {
  // The parts add up as a 32-bit colour value, wrapping round where they overflow it.
  const auto part = [&](char letter) {
    // A negative part wraps to a large unsigned value, so R = -1 with G = B = 0 gives 0xFFFFFFFF,
    // which reads as white.
    return static_cast<std::uint32_t>(ini.ReadInteger(section, name + QLatin1Char(letter), 0));
  };
  const std::uint32_t value = part('R') + 256 * part('G') + 65536 * part('B');
  // Worked example: R = 300, G = 0, B = 0 gives value 300, which reads as red 44 and green 1.
  return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

void WriteColor(TIniFile& ini, const QString& name, const QColor& color) {
  // QColor parts lie in 0 .. 255, so a written colour reads back unchanged.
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
