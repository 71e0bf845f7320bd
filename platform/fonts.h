#pragma once

// Maps the font names the windows and reports ask for ("宋体", "Arial") to the installed fonts
// that stand in for them: a Song-style GB font and a metric-compatible sans.
void InstallFontSubstitutions();
