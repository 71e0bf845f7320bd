#pragma once

#include <span>

#include "reports/reportfield.h"
#include "reports/reportframe.h"

class TADOQuery;
class TQuickRep;

// What a column of a harmonic report prints on row n (1 to 20) of a record's block.
enum class HarmonicCell {
  RecordField,    // the field, the same on every row
  HarmonicField,  // the table's harmonic n
  OrderField,     // the calculated field named by the stem and n, e.g. xb7
  OrderCaption,   // the fixed text H01 to H20
};

// A column of a harmonic report: its caption (an English source text in the report's context),
// what it prints, and its share of the band's width.
struct HarmonicColumn {
  const char* caption;
  HarmonicCell cell;
  ReportField field;  // the record's field or the stem; unused for the harmonics and the captions
  double share = 1;
};

// The layout of a report that prints a block of 20 harmonic rows per record of its table.
struct HarmonicReportLayout {
  const TableDescription& table;
  ReportFrame frame;
  double pageHeader;
  double columnHeader;
  double detail;
  double pageFooter;
  bool headerRule;  // a frame line under the page header
  std::span<const HarmonicColumn> columns;
};

// Lays the report out over its query, A4 portrait in the report's font: the frame, a column
// header band of one-line captions (QRLabel101 on), and a detail band of 20 rows per record,
// ruled and framed as a block, the columns separated by rules and filling the band in proportion
// to their shares. The cells are named by column c and row n counted from 1: the data texts
// QRDBText<c * 100 + n>, the order captions QRLabel<c * 100 + 100 + n>.
void BuildHarmonicReport(TQuickRep& report, TADOQuery& query, const HarmonicReportLayout& layout);
