/*
 * Draws the meter face's fixed pictures with QPainter. The faces table maps a label's object name
 * to one of eight shapes. FacePicture looks the name up, fills a transparent pixmap of the asked
 * size and draws that shape in the LCD ink with antialiasing. PaintFacePictures walks every QLabel
 * below a window and sets the pixmap on those whose name is in the table. Several names share a
 * shape, so all decimal points look alike, as do all marks, and pen width and font size follow the
 * picture's height.
 */
#include "mainwindow/facepictures.h"

#include <QFont>
#include <QHash>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

#include "platform/sevensegment.h"

namespace {

enum class Face { Alternating, DirectUpper, DirectLower, Cosine, Sine, MinusBar, Point, Mark };

// Every face picture by its name.
const QHash<QString, Face> faces{
    {QStringLiteral("Image24"), Face::Alternating}, {QStringLiteral("Image22"), Face::DirectUpper},
    {QStringLiteral("Image23"), Face::DirectLower}, {QStringLiteral("Image10"), Face::Cosine},
    {QStringLiteral("Image27"), Face::Sine},        {QStringLiteral("Image25"), Face::MinusBar},
    {QStringLiteral("Image28"), Face::Point},       {QStringLiteral("Image29"), Face::Point},
    {QStringLiteral("Image30"), Face::Point},       {QStringLiteral("Image44"), Face::Point},
    {QStringLiteral("Image46"), Face::Point},       {QStringLiteral("Image48"), Face::Point},
    {QStringLiteral("Image53"), Face::Point},       {QStringLiteral("Image55"), Face::Point},
    {QStringLiteral("Image57"), Face::Point},       {QStringLiteral("Image5"), Face::Mark},
    {QStringLiteral("Image6"), Face::Mark},         {QStringLiteral("Image8"), Face::Mark},
    {QStringLiteral("Image9"), Face::Mark},         {QStringLiteral("Image11"), Face::Mark},
    {QStringLiteral("Image14"), Face::Mark},        {QStringLiteral("Image16"), Face::Mark},
    {QStringLiteral("Image21"), Face::Mark},
};

void DrawWords(QPainter& painter, const QRectF& area, const QString& words) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setBold(true);
  // 70 percent of the height, never below 6 pixels; for example, a 20-pixel label gets a 14-pixel
  // font.
  font.setPixelSize(std::max(6, static_cast<int>(area.height() * 0.7)));
  painter.setFont(font);
  painter.drawText(area, Qt::AlignCenter, words);
}

// An annunciator mark: a small filled triangle pointing right, the same for each of them.
void DrawMark(QPainter& painter, const QRectF& area) {
  // The side is 70 percent of the shorter edge, centred; a 10 by 20 area gives a 7-pixel triangle.
  const double h = std::min(area.width(), area.height()) * 0.7;
  const QPointF c = area.center();
  painter.drawPolygon(QPolygonF{QPointF(c.x() - h / 2, c.y() - h / 2),
                                QPointF(c.x() + h / 2, c.y()),
                                QPointF(c.x() - h / 2, c.y() + h / 2)});
}

}  // namespace

QPixmap FacePicture(const QString& name, QSize size) {
  const auto face = faces.constFind(name);
  // An unknown name or an empty size gives a null pixmap, which PaintFacePictures skips.
  if (face == faces.constEnd() || size.isEmpty()) return {};

  QPixmap picture(size);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  const QColor ink = QColor::fromRgba(LcdInkColor);
  const QRectF area(0, 0, size.width(), size.height());
  // At least 1.5 pixels, otherwise an eighth of the height: a picture 16 pixels high gets a
  // 2-pixel pen.
  const double stroke = std::max(1.5, size.height() / 8.0);
  painter.setPen(QPen(ink, stroke, Qt::SolidLine, Qt::RoundCap));
  // The brush fills the bar, the point and the mark; the tilde turns it off so that its curve
  // stays unfilled.
  painter.setBrush(ink);

  switch (*face) {
    case Face::Alternating: {  // AC: a tilde
      const double w = area.width(), h = area.height(), m = h / 2;
      QPainterPath tilde(QPointF(w * 0.1, m));
      // Two cubic halves, the first bulging above the middle line and the second below it, meet at
      // the centre.
      tilde.cubicTo(w * 0.3, m - h * 0.35, w * 0.45, m - h * 0.35, w * 0.5, m);
      tilde.cubicTo(w * 0.55, m + h * 0.35, w * 0.7, m + h * 0.35, w * 0.9, m);
      painter.setBrush(Qt::NoBrush);
      painter.drawPath(tilde);
      break;
    }
    case Face::DirectUpper:  // DC, upper half: a solid line
      painter.drawLine(QPointF(area.width() * 0.1, area.center().y()),
                       QPointF(area.width() * 0.9, area.center().y()));
      break;
    case Face::DirectLower:  // DC, lower half: a dashed line
      // Flat caps in place of round ones, so the dashes end square.
      painter.setPen(QPen(ink, stroke, Qt::DashLine, Qt::FlatCap));
      painter.drawLine(QPointF(area.width() * 0.1, area.center().y()),
                       QPointF(area.width() * 0.9, area.center().y()));
      break;
    case Face::Cosine:
      DrawWords(painter, area, QStringLiteral("COS φ"));
      break;
    case Face::Sine:
      DrawWords(painter, area, QStringLiteral("SIN φ"));
      break;
    case Face::MinusBar:  // the minus bar of row 1
      // With no pen the bar is exactly the brushed rectangle: 80 percent wide, 16 percent high,
      // centred on half the height (0.42 + 0.08).
      painter.setPen(Qt::NoPen);
      painter.drawRect(QRectF(area.width() * 0.1, area.height() * 0.42, area.width() * 0.8,
                              area.height() * 0.16));
      break;
    case Face::Point: {
      const double d = std::min(area.width(), area.height()) * 0.6;
      painter.setPen(Qt::NoPen);
      // The dot is 60 percent of the shorter edge and sits near the bottom; at 10 by 20, d is 6
      // and its top lies at 13.4.
      painter.drawEllipse(QRectF(area.center().x() - d / 2, area.bottom() - d * 1.1, d, d));
      break;
    }
    case Face::Mark:
      painter.setPen(Qt::NoPen);
      DrawMark(painter, area);
      break;
  }
  return picture;
}

void PaintFacePictures(QWidget* window) {
  for (QLabel* label : window->findChildren<QLabel*>()) {
    const QPixmap picture = FacePicture(label->objectName(), label->size());
    // Labels with other names keep whatever pixmap they had.
    if (!picture.isNull()) label->setPixmap(picture);
  }
}
