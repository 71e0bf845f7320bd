#include "mainwindow/facepictures.h"

#include <QFont>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

#include "platform/sevensegment.h"

namespace {

const QStringList pointPictures{
    QStringLiteral("Image28"), QStringLiteral("Image29"), QStringLiteral("Image30"),
    QStringLiteral("Image44"), QStringLiteral("Image46"), QStringLiteral("Image48"),
    QStringLiteral("Image53"), QStringLiteral("Image55"), QStringLiteral("Image57")};
const QStringList annunciatorPictures{QStringLiteral("Image5"),  QStringLiteral("Image6"),
                                      QStringLiteral("Image8"),  QStringLiteral("Image9"),
                                      QStringLiteral("Image11"), QStringLiteral("Image14"),
                                      QStringLiteral("Image16"), QStringLiteral("Image21")};

void DrawWords(QPainter& painter, const QRectF& area, const QString& words) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setBold(true);
  font.setPixelSize(std::max(6, static_cast<int>(area.height() * 0.7)));
  painter.setFont(font);
  painter.drawText(area, Qt::AlignCenter, words);
}

// An annunciator mark: a small filled triangle pointing right, the same for each of them.
void DrawMark(QPainter& painter, const QRectF& area) {
  const double h = std::min(area.width(), area.height()) * 0.7;
  const QPointF c = area.center();
  painter.drawPolygon(QPolygonF{QPointF(c.x() - h / 2, c.y() - h / 2),
                                QPointF(c.x() + h / 2, c.y()),
                                QPointF(c.x() - h / 2, c.y() + h / 2)});
}

}  // namespace

QPixmap FacePicture(const QString& name, QSize size) {
  const bool known = name == QLatin1String("Image24") || name == QLatin1String("Image22") ||
                     name == QLatin1String("Image23") || name == QLatin1String("Image10") ||
                     name == QLatin1String("Image27") || name == QLatin1String("Image25") ||
                     pointPictures.contains(name) || annunciatorPictures.contains(name);
  if (!known || size.isEmpty()) return {};

  QPixmap picture(size);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  const QColor ink = QColor::fromRgba(LcdInkColor);
  const QRectF area(0, 0, size.width(), size.height());
  const double stroke = std::max(1.5, size.height() / 8.0);
  painter.setPen(QPen(ink, stroke, Qt::SolidLine, Qt::RoundCap));
  painter.setBrush(ink);

  if (name == QLatin1String("Image24")) {  // AC: a tilde
    const double w = area.width(), h = area.height(), m = h / 2;
    QPainterPath tilde(QPointF(w * 0.1, m));
    tilde.cubicTo(w * 0.3, m - h * 0.35, w * 0.45, m - h * 0.35, w * 0.5, m);
    tilde.cubicTo(w * 0.55, m + h * 0.35, w * 0.7, m + h * 0.35, w * 0.9, m);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(tilde);
  } else if (name == QLatin1String("Image22")) {  // DC, upper half: a solid line
    painter.drawLine(QPointF(area.width() * 0.1, area.center().y()),
                     QPointF(area.width() * 0.9, area.center().y()));
  } else if (name == QLatin1String("Image23")) {  // DC, lower half: a dashed line
    painter.setPen(QPen(ink, stroke, Qt::DashLine, Qt::FlatCap));
    painter.drawLine(QPointF(area.width() * 0.1, area.center().y()),
                     QPointF(area.width() * 0.9, area.center().y()));
  } else if (name == QLatin1String("Image10")) {
    DrawWords(painter, area, QStringLiteral("COS φ"));
  } else if (name == QLatin1String("Image27")) {
    DrawWords(painter, area, QStringLiteral("SIN φ"));
  } else if (name == QLatin1String("Image25")) {  // the minus bar of row 1
    painter.setPen(Qt::NoPen);
    painter.drawRect(
        QRectF(area.width() * 0.1, area.height() * 0.42, area.width() * 0.8, area.height() * 0.16));
  } else if (pointPictures.contains(name)) {
    const double d = std::min(area.width(), area.height()) * 0.6;
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRectF(area.center().x() - d / 2, area.bottom() - d * 1.1, d, d));
  } else {
    painter.setPen(Qt::NoPen);
    DrawMark(painter, area);
  }
  return picture;
}

void PaintFacePictures(QWidget* window) {
  for (QLabel* label : window->findChildren<QLabel*>()) {
    const QPixmap picture = FacePicture(label->objectName(), label->size());
    if (!picture.isNull()) label->setPixmap(picture);
  }
}
