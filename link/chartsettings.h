#pragma once

#include <QColor>
#include <QString>

class QWidget;
class TIniFile;

// The grid counts and colours of the main window's charts, as kept in sysoption.ini.
struct ChartSettings {
  int x = 0;        // XAxisTickMajorCount of the strip charts
  int y = 0;        // YAxisTickMajorCount of the strip charts
  QColor ffcolor;   // strip charts' background
  QColor fbcolor;   // strip charts' plot area
  QColor fwcolor;   // axis labels of strip charts and bar charts
  QColor fqcolor;   // strip charts' curve, bar charts' bars
  QColor fwgcolor;  // strip charts' grid
};

// A colour kept as three integer keys, the name followed by R, G and B, in section data. The
// colour value is red + 256 × green + 65536 × blue, so a part outside 0 .. 255 carries into the
// next; missing keys read as 0.
QColor ReadColor(const TIniFile& ini, const QString& name);
void WriteColor(TIniFile& ini, const QString& name, const QColor& color);

// Missing keys and values that are no numbers read as 0, every colour as black.
ChartSettings ReadChartSettings(const TIniFile& ini);

// Start-up leaves the X-axis labels of a51 .. a62 and the bar charts q10 .. q13 as designed; the
// options dialog sets every chart.
enum class ChartScope { Startup, Options };

// Applies the settings to the strip charts a1 .. a16, a21 .. a26, a51 .. a62 and the bar charts
// q2, q3 (and q10 .. q13 for the options dialog) found by name below the window; grid counts above
// 100 are applied as 100. Throws std::logic_error when one of the charts is missing.
void ApplyChartSettings(QWidget& window, const ChartSettings& settings, ChartScope scope);
