#pragma once

#include <QFont>
#include <QLineF>
#include <QRectF>
#include <QString>
#include <vector>

class QPainter;

inline constexpr double mmPerInch = 25.4;

enum TQRBandType { rbPageHeader, rbColumnHeader, rbDetail, rbPageFooter };

// One laid-out page of a report, in millimetres from the top left corner of the paper: exactly
// what is painted on the screen, on paper and into a PDF.
struct TQRPage {
  struct Band {
    TQRBandType type;
    QRectF box;
    int record;  // the data set's record, counted from 0, that a detail band prints; else -1
  };
  struct Text {
    QString name;  // the object name of the control that prints it
    QString text;
    QRectF box;       // as wide as the text and as tall as a line of its font
    double baseline;  // from the top of the paper
    QRectF clip;      // what is outside is cut off
    QFont font;
  };

  int number = 0;  // counted from 1
  std::vector<Band> bands;
  std::vector<Text> texts;
  std::vector<QLineF> lines;  // rules and frames, one thin line each
};

// Paints the page at the painter's device resolution, the top left corner of the paper at the
// painter's origin; a transform on the painter scales the whole page.
void PaintReportPage(QPainter& painter, const TQRPage& page);
