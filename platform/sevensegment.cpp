#include "platform/sevensegment.h"

#include <QPainter>
#include <QPolygonF>
#include <array>

namespace {

// Value mode draws the nine without its bottom segment; the readout switches to segment mode
// when it wants a nine with a tail.
constexpr std::array<SegmentSet, 10> DigitSegments{
    SegmentsOf("ABCDEF"),  SegmentsOf("BC"),    SegmentsOf("ABDEG"),  SegmentsOf("ABCDG"),
    SegmentsOf("BCFG"),    SegmentsOf("ACDFG"), SegmentsOf("ACDEFG"), SegmentsOf("ABC"),
    SegmentsOf("ABCDEFG"), SegmentsOf("ABCFG"),
};

// The digit is drawn in a 10 x 20 model that is stretched over the widget. The segments' centre
// lines run along a frame from (Left, Top) to (Right, Bottom); the whole digit leans to the right
// like the figures of a meter face.
constexpr double ModelWidth = 10.0;
constexpr double ModelHeight = 20.0;
constexpr double Left = 1.3;
constexpr double Right = 6.9;
constexpr double Top = 1.3;
constexpr double Bottom = 18.7;
constexpr double Middle = (Top + Bottom) / 2;
constexpr double Thickness = 1.6;
constexpr double Gap = 0.25;
constexpr double Lean = 0.1;  // x shift per unit of height

QPointF Leaned(double x, double y) { return {x + Lean * (ModelHeight - y), y}; }

QPolygonF Horizontal(double y) {
  const double h = Thickness / 2;
  const double x0 = Left + Gap;
  const double x1 = Right - Gap;
  return QPolygonF({Leaned(x0, y), Leaned(x0 + h, y - h), Leaned(x1 - h, y - h), Leaned(x1, y),
                    Leaned(x1 - h, y + h), Leaned(x0 + h, y + h)});
}

QPolygonF Vertical(double x, double top, double bottom) {
  const double h = Thickness / 2;
  const double y0 = top + Gap;
  const double y1 = bottom - Gap;
  return QPolygonF({Leaned(x, y0), Leaned(x + h, y0 + h), Leaned(x + h, y1 - h), Leaned(x, y1),
                    Leaned(x - h, y1 - h), Leaned(x - h, y0 + h)});
}

// Shapes in segment order A to G.
const std::array<QPolygonF, 7>& SegmentShapes() {
  static const std::array<QPolygonF, 7> shapes{
      Horizontal(Top),    Vertical(Right, Top, Middle),   Vertical(Right, Middle, Bottom),
      Horizontal(Bottom), Vertical(Left, Middle, Bottom), Vertical(Left, Top, Middle),
      Horizontal(Middle),
  };
  return shapes;
}

}  // namespace

SegmentSet LitSegments(DigitMode mode, int value, SegmentSet switchedOn) {
  if (mode == DigitMode::Segment) return switchedOn;
  if (value < 0 || value > 9) return 0;
  return DigitSegments[static_cast<std::size_t>(value)];
}

TiSevenSegmentCharacterX::TiSevenSegmentCharacterX(QWidget* parent) : QWidget(parent) {}

void TiSevenSegmentCharacterX::SetValue(int value) {
  if (value == value_) return;
  value_ = value;
  update();
}

void TiSevenSegmentCharacterX::SetMode(DigitMode mode) {
  if (mode == mode_) return;
  mode_ = mode;
  update();
}

void TiSevenSegmentCharacterX::SetShowOffSegments(bool show) {
  if (show == showOffSegments_) return;
  showOffSegments_ = show;
  update();
}

void TiSevenSegmentCharacterX::SetSegment(Segment segment, bool on) {
  const auto switchedOn = static_cast<SegmentSet>(on ? (switchedOn_ | SegmentBit(segment))
                                                     : (switchedOn_ & ~SegmentBit(segment)));
  if (switchedOn == switchedOn_) return;
  switchedOn_ = switchedOn;
  update();
}

SegmentSet TiSevenSegmentCharacterX::LitSegments() const {
  return ::LitSegments(mode_, value_, switchedOn_);
}

QSize TiSevenSegmentCharacterX::sizeHint() const { return {35, 69}; }

void TiSevenSegmentCharacterX::paintEvent(QPaintEvent*) {
  const QColor face(LcdFaceColor);
  const QColor ink(LcdInkColor);
  const QColor faint = QColor::fromRgbF(face.redF() * 0.85f + ink.redF() * 0.15f,
                                        face.greenF() * 0.85f + ink.greenF() * 0.15f,
                                        face.blueF() * 0.85f + ink.blueF() * 0.15f);

  QPainter painter(this);
  painter.fillRect(rect(), face);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.scale(width() / ModelWidth, height() / ModelHeight);

  const SegmentSet lit = LitSegments();
  for (int n = 0; n < 7; ++n) {
    const bool on = (lit & SegmentBit(static_cast<Segment>(n))) != 0;
    if (!on && !showOffSegments_) continue;
    painter.setBrush(on ? ink : faint);
    painter.drawPolygon(SegmentShapes()[static_cast<std::size_t>(n)]);
  }
}
