// The reports' own display rules: the harmonic percentage in its two forms, and cos and sin
// through the value formatter.
#include "reports/reportrules.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/errors.h"

namespace {

TEST(PercentText, TenthsOfAPercentInBothForms) {
  const struct {
    double harmonic;
    double fundamental;
    const char* text;
    const char* general;
  } cases[] = {
      {10, 10, "100", "100"},          // the fundamental itself
      {0.5, 10, " 5.0", "5"},          // leading blank in the formatter's text
      {0.53, 10, " 5.3", "5.3"},       //
      {9.9996, 10, "100", "100"},      // rounds to 100.0
      {9.9949, 10, "99.9", "99.9"},    //
      {12, 10, "100", "100"},          // above the fundamental
      {0, 10, " 0.0", "0"},            //
      {-0.5, 10, "-5.0", "-5"},        // a negative harmonic is no error
      {0.00004, 10, " 0.0", "0"},      // rounds to nothing
      {123.45, 1000, "12.3", "12.3"},  // 12.345 % rounds through single precision
      {1.0005, 1, "100", "100"},       //
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.harmonic << " / " << c.fundamental);
    EXPECT_EQ(PercentText(c.harmonic, c.fundamental, false).toStdString(), c.text);
    EXPECT_EQ(PercentText(c.harmonic, c.fundamental, true).toStdString(), c.general);
  }
}

TEST(PercentText, AStepThatCannotBeDoneThrows) {
  for (const bool general : {false, true}) {
    EXPECT_THROW(PercentText(0, 0, general), ArithmeticError);
    EXPECT_THROW(PercentText(5, 0, general), ArithmeticError);
    // The percentage is rounded to a 32-bit count of tenths before it is compared with 100.
    EXPECT_THROW(PercentText(1e12, 1, general), ArithmeticError);
    EXPECT_THROW(PercentText(std::numeric_limits<double>::max(), 1e-300, general), ArithmeticError);
  }
}

TEST(ReportTrigText, CosAndSinOfThePhaseAngle) {
  const struct {
    double phase;
    double voltage;
    double current;
    const char* cosine;
    const char* sine;
  } cases[] = {
      {60, 230, 5, "0.500", "0.866"},
      {90, 230, 5, "0.000", "1.000"},
      {-180, 230, 5, "-1.000", "0.000"},
      {180, 0, 0.1, "-1.000", "0.000"},  // voltage 0 alone computes
      {45, 0, 0, "0", "0"},              // so do both 0 only inside the window
      {180.5, 0, 0, "----", "----"},
      {-180.5, 230, 5, "----", "----"},
      {std::numeric_limits<double>::quiet_NaN(), 230, 5, "----", "----"},
      // The three decimals come from the value formatter, which rounds the value to single
      // precision before it scales it: the main window's rule gives -0.999 here.
      {-178.188, 230, 5, "-1.000", "-0.032"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.phase);
    EXPECT_EQ(ReportTrigText(Trig::Cosine, c.phase, c.voltage, c.current).toStdString(), c.cosine);
    EXPECT_EQ(ReportTrigText(Trig::Sine, c.phase, c.voltage, c.current).toStdString(), c.sine);
  }
  EXPECT_EQ(CosineText(-178.188, 230, 5).toStdString(), "-0.999");
}

}  // namespace
