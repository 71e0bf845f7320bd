/*
 * Checks that PaintFacePictures draws a pixmap on each listed face label of a window, sized to
 * that label and with visible pixels, that it leaves Label22 without a pixmap, and that
 * FacePicture returns a null pixmap for Image12.
 */
#include "mainwindow/facepictures.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>

namespace {

bool HasInk(const QPixmap& picture) {
  const QImage image = picture.toImage();
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // A pixel counts as ink only when its alpha is above 128, so a fully transparent or faint
      // picture fails the check.
      if (qAlpha(image.pixel(x, y)) > 128) return true;
    }
  }
  return false;
}

TEST(FacePictures, EveryPictureOfTheFaceIsDrawnAtItsLabelsSize) {
  QWidget window;
  const QStringList names{"Image5",  "Image6",  "Image8",  "Image9",  "Image10", "Image11",
                          "Image14", "Image16", "Image21", "Image22", "Image23", "Image24",
                          "Image25", "Image27", "Image28", "Image29", "Image30", "Image44",
                          "Image46", "Image48", "Image53", "Image55", "Image57"};
  for (const QString& name : names) {
    auto* label = new QLabel(&window);
    label->setObjectName(name);
    // A 24 by 12 size, not square, shows that each picture takes its label's size rather than a
    // fixed one.
    label->resize(24, 12);
  }
  (new QLabel(QStringLiteral("FS"), &window))->setObjectName(QStringLiteral("Label22"));
  PaintFacePictures(&window);
  for (const QString& name : names) {
    const QPixmap picture = window.findChild<QLabel*>(name)->pixmap();
    EXPECT_EQ(picture.size(), QSize(24, 12)) << name.toStdString();
    EXPECT_TRUE(HasInk(picture)) << name.toStdString();
  }
  EXPECT_TRUE(window.findChild<QLabel*>(QStringLiteral("Label22"))->pixmap().isNull());
  EXPECT_TRUE(FacePicture(QStringLiteral("Image12"), QSize(16, 16)).isNull());
}

}  // namespace
