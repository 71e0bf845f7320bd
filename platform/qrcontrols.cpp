/*
 * Each report control binds before a page is laid out, then prints by appending texts or lines, in
 * millimetres, to the band's page. Text controls measure with ReportTextMetrics made at bind time,
 * so Metrics holds only after Bind. A label places its lines by alignment and word wrap, or fits
 * its caption with FitText and keeps the result for later pages.
 */
#include "platform/qrcontrols.h"

#include <exception>
#include <stdexcept>

#include "platform/adodataset.h"
#include "platform/quickrep.h"

TQRPrintable::TQRPrintable(TQRBand* band, const QString& name) : QObject(band), band_(band) {
  setObjectName(name);
}

void TQRPrintable::SetBounds(double left, double top, double width, double height) {
  bounds_ = QRectF(left, top, width, height);
}

void TQRPrintable::Bind(TCustomADODataSet*) {}

QFont TQRCustomText::Font() const { return font_ ? *font_ : Band()->Report()->Font(); }

// The metrics are remade at each bind, so a font set since the last bind is measured anew.
void TQRCustomText::Bind(TCustomADODataSet*) { metrics_.emplace(Font()); }

void TQRCustomText::AddLine(TQRBandPrint& band, const QString& text, QPointF topLeft,
                            const QRectF& clip) const {
  AddLine(band, text, topLeft, clip, Font(), *metrics_);
}

void TQRCustomText::AddLine(TQRBandPrint& band, const QString& text, QPointF topLeft,
                            const QRectF& clip, const QFont& font,
                            const ReportTextMetrics& metrics) const {
  if (text.isEmpty()) return;
  // The text's box is as wide as the text measures and one line high; the baseline lies at its top
  // plus the ascent.
  band.page.texts.push_back({objectName(), text,
                             QRectF(topLeft, QSizeF(metrics.Width(text), metrics.LineHeight())),
                             topLeft.y() + metrics.Ascent(), clip, font});
}

void TQRCustomText::AddSizedText(TQRBandPrint& band, const QString& text) const {
  AddLine(band, text, BoxIn(band).topLeft(), band.box);
}

void TQRLabel::Print(TQRBandPrint& band) {
  if (fitToBounds_) {
    PrintFitted(band);
    return;
  }
  if (!wordWrap_ && alignment_ == taLeftJustify) {
    AddSizedText(band, caption_);
    return;
  }
  const QRectF box = BoxIn(band);
  const QStringList lines =
      wordWrap_ ? WrapText(caption_, box.width(), Metrics()) : QStringList{caption_};
  double top = box.top();
  for (const QString& line : lines) {
    // Only lines whose top lies within the box print: a 10 mm box with 4 mm lines prints lines at
    // 0, 4 and 8, and drops the one at 12.
    if (top >= box.bottom()) break;
    double left = box.left();
    if (alignment_ == taCenter) left += (box.width() - Metrics().Width(line)) / 2;
    AddLine(band, line, {left, top}, box & band.box);
    top += Metrics().LineHeight();
  }
}

void TQRLabel::PrintFitted(TQRBandPrint& band) {
  const QRectF box = BoxIn(band);
  // FitText runs again only when the caption, the box size or the font has changed since the last
  // fit.
  if (!fit_ || fit_->caption != caption_ || fit_->size != box.size() || fit_->font != Font()) {
    fit_ = Fit{caption_, box.size(), Font(), FitText(caption_, Font(), box.size())};
  }
  const FittedText& fitted = fit_->text;
  const ReportTextMetrics metrics(fitted.font);
  double top = box.top();
  // A single fitted line moves down by the difference of ascents, putting its baseline where the
  // label's own font would: ascents of 4 mm and 3 mm move it 1 mm down.
  if (fitted.lines.size() == 1) top += Metrics().Ascent() - metrics.Ascent();
  for (const QString& line : fitted.lines) {
    double left = box.left();
    if (alignment_ == taCenter) left += (box.width() - metrics.Width(line)) / 2;
    AddLine(band, line, {left, top}, box & band.box, fitted.font, metrics);
    top += metrics.LineHeight();
  }
}

void TQRDBText::Bind(TCustomADODataSet* dataSet) {
  TQRCustomText::Bind(dataSet);
  // With no data set the field stays null, and Print then adds nothing.
  field_ = dataSet != nullptr ? dataSet->FieldByName(dataField_) : nullptr;
}

void TQRDBText::Print(TQRBandPrint& band) {
  if (field_ == nullptr) return;
  QString text;
  try {
    text = field_->DisplayText();
  } catch (const std::exception&) {
    // The record's text stays empty; the other texts print.
  }
  AddSizedText(band, text);
}

void TQRExpr::SetExpression(const QString& expression) {
  if (expression.trimmed().compare(QStringLiteral("PAGENUMBER"), Qt::CaseInsensitive) != 0) {
    throw std::invalid_argument(objectName().toStdString() + ": unknown expression '" +
                                expression.toStdString() + "'");
  }
  expression_ = expression;
}

void TQRExpr::Print(TQRBandPrint& band) {
  if (!expression_.isEmpty()) AddSizedText(band, QString::number(band.page.number));
}

void TQRShape::Print(TQRBandPrint& band) {
  const QRectF box = BoxIn(band);
  const QPointF middle = box.center();
  switch (shape_) {
    case qrsHorLine:
      band.page.lines.emplace_back(box.left(), middle.y(), box.right(), middle.y());
      break;
    case qrsVertLine:
      band.page.lines.emplace_back(middle.x(), box.top(), middle.x(), box.bottom());
      break;
    case qrsRectangle:
      band.page.lines.emplace_back(box.topLeft(), box.topRight());
      band.page.lines.emplace_back(box.topRight(), box.bottomRight());
      band.page.lines.emplace_back(box.bottomRight(), box.bottomLeft());
      band.page.lines.emplace_back(box.bottomLeft(), box.topLeft());
      break;
  }
}
