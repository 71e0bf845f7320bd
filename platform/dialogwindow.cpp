/*
 * Freezes a dialog at its current size and centres it on the primary screen's available area, when
 * there is a primary screen.
 */
#include "platform/dialogwindow.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>

void SetFixedDialogWindow(QDialog& dialog) {
  dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                        Qt::WindowCloseButtonHint);
  dialog.setFixedSize(dialog.size());
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    dialog.move(screen->availableGeometry().center() - dialog.rect().center());
  }
}
