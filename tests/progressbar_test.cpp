#include "platform/progressbar.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(ProgressBar, StartsAtZeroOfZeroToHundredWithStepTen) {
  TProgressBar bar;
  EXPECT_EQ(bar.Min(), 0);
  EXPECT_EQ(bar.Max(), 100);
  EXPECT_EQ(bar.Position(), 0);
  EXPECT_EQ(bar.Step(), 10);
}

// Stepping past Max starts again from Min: with the range set to a row count and the step left
// at 10, the bar wraps after a tenth of the rows.
TEST(ProgressBar, StepItWrapsToMinPastMax) {
  struct Case {
    int min;
    int max;
    int step;  // 0: left at its default
    std::vector<int> positions;
  };
  for (const Case& c : {
           Case{0, 0, 0, {0, 0, 0}},
           Case{0, 5, 0, {0, 0, 0}},
           Case{0, 100, 0, {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 0, 10}},
           Case{0, 25, 0, {10, 20, 0, 10}},
           Case{0, 100, 25, {25, 50, 75, 100, 0, 25}},
           Case{0, 7, 1, {1, 2, 3, 4, 5, 6, 7, 0}},
           Case{20, 50, 0, {30, 40, 50, 20}},
           Case{0, 30, -10, {30, 20, 10, 0, 30}},
       }) {
    SCOPED_TRACE(testing::Message() << c.min << " ... " << c.max << " step " << c.step);
    TProgressBar bar;
    bar.SetMax(c.max);
    bar.SetMin(c.min);
    if (c.step != 0) bar.SetStep(c.step);
    bar.SetPosition(c.min);
    std::vector<int> positions;
    for (std::size_t step = 0; step < c.positions.size(); ++step) {
      bar.StepIt();
      positions.push_back(bar.Position());
    }
    EXPECT_EQ(positions, c.positions);
  }
}

TEST(ProgressBar, KeepsThePositionWithinTheRange) {
  TProgressBar bar;
  bar.SetPosition(150);
  EXPECT_EQ(bar.Position(), 100);
  bar.SetMax(40);
  EXPECT_EQ(bar.Position(), 40);
  bar.SetPosition(-5);
  EXPECT_EQ(bar.Position(), 0);
  bar.SetMin(60);
  EXPECT_EQ(bar.Max(), 60);
  EXPECT_EQ(bar.Position(), 60);
}

TEST(ProgressBar, ShowsItsPositionAndAnEmptyRangeAsNoProgress) {
  TProgressBar bar;
  bar.SetMax(200);
  bar.SetPosition(50);
  EXPECT_EQ(bar.value(), 50);
  EXPECT_EQ(bar.maximum(), 200);
  bar.SetMax(0);
  EXPECT_EQ(bar.Max(), 0);
  EXPECT_EQ(bar.minimum(), 0);
  EXPECT_EQ(bar.maximum(), 1);  // an empty range of Qt's bar would be a busy indicator
  EXPECT_EQ(bar.value(), 0);
}

// Qt's bar is handed every step that moves it by a pixel or more and every step to either end;
// smaller steps wait for a later one.
TEST(ProgressBar, ShowsTheStepsToThePixel) {
  TProgressBar bar;
  bar.resize(100, 20);
  bar.SetMax(100000);
  bar.SetPosition(0);
  for (int step = 1; step <= 9999; ++step) {
    bar.StepIt();
    ASSERT_LT(bar.Position() - bar.value(), 1000) << step;
  }
  EXPECT_EQ(bar.Position(), 99990);
  bar.StepIt();
  EXPECT_EQ(bar.value(), 100000);
  bar.StepIt();
  EXPECT_EQ(bar.value(), 0);
  bar.SetStep(1);
  bar.StepIt();
  EXPECT_EQ(bar.Position(), 1);
  EXPECT_EQ(bar.value(), 0);
  bar.SetMax(10);
  EXPECT_EQ(bar.value(), 1) << "a new range shows the position at once";
}

TEST(ProgressBar, VisibleIsTheBarsOwnFlag) {
  QWidget window;
  TProgressBar bar(&window);
  bar.SetVisible(false);
  EXPECT_FALSE(bar.Visible());
  bar.SetVisible(true);
  EXPECT_TRUE(bar.Visible());  // also while its window is hidden
  EXPECT_FALSE(bar.isVisible());
}

}  // namespace
