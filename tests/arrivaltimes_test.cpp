/*
 * Tests ArrivalTimes, which holds an optional arrival moment for each byte of a run, built by
 * Append calls taking a byte count and a moment. Consecutive reads whose known moments fall in the
 * same fixed span share one stretch, and all its bytes take the latest moment; in the cases below
 * the span bounds lie at multiples of 50, and unknown moments stay apart from known ones. The cuts
 * First, DropFront, Fit and Clear, joining another run, and Shift must keep each remaining byte's
 * moment. MomentsOf reads those moments one byte at a time through At.
 */
#include "platform/arrivaltimes.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

namespace {

using Moments = std::vector<std::optional<qint64>>;
constexpr auto Unknown = std::nullopt;

// Every byte's moment, read one at a time; there is none beyond either end.
Moments MomentsOf(const ArrivalTimes& times) {
  Moments moments;
  for (qsizetype i = 0; i < times.Size(); ++i) moments.push_back(times.At(i));
  EXPECT_EQ(times.At(-1), Unknown);
  EXPECT_EQ(times.At(times.Size()), Unknown);
  EXPECT_EQ(times.At(times.Size() + 100), Unknown);
  return moments;
}

// Builds a run from (count, moment) pairs appended in order.
ArrivalTimes Reads(std::initializer_list<std::pair<qsizetype, std::optional<qint64>>> appends) {
  ArrivalTimes times;
  for (const auto& [count, moment] : appends) times.Append(count, moment);
  return times;
}

struct Case {
  const char* name;
  ArrivalTimes times;
  Moments expected;
};

void ExpectCases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    EXPECT_EQ(MomentsOf(c.times), c.expected) << c.name;
  }
}

TEST(ArrivalTimesTest, ReadsThatFallIntoOneSpanShareTheLatestMoment) {
  // 100 and 149 share a span, so 149 wins for all three bytes, and 140 stays over a later 110. -50
  // and -1 share a span, 0 starts the next one and -51 lies below -50. Appends of 0 or -2 bytes
  // leave 100 and 120 in one stretch.
  ExpectCases({
      {"one span, later moment last", Reads({{2, 100}, {1, 149}}), {149, 149, 149}},
      {"one span, later moment first", Reads({{2, 140}, {1, 110}}), {140, 140, 140}},
      // Spans are fixed: moments a millisecond apart can lie in two, and a stretch does not
      // reach out to the next span however many reads it takes in.
      {"spans counted from their own start",
       Reads({{1, 100}, {1, 149}, {1, 150}, {1, 199}, {1, 200}}),
       {149, 149, 199, 199, 200}},
      {"negative moments spanned downwards",
       Reads({{1, -50}, {1, -1}, {1, 0}, {1, -51}}),
       {-1, -1, 0, -51}},
      {"unknown moments apart from known ones in the same span",
       Reads({{1, 100}, {2, Unknown}, {1, 100}, {1, Unknown}}),
       {100, Unknown, Unknown, 100, Unknown}},
      {"appends of no bytes split nothing",
       Reads({{1, 100}, {0, Unknown}, {-2, 300}, {1, 120}}),
       {120, 120}},
      {"nothing appended", Reads({}), {}},
  });
}

TEST(ArrivalTimesTest, CutsKeepEveryRemainingByteWithItsMoment) {
  const ArrivalTimes run = Reads({{3, 100}, {3, 200}});
  // Each case works on its own copy of the six-byte run: three bytes at 100, then three at 200.
  const auto with = [&run](auto change) {
    ArrivalTimes times = run;
    change(times);
    return times;
  };
  ExpectCases({
      {"First inside a stretch", run.First(4), {100, 100, 100, 200}},
      {"First at a stretch's edge", run.First(3), {100, 100, 100}},
      {"First of none", run.First(0), {}},
      {"First of fewer than none", run.First(-1), {}},
      {"First of more than there are", run.First(9), {100, 100, 100, 200, 200, 200}},
      {"First behind a dropped front",
       with([](ArrivalTimes& t) {
         t.DropFront(2);
         t = t.First(2);
       }),
       {100, 200}},
      {"DropFront inside a stretch",
       with([](ArrivalTimes& t) { t.DropFront(2); }),
       {100, 200, 200, 200}},
      {"DropFront at a stretch's edge",
       with([](ArrivalTimes& t) { t.DropFront(3); }),
       {200, 200, 200}},
      {"DropFront twice",
       with([](ArrivalTimes& t) {
         t.DropFront(1);
         t.DropFront(4);
       }),
       {200}},
      {"DropFront of fewer than none",
       with([](ArrivalTimes& t) { t.DropFront(-1); }),
       {100, 100, 100, 200, 200, 200}},
      {"DropFront of more than there are, then appended",
       with([](ArrivalTimes& t) {
         t.DropFront(9);
         t.Append(2, 300);
       }),
       {300, 300}},
      {"Fit inside a stretch", with([](ArrivalTimes& t) { t.Fit(4); }), {100, 100, 100, 200}},
      // The stretch behind the cut is gone: a read in the first stretch's span joins that one.
      {"Fit at a stretch's edge, then appended",
       with([](ArrivalTimes& t) {
         // After Fit(3) only the 100 stretch is left, so a read at 120 joins it and raises all
         // four bytes to 120.
         t.Fit(3);
         t.Append(1, 120);
       }),
       {120, 120, 120, 120}},
      {"Fit to none", with([](ArrivalTimes& t) { t.Fit(0); }), {}},
      {"Fit to fewer than none", with([](ArrivalTimes& t) { t.Fit(-1); }), {}},
      {"Fit padding with unknown",
       with([](ArrivalTimes& t) { t.Fit(8); }),
       {100, 100, 100, 200, 200, 200, Unknown, Unknown}},
      {"Fit behind a dropped front",
       with([](ArrivalTimes& t) {
         t.DropFront(2);
         t.Fit(2);
       }),
       {100, 200}},
      {"Fit padding behind a dropped front",
       with([](ArrivalTimes& t) {
         t.DropFront(2);
         t.Fit(5);
       }),
       {100, 200, 200, 200, Unknown}},
      {"Clear, then appended",
       with([](ArrivalTimes& t) {
         t.Clear();
         t.Append(1, 5);
       }),
       {5}},
  });
}

TEST(ArrivalTimesTest, AnotherRunJoinsBehindAndShiftingLeavesUnknownMomentsUnknown) {
  const auto joined = [](ArrivalTimes front, const ArrivalTimes& behind) {
    front.Append(behind);
    return front;
  };
  // Dropping two bytes leaves one at 300 and two at 400.
  ArrivalTimes droppedFront = Reads({{3, 300}, {2, 400}});
  droppedFront.DropFront(2);
  ArrivalTimes shifted = Reads({{1, 100}, {1, Unknown}, {1, 200}});
  // Shift adds to known moments only, giving 1100, Unknown, 1200; taking 1150 from those gives -50
  // and 50.
  shifted.Shift(1000);
  ArrivalTimes shiftedBack = shifted;
  shiftedBack.Shift(-1150);
  ExpectCases({
      {"a run behind another",
       joined(Reads({{2, 100}}), Reads({{1, Unknown}, {2, 300}})),
       {100, 100, Unknown, 300, 300}},
      {"the join within one span",
       joined(Reads({{1, 100}}), Reads({{1, 120}, {1, Unknown}})),
       {120, 120, Unknown}},
      {"a run whose front was dropped",
       joined(Reads({{2, 100}}), droppedFront),
       {100, 100, 300, 400, 400}},
      {"an empty run", joined(Reads({{2, 100}}), ArrivalTimes()), {100, 100}},
      {"behind an empty run", joined(ArrivalTimes(), droppedFront), {300, 400, 400}},
      {"shifted forward", shifted, {1100, Unknown, 1200}},
      {"shifted back below zero", shiftedBack, {-50, Unknown, 50}},
  });
}

}  // namespace
