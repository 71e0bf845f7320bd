#pragma once

#include <QString>

#include "mainwindow/harmonicdisplay.h"

class Tfrmmain;
class TiStripChartX;

// The record views of the five live tables: choosing a page of a view's page control, clicking a
// grid row, moving the data cursor of a strip chart and clicking a harmonic bar put a record of
// the view's table on the readout.

// Page changes: the readout of the page that became active, for the table's current record.
void PageControl2Change(Tfrmmain& frmmain);
void PageControl1Change(Tfrmmain& frmmain);
void PageControl3Change(Tfrmmain& frmmain);
void PageControl10Change(Tfrmmain& frmmain);
void PageControl7Change(Tfrmmain& frmmain);

// Grid clicks, after the clicked row became the current record: the readout of the active page
// for it; the power views then put their strip charts' cursors on its sample, the harmonic views
// redraw their bars and boxes from it first.
void DBGrid1CellClick(Tfrmmain& frmmain);
void DBGrid2CellClick(Tfrmmain& frmmain);
void DBGrid3CellClick(Tfrmmain& frmmain);
void DBGrid4CellClick(Tfrmmain& frmmain);
void DBGrid5CellClick(Tfrmmain& frmmain);

// A strip chart's data cursor moved: the record whose time stamp is the sample's becomes the
// table's current record (the first record when none is) and the readout of the chart's page
// shows it.
void a1CursorIndexhange(Tfrmmain& frmmain, TiStripChartX& Sender);
void a7CursorIndexChange(Tfrmmain& frmmain, TiStripChartX& Sender);
void a11CursorIndexChange(Tfrmmain& frmmain, TiStripChartX& Sender);

// Bar clicks on the live harmonic views, with the position of the clicked bar.
void q3ClickSeries(Tfrmmain& frmmain, int ValueIndex);
void q2ClickSeries(Tfrmmain& frmmain, int ValueIndex);

// The readout of the page that holds the chart, of the power, power-factor or three-phase view,
// for the current record of the view's table.
void ShowChartPageReadout(Tfrmmain& frmmain, const QString& chart);

// The harmonic displays of the live current and voltage harmonic views.
HarmonicDisplay LiveCurrentHarmonics(Tfrmmain& frmmain);
HarmonicDisplay LiveVoltageHarmonics(Tfrmmain& frmmain);
