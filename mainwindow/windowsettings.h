#pragma once

#include <QString>

class QWidget;
class Tfrmmain;
struct ChartSettings;

// Shows the logo in the file on the main window's Image1; returns false and leaves it as it was
// when the file holds no picture that can be shown.
bool LoadLogo(Tfrmmain& window, const QString& path);

// Start-up leaves the X-axis labels of a51 .. a62 and the bar charts q10 .. q13 as designed; the
// options dialog sets every chart.
enum class ChartScope { Startup, Options };

// Applies the settings to the strip charts a1 .. a16, a21 .. a26, a51 .. a62 and the bar charts
// q2, q3 (and q10 .. q13 for the options dialog); the charts bound what they draw of a huge grid
// count themselves.
void ApplyChartSettings(Tfrmmain& window, const ChartSettings& settings, ChartScope scope);

// Applies the stored settings during the main window's creation: the port, the caption and the
// application title, the logo, the charts' grid counts and colours, and the test header.
void LoadSettings(Tfrmmain& window);

// The window's caption changed: it is set back to the stored title when it shows another text.
void WMSetText(QWidget& window);
