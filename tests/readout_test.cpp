/*
 * Drives Readout over a face widget built by AddReadoutControls, with twelve seven-segment digits
 * s1 to s12 in three rows of four, pictures named Image and labels named Label. Each test checks
 * what ClearLcd, ShowLcdValue, HideLcdPoints and SetLcdPreset leave visible. Row turns a row's
 * state into a short string, so whole rows compare at once. ResetProgramGlobals runs before and
 * after each test because tests set the global ModeUnchanged directly.
 */
#include "link/readout.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <memory>

#include "link/datastruct.h"
#include "platform/errors.h"
#include "support/programglobals.h"
#include "support/readoutface.h"

namespace {

// Each fixture gets a fresh face owned by the test.
std::unique_ptr<QWidget> MakeFace() {
  auto face = std::make_unique<QWidget>();
  AddReadoutControls(face.get());
  return face;
}

class ReadoutTest : public testing::Test {
 protected:
  void SetUp() override { ResetProgramGlobals(); }
  void TearDown() override { ResetProgramGlobals(); }

  TiSevenSegmentCharacterX* Digit(int n) const {
    return face_->findChild<TiSevenSegmentCharacterX*>(QStringLiteral("s%1").arg(n));
  }
  QWidget* Image(int n) const {
    return face_->findChild<QWidget*>(QStringLiteral("Image%1").arg(n));
  }
  QLabel* Label(int n) const { return face_->findChild<QLabel*>(QStringLiteral("Label%1").arg(n)); }

  // What a row shows: each digit as its value, "m" hidden, or the segment letters it lights in
  // segment mode; then the point picture shown, if any ("p1" .. "p3").
  QString Row(int row) const {
    // The three point pictures of each row, listed as p1 to p3.
    static const int points[3][3] = {{28, 29, 30}, {44, 46, 48}, {53, 55, 57}};
    QStringList shown;
    for (int d = 0; d < 4; ++d) {
      // Row 1 reads digits s1 to s4, row 2 s5 to s8, and row 3 s9 to s12.
      const TiSevenSegmentCharacterX* digit = Digit(1 + 4 * (row - 1) + d);
      if (digit->isHidden()) {
        shown << QStringLiteral("m");
      } else if (digit->Mode() == DigitMode::Segment) {
        QString letters;
        for (int s = 0; s < 7; ++s) {
          // Segment s maps to letter A + s, so a digit lighting segments 0 and 6 reads AG.
          if (digit->SegmentOn(static_cast<Segment>(s))) letters += QChar('A' + s);
        }
        shown << letters;
      } else {
        shown << QString::number(digit->Value());
      }
    }
    for (int p = 0; p < 3; ++p) {
      if (!Image(points[row - 1][p])->isHidden()) shown << QStringLiteral("p%1").arg(p + 1);
    }
    return shown.join(' ');
  }

  // face_ is declared first so it exists when readout_ is built from it, and readout_ is destroyed
  // before the face it points at.
  std::unique_ptr<QWidget> face_ = MakeFace();
  Readout readout_{face_.get()};
};

TEST_F(ReadoutTest, ShowsValuesOnTheRowsWithinTheirWindows) {
  struct Case {
    const char* text;
    int row;
    int code;
    const char* shown;
  };
  // Values sit right-aligned with hidden leading digits and one point picture for the decimal
  // place. A value outside the window chosen by the third argument, an empty one or a run of
  // dashes lights only segment G on all four digits. Examples are 1000.5 with 4 and 29.9 with 6. A
  // trailing point, as in 1234., shows no point picture.
  const Case cases[] = {
      {"12.3", 2, 2, "m 1 2 3 p3"},
      {"-5.2", 1, 1, "m m 5 2 p3"},
      {"-5.2", 2, 1, "m m 5 2 p3"},
      {" 1.3", 3, 4, "m m 1 3 p3"},
      {"1.235", 1, 1, "1 2 3 5 p1"},
      {"22.50", 1, 8, "2 2 5 0 p2"},
      {"230", 2, 2, "m 2 3 0"},
      {"1234", 1, 5, "1 2 3 4"},
      {"1234.", 1, 5, "1 2 3 4"},
      {"999.9", 3, 6, "ABCDFG ABCDFG ABCDFG ABCDFG p3"},  // a nine with its tail
      {"1000.5", 1, 4, "G G G G"},
      {"1000", 3, 6, "G G G G"},
      {"29.9", 3, 6, "G G G G"},
      {"12345", 1, 0, "G G G G"},
      {"9999", 1, 5, "G G G G"},
      {"", 2, 2, "G G G G"},
      {"----", 2, 2, "G G G G"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Each case starts from a cleared face with ModeUnchanged off, so no state carries between
    // cases.
    ModeUnchanged = 0;
    readout_.ClearLcd();
    readout_.ShowLcdValue(QString::fromUtf8(c.text), c.row, c.code);
    EXPECT_EQ(Row(c.row).toStdString(), c.shown);
  }
}

TEST_F(ReadoutTest, MinusSignShowsOnRowOneOnlyAndStaysUntilCleared) {
  readout_.ClearLcd();
  readout_.ShowLcdValue(QStringLiteral("-5.2"), 2, 1);
  // The minus picture Image25 belongs to row 1, so a negative value on row 2 leaves it hidden.
  EXPECT_TRUE(Image(25)->isHidden());
  readout_.ShowLcdValue(QStringLiteral("-5.2"), 1, 1);
  EXPECT_FALSE(Image(25)->isHidden());
  readout_.ShowLcdValue(QStringLiteral("5.2"), 1, 1);
  // A later positive value does not hide it; only ClearLcd does.
  EXPECT_FALSE(Image(25)->isHidden());
  readout_.ClearLcd();
  EXPECT_TRUE(Image(25)->isHidden());
}

// Values following each other on one row, as frames of one mode bring them, each show exactly
// themselves.
TEST_F(ReadoutTest, EachValueShowsExactlyItselfAfterTheOneBefore) {
  struct Step {
    const char* text;
    const char* shown;
  };
  const Step steps[] = {
      {"999.9", "ABCDFG ABCDFG ABCDFG ABCDFG p3"}, {"1000.5", "G G G G"}, {"123.4", "1 2 3 4 p3"},
      {"999.9", "ABCDFG ABCDFG ABCDFG ABCDFG p3"}, {"5.2", "m m 5 2 p3"},
  };
  readout_.ClearLcd();
  for (const Step& step : steps) {
    SCOPED_TRACE(step.text);
    // Points are hidden between frames, but the digits must drop whatever the previous value lit,
    // as the pattern after 999.9 and the hidden digits after 5.2 show.
    readout_.HideLcdPoints();
    readout_.ShowLcdValue(QString::fromUtf8(step.text), 1, 4);
    EXPECT_EQ(Row(1).toStdString(), step.shown);
  }
}

TEST_F(ReadoutTest, TextThatIsNoNumberIsAConversionError) {
  // A comma or a second point makes the text no number, even though FindDecimalPoint accepts
  // commas.
  for (const char* bad : {"abc", "1,5", "1.2.3"}) {
    EXPECT_THROW(readout_.ShowLcdValue(QString::fromLatin1(bad), 1, 1), ConversionError) << bad;
  }
}

TEST_F(ReadoutTest, EveryPresetStartsFromAClearedFaceAlsoWhileTheModeIsUnchanged) {
  ModeUnchanged = 1;
  readout_.SetLcdPreset(1, 2, 0);  // voltage: V on row 1
  readout_.ShowLcdValue(QStringLiteral("-999.9"), 1, 6);
  readout_.SetLcdPreset(1, 1, 0);  // current: A on row 1
  // The second preset removed the -999.9 although ModeUnchanged is 1. Row 1 reads zeros, and the
  // minus sign and row 1's p3 picture are gone.
  EXPECT_EQ(Row(1), QStringLiteral("0 0 0 0"));
  EXPECT_TRUE(Image(25)->isHidden());
  EXPECT_TRUE(Image(30)->isHidden());
  EXPECT_TRUE(Label(33)->isHidden());
  EXPECT_FALSE(Label(60)->isHidden());
  ModeUnchanged = 0;
  readout_.ClearLcd();
  // ClearLcd hides these pictures and labels but leaves Label38 shown.
  for (int n : {5, 10, 24, 25, 27, 28, 48}) EXPECT_TRUE(Image(n)->isHidden()) << n;
  for (int n : {22, 31, 37, 39, 59, 60}) EXPECT_TRUE(Label(n)->isHidden()) << n;
  EXPECT_FALSE(Label(38)->isHidden());
}

TEST_F(ReadoutTest, PresetsShowTheirUnits) {
  struct Case {
    int mode;
    int page;
    std::vector<std::pair<int, const char*>> labels;  // shown, with their texts
    std::vector<int> images;                          // shown besides the AC sign
    const char* row2;
  };
  const Case cases[] = {
      {1, 1, {{60, "  A"}, {59, "  A"}, {37, "design"}, {40, " Hz"}}, {}, "0 0 0 0"},
      {6, 11, {{60, "  A"}, {59, "  A"}, {32, "design"}, {40, " Hz"}}, {}, "0 0 0 0"},
      {1, 2, {{33, "  V"}, {59, "  V"}, {37, "design"}, {40, " Hz"}}, {}, "0 0 0 0"},
      {3, 12, {{33, "  V"}, {59, "  V"}, {32, "design"}, {40, " Hz"}}, {}, "0 0 0 0"},
      {1, 3, {{33, "  KW"}, {59, "  V"}, {39, " A"}}, {}, "0 0 0 0"},
      {8, 4, {{33, "k VA"}, {59, "  V"}, {39, " A"}}, {}, "0 0 0 0"},
      {1, 5, {{59, "  V"}, {39, " A"}}, {10}, "0 0 0 0"},
      {3, 8, {{59, "  V"}, {39, " A"}}, {27}, "0 0 0 0"},
      {2, 2, {{59, "  V"}, {39, " A"}}, {27}, "0 0 0 0"},
      {7, 1, {{31, "。"}, {59, "V"}, {39, " A"}}, {}, "0 0 0 0"},
      {1, 6, {{33, " kW"}, {39, " k"}}, {}, " BCDEF ABCEFG AEF"},
      {3, 6, {{33, "k VA"}, {39, " k"}}, {}, " BCDEF ABCEFG AEF"},
  };
  const int allLabels[] = {31, 32, 33, 37, 39, 40, 59, 60};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " page " << c.page);
    // A dummy text goes in first, so a label that a preset shows without setting keeps it, as the
    // cases expecting design check.
    for (int n : allLabels) Label(n)->setText(QStringLiteral("design"));
    readout_.SetLcdPreset(c.mode, c.page, 1);
    for (int n : allLabels) {
      const auto shown = std::find_if(c.labels.begin(), c.labels.end(),
                                      [n](const auto& l) { return l.first == n; });
      EXPECT_EQ(Label(n)->isHidden(), shown == c.labels.end()) << "Label" << n;
      if (shown != c.labels.end()) {
        EXPECT_EQ(Label(n)->text(), QString::fromUtf8(shown->second));
      }
    }
    for (int n : {10, 27}) {
      const bool expected = std::find(c.images.begin(), c.images.end(), n) != c.images.end();
      EXPECT_EQ(Image(n)->isHidden(), !expected) << "Image" << n;
    }
    // Every preset here shows Image24, hides Image8 and empties Label38.
    EXPECT_FALSE(Image(24)->isHidden());
    EXPECT_TRUE(Image(8)->isHidden());
    EXPECT_EQ(Label(38)->text(), QString());
    // Modes 1 and 3 on page 6 write a pattern on row 2 instead of zeros.
    EXPECT_EQ(Row(2).toStdString(), c.row2);
  }
}

TEST_F(ReadoutTest, UnlistedPageOnlyHidesThePoints) {
  readout_.ClearLcd();
  readout_.ShowLcdValue(QStringLiteral("12.3"), 2, 2);
  Label(60)->show();
  // Mode 1 with page 8 is no listed preset, so row 2 keeps its digits but loses p3, and Label60
  // stays shown.
  readout_.SetLcdPreset(1, 8, 1);
  EXPECT_EQ(Row(2), QStringLiteral("m 1 2 3"));
  EXPECT_FALSE(Label(60)->isHidden());
}

TEST_F(ReadoutTest, HarmonicPresetsShowTheOrderAndTheWords) {
  struct Case {
    int mode;
    int page;
    int order;
    const char* row2;
    const char* label38;
    int unitLabel;
  };
  // Row 2 starts with the BCEFG pattern, then the order as two digits with a leading zero. Page 0
  // hides the last digit and writes " %" in Label38, while pages 1 and 2 light a pattern there and
  // write %THD. Modes 5 and 10 show V on Label33, the others A on Label60.
  const Case cases[] = {
      {4, 1, 14, "BCEFG 1 4 EG p3", "%THD", 60},   {4, 0, 7, "BCEFG 0 7 m p3", " %", 60},
      {5, 2, 20, "BCEFG 2 0 AEFG p3", "%THD", 33}, {9, 0, 1, "BCEFG 0 1 m p3", " %", 60},
      {10, 1, 19, "BCEFG 1 9 EG p3", "%THD", 33},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " page " << c.page);
    readout_.SetLcdPreset(c.mode, c.page, c.order);
    EXPECT_EQ(Row(2).toStdString(), c.row2);
    EXPECT_EQ(Label(38)->text(), QString::fromLatin1(c.label38));
    EXPECT_FALSE(Label(c.unitLabel)->isHidden());
    EXPECT_EQ(Label(c.unitLabel)->text(),
              c.unitLabel == 60 ? QStringLiteral(" A") : QStringLiteral(" V"));
    EXPECT_FALSE(Image(24)->isHidden());
  }
}

TEST(ReadoutHelpers, FindDecimalPointGivesTheLastPointOrComma) {
  // Positions are 1-based and 0 means none. For example, in m12.3 the point is the fourth
  // character.
  EXPECT_EQ(FindDecimalPoint(QStringLiteral("m12.3")), 4);
  // With both separators the later one counts.
  EXPECT_EQ(FindDecimalPoint(QStringLiteral("1,2.3")), 4);
  EXPECT_EQ(FindDecimalPoint(QStringLiteral("1.2,3")), 4);
  EXPECT_EQ(FindDecimalPoint(QStringLiteral("123")), 0);
}

TEST(ReadoutHelpers, AFaceWithoutItsControlsIsRefused) {
  QWidget empty;
  // Construction throws logic_error on a face that lacks the readout controls.
  EXPECT_THROW(Readout{&empty}, std::logic_error);
}

}  // namespace
