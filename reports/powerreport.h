#pragma once

#include <QFont>
#include <QPageSize>
#include <span>

#include "reports/reportfield.h"
#include "reports/reportframe.h"

class TADOQuery;
class TQuickRep;

// A column of a power report: its caption (an English source text in the report's context),
// the field its data text prints, and its share of the band's width.
struct PowerColumn {
  const char* caption;
  ReportField field;
  double share = 1;
};

// The layout of a report that prints one ruled row per record of its table.
struct PowerReportLayout {
  const TableDescription& table;
  ReportFrame frame;
  QPageSize::PageSizeId paper;  // landscape
  QFont font;
  double pageHeader;
  double columnHeader;
  double detail;
  double pageFooter;
  std::span<const PowerColumn> columns;
};

// Lays the report out over its query, landscape: the frame, a column header band of word-wrapping
// captions (QRLabel101 on, left to right) as tall as the band, and a detail band of one data
// text per column (QRDBText1 on), the columns separated by rules and filling the band in
// proportion to their shares; the two bands' frames and a rule under each row close the table.
void BuildPowerReport(TQuickRep& report, TADOQuery& query, const PowerReportLayout& layout);
