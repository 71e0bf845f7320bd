#pragma once

#include <QFont>
#include <QObject>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <optional>

#include "platform/reportpage.h"
#include "platform/reporttext.h"

class TCustomADODataSet;
class TField;
class TQRBand;

// Where a band prints: the page and the band's box on it, in millimetres.
struct TQRBandPrint {
  TQRPage& page;
  QRectF box;
};

// A control placed in a band, found by its object name. Its bounds are in millimetres from the
// band's top left corner.
class TQRPrintable : public QObject {
  Q_OBJECT

 public:
  TQRPrintable(TQRBand* band, const QString& name);

  TQRBand* Band() const { return band_; }
  QRectF Bounds() const { return bounds_; }
  void SetBounds(double left, double top, double width, double height);

 protected:
  friend class TQuickRep;
  // Before a page is laid out: takes what the control needs from the report.
  virtual void Bind(TCustomADODataSet* dataSet);
  // Adds what the control shows to the page.
  virtual void Print(TQRBandPrint& band) = 0;
  QRectF BoxIn(const TQRBandPrint& band) const { return bounds_.translated(band.box.topLeft()); }

 private:
  TQRBand* const band_;
  QRectF bounds_;
};

// A control that prints text, in its own font or else in the report's.
class TQRCustomText : public TQRPrintable {
  Q_OBJECT

 public:
  using TQRPrintable::TQRPrintable;

  QFont Font() const;
  void SetFont(const QFont& font) { font_ = UnhintedFont(font); }

 protected:
  void Bind(TCustomADODataSet* dataSet) override;
  const ReportTextMetrics& Metrics() const { return *metrics_; }
  // Adds one line of text with its top left corner at topLeft, in the control's font or the
  // given one; an empty text adds nothing.
  void AddLine(TQRBandPrint& band, const QString& text, QPointF topLeft, const QRectF& clip) const;
  void AddLine(TQRBandPrint& band, const QString& text, QPointF topLeft, const QRectF& clip,
               const QFont& font, const ReportTextMetrics& metrics) const;
  // Adds text as wide as itself at the control's top left corner, cut off at the band's edges.
  void AddSizedText(TQRBandPrint& band, const QString& text) const;

 private:
  std::optional<QFont> font_;
  std::optional<ReportTextMetrics> metrics_;
};

enum TAlignment { taLeftJustify, taCenter };

// A caption. Left-aligned it is as wide as its text; centred, or breaking into lines with word
// wrap, it keeps its bounds, and lines that start below them do not print. Fitted to its bounds,
// it prints whole inside them as FitText fits it, in a smaller font where it must: one line on
// the baseline that a line in the label's own font would have, several lines from the top.
class TQRLabel : public TQRCustomText {
  Q_OBJECT

 public:
  using TQRCustomText::TQRCustomText;

  const QString& Caption() const { return caption_; }
  void SetCaption(const QString& caption) { caption_ = caption; }
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool wordWrap) { wordWrap_ = wordWrap; }
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment) { alignment_ = alignment; }
  bool FitToBounds() const { return fitToBounds_; }
  void SetFitToBounds(bool fitToBounds) { fitToBounds_ = fitToBounds; }

 protected:
  void Print(TQRBandPrint& band) override;

 private:
  void PrintFitted(TQRBandPrint& band);

  // The caption as last fitted, kept for the pages after while the caption, the bounds' size and
  // the font stay the same.
  struct Fit {
    QString caption;
    QSizeF size;
    QFont font;
    FittedText text;
  };

  QString caption_;
  bool fitToBounds_ = false;
  std::optional<Fit> fit_;
  bool wordWrap_ = false;
  TAlignment alignment_ = taLeftJustify;
};

// The display text of a field of the report's data set for the record that prints. The field is
// named without regard to case and looked up when the report lays out a page; a display handler
// that throws prints nothing for that record.
class TQRDBText : public TQRCustomText {
  Q_OBJECT

 public:
  using TQRCustomText::TQRCustomText;

  const QString& DataField() const { return dataField_; }
  void SetDataField(const QString& dataField) { dataField_ = dataField; }

 protected:
  void Bind(TCustomADODataSet* dataSet) override;
  void Print(TQRBandPrint& band) override;

 private:
  QString dataField_;
  TField* field_ = nullptr;
};

// The value of an expression; the one expression known is PAGENUMBER, the page's number.
class TQRExpr : public TQRCustomText {
  Q_OBJECT

 public:
  using TQRCustomText::TQRCustomText;

  const QString& Expression() const { return expression_; }
  // Throws std::invalid_argument for an expression other than PAGENUMBER.
  void SetExpression(const QString& expression);

 protected:
  void Print(TQRBandPrint& band) override;

 private:
  QString expression_;
};

enum TQRShapeType { qrsHorLine, qrsVertLine, qrsRectangle };

// A thin line across the middle of its bounds, horizontal or vertical, or a frame around them.
class TQRShape : public TQRPrintable {
  Q_OBJECT

 public:
  using TQRPrintable::TQRPrintable;

  TQRShapeType Shape() const { return shape_; }
  void SetShape(TQRShapeType shape) { shape_ = shape; }

 protected:
  void Print(TQRBandPrint& band) override;

 private:
  TQRShapeType shape_ = qrsRectangle;
};
