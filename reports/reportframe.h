#pragma once

#include <QString>
#include <numeric>
#include <span>

#include "platform/quickrep.h"

class TQRLabel;

// What every report prints around its records: the page header, with the centred title over one
// line of the mode, the test object, the instrument's serial number and the page line (["第"],
// page number, page word, page total), and the page footer, with a rule over the operator,
// censor, approval and date. The texts are English source texts, translated in the context of
// the report class; the labels that the print dialog writes show their own names until then.
struct ReportFrame {
  const char* context;  // the report class
  const char* title;
  const char* modeLabelText;
  const char* modeCaption;
  const char* pageWordText;
  const char* censorText;
  const char* approvalText;

  const char* modeLabel;
  const char* object;
  const char* serialNumber;
  const char* pageWord;
  const char* pageTotal;
  const char* operatorLabel;
  const char* censor;
  const char* approval;
  const char* date;
  const char* pageNumberWord;  // "第", in the Chinese edition only
};

// Where the frame's labels start, as parts of the band's width.
struct FramePlaces {
  double object;
  double serialNumber;
  double pageLine;
  double censor;
  double approval;
  double date;
};

// The frame's page header and page footer bands (PageHeaderBand1, PageFooterBand1, whose rule is
// QRShape1) in the report's font; in the Chinese edition with the label "第" before the page
// number. The title is the reports' one font of its own, 宋体 18 pt bold. The labels that the
// print dialog writes are fitted to their places, down to the band's bottom: the object's and the
// serial number's each end short of the next place, the operator's short of the censor, and the
// page total's and the date's at the band's right edge.
void BuildReportFrame(TQuickRep& report, const ReportFrame& frame, double headerHeight,
                      double footerHeight, const FramePlaces& places);

// The text in the report's context.
QString ReportText(const ReportFrame& frame, const char* source);

// The report's label of the name; throws std::logic_error when it has none.
TQRLabel* ReportLabel(const TQuickRep& report, const QString& name);

// The band's width in millimetres: the paper's between the margins.
double BandWidth(const TQuickRep& report);

// A band of the report: its type, name, height and frame lines.
TQRBand* AddBand(TQuickRep& report, TQRBandType type, const QString& name, double height,
                 TQRFrame frame = {});

// The width in millimetres of one share of the band's width, which the columns' shares fill.
template <class Column>
double ShareWidth(const TQuickRep& report, std::span<const Column> columns) {
  const double shares =
      std::accumulate(columns.begin(), columns.end(), 0.0,
                      [](double sum, const Column& column) { return sum + column.share; });
  return BandWidth(report) / shares;
}
