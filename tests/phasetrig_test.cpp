// The cosine and sine of a phase angle, which the readout's texts and the field display texts
// share, each keeping its own text form.
#include "link/phasetrig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "link/livetexts.h"
#include "link/quantitytext.h"

namespace {

TEST(PhaseTrig, ComputesWithTheMetersPiInsideHalfACircle) {
  // With pi to seven decimals, 90° and 180° are not exactly where the full pi puts them.
  EXPECT_DOUBLE_EQ(*PhaseTrig(Trig::Cosine, 90), std::cos(3.1415926 / 2));
  EXPECT_GT(*PhaseTrig(Trig::Cosine, 90), 2.6e-8);
  EXPECT_DOUBLE_EQ(*PhaseTrig(Trig::Sine, 180), std::sin(3.1415926));
  EXPECT_DOUBLE_EQ(*PhaseTrig(Trig::Cosine, -180), std::cos(-3.1415926));
  EXPECT_DOUBLE_EQ(*PhaseTrig(Trig::Sine, 30), std::sin(30 * 3.1415926 / 180));
  for (const double outside :
       {std::nextafter(180.0, 200.0), std::nextafter(-180.0, -200.0), 360.0,
        std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
    EXPECT_FALSE(PhaseTrig(Trig::Cosine, outside)) << outside;
    EXPECT_FALSE(PhaseTrig(Trig::Sine, outside)) << outside;
  }
}

// The readout formats the value through FormatValue, the field display rounds it to thousandths
// itself; both give the same three decimals for every angle the meter sends, a tenth of a degree
// apart. Only the field display shows "0" for a record without voltage and current.
TEST(PhaseTrig, BothTextFormsAgreeOnEveryTenthOfADegree) {
  for (int tenths = -1800; tenths <= 1800; ++tenths) {
    const double angle = tenths / 10.0;
    const QString text = QString::number(angle, 'f', 1);
    ASSERT_EQ(CosineText(angle, 230, 1), PhaseCosText(text)) << text.toStdString();
    ASSERT_EQ(SineText(angle, 230, 1), PhaseSinText(text)) << text.toStdString();
  }
  EXPECT_EQ(CosineText(60, 0, 0), QStringLiteral("0"));
  EXPECT_EQ(PhaseCosText(QStringLiteral("60.0")), QStringLiteral("0.500"));
}

}  // namespace
