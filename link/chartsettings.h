#pragma once

#include <QColor>
#include <QString>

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
