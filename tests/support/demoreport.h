#pragma once

#include <QStringList>

#include "platform/qrcontrols.h"
#include "platform/quickrep.h"

class TADOConnection;
class TCustomADODataSet;

// A report over power laid out as the single-phase power report is: A4 landscape; a page header
// with the centred title, the page number, the page word and the page total; a column header of
// 21 word-wrapping captions; one ruled row of 21 data texts per record; a page footer with a rule
// and the operator. 28 records fill a page.
class DemoReport : public TQuickRep {
 public:
  explicit DemoReport(TCustomADODataSet* dataSet);

  static constexpr int recordsPerPage = 28;

  TQRBand* PageHeaderBand1;
  TQRBand* ColumnHeaderBand1;
  TQRBand* DetailBand1;
  TQRBand* PageFooterBand1;
  TQRLabel* QRLabel1;   // title
  TQRExpr* QRExpr1;     // page number
  TQRLabel* QRLabel32;  // page word
  TQRLabel* QRLabel9;   // page total, written after preparation
  TQRLabel* QRLabel4;   // operator, written after preparation
};

// The power columns that the report prints, left to right; its data texts are QRDBText1 to
// QRDBText21 and its captions QRLabel101 to QRLabel121 in this order.
const QStringList& DemoColumns();

// Fills power with rows of the FillPowerRows pattern and gives every printed column a value.
void FillDemoRows(TADOConnection& connection, int rows);
// Gives every printed field of power a display handler that shows the value with as many
// decimals as the record's voltage range, as the reports' handlers read the record's ranges.
void SetRangeHandlers(TCustomADODataSet& power);
