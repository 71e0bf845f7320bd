#include "mainwindow/clientfit.h"

#include <QLayout>
#include <QMainWindow>
#include <QWidget>
#include <algorithm>

namespace {

QList<QWidget*> Children(const QWidget& parent) {
  return parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
}

// Moves and sizes every control below the parent by factor in the vertical only.
void SqueezeVertically(const QWidget& parent, double factor) {
  for (QWidget* child : Children(parent)) {
    const QRect place = child->geometry();
    child->setGeometry(place.x(), qRound(place.y() * factor), place.width(),
                       qRound(place.height() * factor));
    SqueezeVertically(*child, factor);
  }
}

// Makes the control shorter by the given pixels, with what lies in it.
void Shorten(QWidget& control, int pixels) {
  const int height = control.height();
  control.resize(control.width(), height - pixels);
  int contentTop = height;
  int contentBottom = 0;
  for (QWidget* child : Children(control)) {
    if (child->geometry().bottom() == height - 1) {
      Shorten(*child, pixels);
    } else {
      contentTop = std::min(contentTop, child->y());
      contentBottom = std::max(contentBottom, child->geometry().bottom() + 1);
    }
  }
  // The contents keep a margin below them as wide as the one above them.
  if (contentBottom > 0 && contentBottom + contentTop > control.height()) {
    SqueezeVertically(control,
                      static_cast<double>(control.height()) / (contentBottom + contentTop));
  }
}

}  // namespace

void FitClientArea(QMainWindow& window) {
  window.layout()->activate();
  QWidget& client = *window.centralWidget();
  for (QWidget* control : Children(client)) {
    const QRect place = control->geometry();
    if (place.right() > client.rect().right()) {
      control->resize(client.width() - place.x(), control->height());
    }
    if (place.bottom() > client.rect().bottom()) {
      Shorten(*control, place.bottom() - client.rect().bottom());
    }
  }
}
