/*
 * Paints a laid-out TQRPage by turning its millimetres into the device's dots from its logical
 * resolution. Lines are drawn first, then texts.
 */
#include "platform/reportpage.h"

#include <QPaintDevice>
#include <QPainter>

namespace {

// The width of every rule and frame line: thin on paper, and about one pixel on the screen.
constexpr double ruleWidthMm = 0.2;

}  // namespace

void PaintReportPage(QPainter& painter, const TQRPage& page) {
  // At 1200 dpi there are 47.24 dots per mm, so a point at (10, 10) mm lands at (472.4, 472.4).
  const double dotsPerMmX = painter.device()->logicalDpiX() / mmPerInch;
  const double dotsPerMmY = painter.device()->logicalDpiY() / mmPerInch;
  const auto toDevice = [&](QPointF point) {
    return QPointF(point.x() * dotsPerMmX, point.y() * dotsPerMmY);
  };

  // The caller's pen, font and clipping come back at the end.
  painter.save();
  // 0.2 mm is 9.45 dots at 1200 dpi and 0.76 pixels at 96 dpi; the pen's width follows the
  // horizontal resolution only.
  painter.setPen(QPen(Qt::black, ruleWidthMm * dotsPerMmX, Qt::SolidLine, Qt::SquareCap));
  for (const QLineF& line : page.lines) {
    painter.drawLine(QLineF(toDevice(line.p1()), toDevice(line.p2())));
  }
  const QFont* font = nullptr;
  for (const TQRPage::Text& text : page.texts) {
    // The font is set only when it differs from the previous text's.
    if (font == nullptr || *font != text.font) {
      painter.setFont(text.font);
      font = &text.font;
    }
    const QPointF origin = toDevice({text.box.left(), text.baseline});
    // Clipping applies only to texts whose box reaches outside their clip.
    if (text.clip.contains(text.box)) {
      painter.drawText(origin, text.text);
    } else {
      painter.save();
      painter.setClipRect(QRectF(toDevice(text.clip.topLeft()), toDevice(text.clip.bottomRight())),
                          Qt::IntersectClip);
      painter.drawText(origin, text.text);
      painter.restore();
    }
  }
  painter.restore();
}
