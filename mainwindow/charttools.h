#pragma once

#include <QString>
#include <cstdint>

class Tfrmmain;

// The chart tools of the toolbar, on the 22 tool charts (the strip charts a1 to a6, a7 to a10,
// a11 to a16 and a21 to a26 on the first tabs of their page controls) and the live harmonic bar
// charts q2 and q3.

// +1 after a press of BitBtn27, -1 after one of BitBtn11.
extern std::int32_t ZoomDirection;

// Both zoom buttons: zooms the active chart of the visible view in (BitBtn27) or out (BitBtn11),
// told apart by the sender's name; then every tool chart pans.
void BitBtn11Click(Tfrmmain& frmmain, const QString& sender);
// Move: the active charts and the stored view's charts pan, the bar charts scroll.
void BitBtn13Click(Tfrmmain& frmmain);
// Cursor: the active charts with samples get the data cursor, those without no tool.
void BitBtn12Click(Tfrmmain& frmmain);
// Restore: no tool on any chart and the bar charts' zoom undone.
void BitBtn14Click(Tfrmmain& frmmain);
