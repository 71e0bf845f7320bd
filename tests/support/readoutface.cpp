/*
 * Builds and reads the readout's named controls so that tests can compare a window's readout with
 * a reference one. AddReadoutControls creates the controls by name, and FaceState and ShownValue
 * read them back from any window by those names. ReferenceFace copies a window's controls onto a
 * widget of its own and drives a Readout over it, so a test can apply the calls it expects and
 * compare the two faces' state texts.
 */
#include "support/readoutface.h"

#include <QLabel>

#include "link/readout.h"
#include "platform/sevensegment.h"

namespace {

// The decimal-point pictures for each row: the point after digit d (0 to 2) of row r is Image
// PointImages[r-1][d], so the point after row 2's first digit is Image44.
constexpr int PointImages[3][3] = {{28, 29, 30}, {44, 46, 48}, {53, 55, 57}};

const int FaceImages[] = {5,  6,  8,  9,  10, 11, 14, 16, 21, 22, 23, 24,
                          25, 27, 28, 29, 30, 44, 46, 48, 53, 55, 57};
const int FaceLabels[] = {22, 23, 24, 25, 26, 27, 28, 29, 31, 32,
                          33, 34, 35, 36, 37, 38, 39, 40, 59, 60};

template <typename T>
T* Child(const QObject& window, const QString& name) {
  // Searches the whole child tree by object name, so the controls need not be direct children of
  // the window.
  return window.findChild<T*>(name);
}

TiSevenSegmentCharacterX* Digit(const QObject& window, int n) {
  return Child<TiSevenSegmentCharacterX>(window, QStringLiteral("s%1").arg(n));
}

bool ImageShown(const QObject& window, int n) {
  const QWidget* image = Child<QWidget>(window, QStringLiteral("Image%1").arg(n));
  return image != nullptr && !image->isHidden();
}

}  // namespace

void AddReadoutControls(QWidget* parent) {
  for (int n = 1; n <= 12; ++n) {
    (new TiSevenSegmentCharacterX(parent))->setObjectName(QStringLiteral("s%1").arg(n));
  }
  for (int n : FaceImages) (new QLabel(parent))->setObjectName(QStringLiteral("Image%1").arg(n));
  for (int n : FaceLabels) {
    (new QLabel(QStringLiteral("design"), parent))->setObjectName(QStringLiteral("Label%1").arg(n));
  }
}

QString FaceState(const QObject& window) {
  QStringList state;
  for (int n = 1; n <= 12; ++n) {
    const TiSevenSegmentCharacterX* digit = Digit(window, n);
    if (digit->isHidden()) {
      state << QStringLiteral("s%1 hidden").arg(n);
      continue;
    }
    state << QStringLiteral("s%1 %2 %3 %4")
                 .arg(n)
                 .arg(digit->Mode() == DigitMode::Value ? "value" : "segments")
                 .arg(digit->Value())
                 .arg(digit->LitSegments());
  }
  for (int n : FaceImages) {
    if (ImageShown(window, n)) state << QStringLiteral("Image%1").arg(n);
  }
  for (int n : FaceLabels) {
    const QLabel* label = Child<QLabel>(window, QStringLiteral("Label%1").arg(n));
    if (!label->isHidden()) state << QStringLiteral("Label%1 '%2'").arg(n).arg(label->text());
  }
  return state.join(QLatin1Char('\n'));
}

QString ShownValue(const QObject& window, int row) {
  // Only row 1 has a sign picture, and a shown Image25 puts a '-' before the digits.
  QString shown = row == 1 && ImageShown(window, 25) ? QStringLiteral("-") : QString();
  for (int d = 0; d < 4; ++d) {
    // Row r uses the digits s(4r-3) to s(4r), so row 2 reads s5 to s8.
    const TiSevenSegmentCharacterX* digit = Digit(window, 1 + 4 * (row - 1) + d);
    if (!digit->isHidden()) {
      // A digit in segment mode reads as a minus only when segment G alone is lit, and any other
      // pattern reads as '?'.
      shown += digit->Mode() == DigitMode::Value                ? QString::number(digit->Value())
               : digit->LitSegments() == SegmentBit(Segment::G) ? QStringLiteral("-")
                                                                : QStringLiteral("?");
    }
    // Points can follow only the first three digits of a row: on row 2, with digits 1 2 3 4 and
    // Image44 shown, the text is 1.234.
    if (d < 3 && ImageShown(window, PointImages[row - 1][d])) shown += QLatin1Char('.');
  }
  return shown;
}

ReferenceFace::ReferenceFace(const QObject& window) {
  AddReadoutControls(&face_);
  for (int n = 1; n <= 12; ++n) {
    const TiSevenSegmentCharacterX* from = Digit(window, n);
    TiSevenSegmentCharacterX* to = Digit(face_, n);
    to->setHidden(from->isHidden());
    to->SetMode(from->Mode());
    to->SetValue(from->Value());
    to->SetShowOffSegments(from->ShowOffSegments());
    for (int s = 0; s < 7; ++s) {
      to->SetSegment(static_cast<Segment>(s), from->SegmentOn(static_cast<Segment>(s)));
    }
  }
  for (int n : FaceImages) {
    Child<QWidget>(face_, QStringLiteral("Image%1").arg(n))->setHidden(!ImageShown(window, n));
  }
  for (int n : FaceLabels) {
    const QString name = QStringLiteral("Label%1").arg(n);
    const QLabel* from = Child<QLabel>(window, name);
    QLabel* to = Child<QLabel>(face_, name);
    to->setHidden(from->isHidden());
    to->setText(from->text());
  }
  // The Readout is made after the copied state is in place, so it drives face_'s controls starting
  // from the window's face.
  readout_ = std::make_unique<Readout>(&face_);
}

ReferenceFace::~ReferenceFace() = default;

ReferenceFace& ReferenceFace::Preset(int lcdMode, int page, int harmonic) {
  readout_->SetLcdPreset(lcdMode, page, harmonic);
  return *this;
}

ReferenceFace& ReferenceFace::Row(const QString& text, int row, int quantityCode) {
  readout_->ShowLcdValue(text, row, quantityCode);
  return *this;
}
