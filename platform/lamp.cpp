/*
 * Paints a round lamp whose colour follows the active flag. SetActive repaints only when the flag
 * really changes, and each paint draws an outlined circle, filled with a radial gradient, centred
 * in the widget.
 */
#include "platform/lamp.h"

#include <QPainter>
#include <QRadialGradient>

namespace {

const QColor OnColor(40, 230, 40);
const QColor OffColor(20, 70, 20);

}  // namespace

TiLedRoundX::TiLedRoundX(QWidget* parent) : QWidget(parent) {}

void TiLedRoundX::SetActive(bool active) {
  if (active == active_) return;
  active_ = active;
  update();
}

QSize TiLedRoundX::sizeHint() const { return {20, 20}; }

void TiLedRoundX::paintEvent(QPaintEvent*) {
  const QColor colour = active_ ? OnColor : OffColor;
  // The lens is the widget's shorter side less 2 pixels, leaving room for the outline, and never
  // less than 1: a 20 by 30 widget gives an 18-pixel lens.
  const qreal diameter = qMax<qreal>(qMin(width(), height()) - 2, 1);
  const QRectF lens(QPointF(), QSizeF(diameter, diameter));
  const QPointF centre = QRectF(rect()).center();

  // A highlight towards the upper left makes the lens look domed.
  QRadialGradient gradient(lens.center(), diameter / 2,
                           lens.center() - QPointF(diameter / 5, diameter / 5));
  gradient.setColorAt(0, colour.lighter(active_ ? 170 : 130));
  gradient.setColorAt(1, colour);

  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate(centre - lens.center());
  painter.setPen(QPen(colour.darker(200), 1));
  painter.setBrush(gradient);
  painter.drawEllipse(lens);
}
