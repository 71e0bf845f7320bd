/*
 * Checks that the centre pixel of a 20 by 20 TiLedRoundX is over 80 lightness levels brighter
 * while active and returns exactly to its dark shade.
 */
#include "platform/lamp.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

int CentreLightness(TiLedRoundX& lamp) {
  const QImage image = lamp.grab().toImage();
  return image.pixelColor(image.width() / 2, image.height() / 2).lightness();
}

TEST(Lamp, IsPaintedBrightWhileActiveAndDarkOtherwise) {
  TiLedRoundX lamp;
  lamp.resize(20, 20);
  const int out = CentreLightness(lamp);
  lamp.SetActive(true);
  EXPECT_TRUE(lamp.Active());
  const int lit = CentreLightness(lamp);
  lamp.SetActive(false);
  EXPECT_FALSE(lamp.Active());
  EXPECT_GT(lit, out + 80);
  EXPECT_EQ(CentreLightness(lamp), out);
}

}  // namespace
