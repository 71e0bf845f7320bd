#pragma once

#include <QRgb>
#include <QWidget>
#include <cstdint>
#include <string_view>

// The segments of a seven-segment digit.
enum class Segment : std::uint8_t {
  A,  // top
  B,  // upper right
  C,  // lower right
  D,  // bottom
  E,  // lower left
  F,  // upper left
  G,  // middle
};

// A set of segments: bit n stands for the segment numbered n (A is bit 0).
using SegmentSet = std::uint8_t;

constexpr SegmentSet SegmentBit(Segment segment) {
  return static_cast<SegmentSet>(1u << static_cast<unsigned>(segment));
}

// The set named by segment letters, e.g. "BCEFG" for an H. Other characters are ignored.
constexpr SegmentSet SegmentsOf(std::string_view letters) {
  SegmentSet set = 0;
  for (char letter : letters) {
    if (letter >= 'A' && letter <= 'G') set |= SegmentBit(static_cast<Segment>(letter - 'A'));
  }
  return set;
}

enum class DigitMode {
  Value,    // shows the digit's value 0..9
  Segment,  // shows exactly the segments switched on
};

// The segments a digit lights. In value mode a value outside 0..9 lights nothing.
SegmentSet LitSegments(DigitMode mode, int value, SegmentSet switchedOn);

// Colours of the meter face, for the panels and pictures around the digits.
inline constexpr QRgb LcdFaceColor = 0xffbcc6a8;
inline constexpr QRgb LcdInkColor = 0xff1c2216;

// One digit of the meter-face readout. Visibility is the widget's own.
class TiSevenSegmentCharacterX : public QWidget {
  Q_OBJECT

 public:
  explicit TiSevenSegmentCharacterX(QWidget* parent = nullptr);

  int Value() const { return value_; }
  void SetValue(int value);

  DigitMode Mode() const { return mode_; }
  void SetMode(DigitMode mode);

  // Off segments drawn faintly instead of not at all.
  bool ShowOffSegments() const { return showOffSegments_; }
  void SetShowOffSegments(bool show);

  // The segment switches, which only segment mode shows. They keep their state across modes.
  bool SegmentOn(Segment segment) const { return (switchedOn_ & SegmentBit(segment)) != 0; }
  void SetSegment(Segment segment, bool on);

  // What the digit shows now.
  SegmentSet LitSegments() const;

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int value_ = 0;
  DigitMode mode_ = DigitMode::Value;
  bool showOffSegments_ = false;
  SegmentSet switchedOn_ = 0;
};
