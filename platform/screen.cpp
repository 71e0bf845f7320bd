/*
 * Returns the size set by SetScreenSize when there is one, otherwise the primary screen's size, or
 * 800 by 600 without a primary screen.
 */
#include "platform/screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
std::optional<QSize> setSize;
}

QSize ScreenSize() {
  if (setSize) return *setSize;
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->size() : QSize(800, 600);
}

void SetScreenSize(std::optional<QSize> size) { setSize = size; }
