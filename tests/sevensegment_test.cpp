/*
 * Checks the seven-segment digit at three levels: LitSegments, which turns a mode, a value and a
 * set of switched-on segments into the segments to light; the widget, which keeps its value and
 * its switches through mode changes; and the painting, judged by the middle pixel, where segment G
 * lies.
 */
#include "platform/sevensegment.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

// Spells a segment set as the letters A to G in order, with A as Segment index 0. The digit 1 in
// value mode gives BC.
std::string Letters(SegmentSet set) {
  std::string letters;
  for (char letter = 'A'; letter <= 'G'; ++letter) {
    if (set & SegmentBit(static_cast<Segment>(letter - 'A'))) letters += letter;
  }
  return letters;
}

struct LitCase {
  DigitMode mode;
  int value;
  const char* switchedOn;
  const char* lit;
};

// Value mode lights the pattern of a digit 0 to 9, lights nothing outside that range and ignores
// the switches. Segment mode lights exactly the switched segments and ignores the value.
const LitCase litCases[] = {
    {DigitMode::Value, 0, "", "ABCDEF"},
    {DigitMode::Value, 1, "", "BC"},
    {DigitMode::Value, 2, "", "ABDEG"},
    {DigitMode::Value, 3, "", "ABCDG"},
    {DigitMode::Value, 4, "", "BCFG"},
    {DigitMode::Value, 5, "", "ACDFG"},
    {DigitMode::Value, 6, "", "ACDEFG"},
    {DigitMode::Value, 7, "", "ABC"},
    {DigitMode::Value, 8, "", "ABCDEFG"},
    {DigitMode::Value, 9, "", "ABCFG"},  // no tail: the readout draws a tailed nine by segments
    {DigitMode::Value, 1, "ADG", "BC"},  // switches show only in segment mode
    {DigitMode::Value, -1, "", ""},
    {DigitMode::Value, 10, "ABC", ""},
    {DigitMode::Segment, 8, "", ""},  // the value shows only in value mode
    {DigitMode::Segment, 0, "G", "G"},
    {DigitMode::Segment, 0, "ABCDFG", "ABCDFG"},
    {DigitMode::Segment, 0, "BCEFG", "BCEFG"},
    {DigitMode::Segment, 0, "ABCDEFG", "ABCDEFG"},
};

TEST(SevenSegment, LightsTheValueOrTheSwitchedOnSegments) {
  for (const LitCase& c : litCases) {
    SCOPED_TRACE(testing::Message()
                 << (c.mode == DigitMode::Value ? "value mode " : "segment mode ") << c.value
                 << " switches " << c.switchedOn);
    EXPECT_EQ(Letters(LitSegments(c.mode, c.value, SegmentsOf(c.switchedOn))), c.lit);
  }
}

// E and G are switched on in value mode, then E is switched off in segment mode. Back in value
// mode, 3 shows again and the switches stay as last set.
TEST(SevenSegment, KeepsValueAndSwitchesAcrossModeChanges) {
  TiSevenSegmentCharacterX digit;
  digit.SetValue(3);
  digit.SetSegment(Segment::E, true);
  digit.SetSegment(Segment::G, true);
  digit.SetMode(DigitMode::Segment);
  digit.SetSegment(Segment::E, false);
  EXPECT_EQ(Letters(digit.LitSegments()), "G");
  digit.SetMode(DigitMode::Value);
  EXPECT_EQ(Letters(digit.LitSegments()), "ABCDG");
  EXPECT_TRUE(digit.SegmentOn(Segment::G));
  EXPECT_FALSE(digit.SegmentOn(Segment::E));
}

enum class Shade { Face, Faint, Ink, Other };

// The shade painted at the middle of the digit, where segment G lies.
Shade MiddleShade(TiSevenSegmentCharacterX& digit) {
  const QImage image = digit.grab().toImage();
  const QColor middle = image.pixelColor(image.width() / 2, image.height() / 2);
  const QColor face(LcdFaceColor);
  const QColor ink(LcdInkColor);
  if (middle == face) return Shade::Face;
  if (middle == ink) return Shade::Ink;
  // Faint means strictly between the face and the ink in lightness, so it needs a face lighter
  // than the ink. Any other colour counts as Other.
  const bool between =
      middle.lightness() < face.lightness() && middle.lightness() > ink.lightness();
  return between ? Shade::Faint : Shade::Other;
}

TEST(SevenSegment, PaintsOffSegmentsFaintlyOnlyWhenAsked) {
  struct PaintCase {
    int value;
    bool showOffSegments;
    Shade middle;
  } const cases[] = {
      {0, false, Shade::Face},
      {0, true, Shade::Faint},
      {8, false, Shade::Ink},
      {8, true, Shade::Ink},
  };
  // A 0 leaves G unlit and an 8 lights it, checked at both sizes.
  for (QSize size : {QSize(35, 69), QSize(20, 35)}) {
    for (const PaintCase& c : cases) {
      SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height() << " value "
                                      << c.value << " faint " << c.showOffSegments);
      TiSevenSegmentCharacterX digit;
      digit.resize(size);
      digit.SetValue(c.value);
      digit.SetShowOffSegments(c.showOffSegments);
      EXPECT_EQ(MiddleShade(digit), c.middle);
    }
  }
}

}  // namespace
