/*
 * Drives the seven-segment readout on the main window's face. The constructor looks up, once and
 * by name, every digit, picture and label it uses. SetLcdPreset clears the face and shows the
 * units and words of a mode and page. ShowLcdValue writes one row's value into four digits, with
 * its point and minus sign. A value is first checked against the window of a quantity code; a
 * value outside it, an empty text or "----" shows four dashes. Presets come before values, because
 * ClearLcd hides the points and the minus sign that ShowLcdValue turns on.
 */
#include "link/readout.h"

#include <QLabel>
#include <array>
#include <optional>
#include <stdexcept>

#include "platform/textnumber.h"

namespace {

// The index is the quantity code; code 7 serves power factor, cos and sin alike.
constexpr std::array<QuantityWindow, 11> quantityWindows{
    ThreePhasePowerWindow,   // 0
    SinglePhasePowerWindow,  // 1
    VoltageWindow,           // 2
    VoltagePeakWindow,       // 3
    CurrentWindow,           // 4
    CurrentPeakWindow,       // 5
    FrequencyWindow,         // 6
    PowerFactorWindow,       // 7 power factor, cos, sin
    PercentWindow,           // 8
    PhaseAngleWindow,        // 9
    StoredVoltageWindow,     // 10 stored three-phase voltages
};

// The point pictures after digits 1, 2 and 3 of each row, and the row's first digit.
constexpr std::array<std::array<int, 3>, 3> pointImages{{{28, 29, 30}, {44, 46, 48}, {53, 55, 57}}};
// Row 1 uses digits s1 to s4, row 2 s5 to s8, row 3 s9 to s12.
constexpr std::array<int, 3> firstDigit{1, 5, 9};

// The pictures and labels that ClearLcd hides (the point pictures besides).
constexpr std::array clearedImages{5, 6, 8, 9, 10, 11, 14, 16, 21, 22, 23, 24, 25, 27};
constexpr std::array clearedLabels{22, 23, 24, 25, 26, 27, 28, 29, 31, 32,
                                   33, 34, 35, 36, 37, 39, 40, 59, 60};

QString DigitName(int number) { return QStringLiteral("s%1").arg(number); }
QString ImageName(int number) { return QStringLiteral("Image%1").arg(number); }
QString LabelName(int number) { return QStringLiteral("Label%1").arg(number); }

// Every control name the readout touches, so the constructor fails at once when the face lacks
// one.
QStringList FaceControlNames() {
  QStringList names;
  for (int n = 1; n <= 12; ++n) names << DigitName(n);
  for (int n : clearedImages) names << ImageName(n);
  for (const auto& row : pointImages) {
    for (int n : row) names << ImageName(n);
  }
  for (int n : clearedLabels) names << LabelName(n);
  names << LabelName(38);
  return names;
}

}  // namespace

QuantityWindow QuantityCodeWindow(int quantityCode) {
  // Codes outside 0 to 10 throw out_of_range instead of reading past the table.
  if (quantityCode < 0 || quantityCode >= static_cast<int>(quantityWindows.size())) {
    throw std::out_of_range("no such quantity code");
  }
  return quantityWindows[quantityCode];
}

// Gives the 1-based position of the last "." or ",", or 0 when there is none, since lastIndexOf
// returns -1; "12.5" gives 3.
int FindDecimalPoint(const QString& text) {
  return static_cast<int>(
             std::max(text.lastIndexOf(QLatin1Char('.')), text.lastIndexOf(QLatin1Char(',')))) +
         1;
}

Readout::Readout(QWidget* face) {
  for (const QString& name : FaceControlNames()) {
    auto* control = face->findChild<QWidget*>(name);
    if (control == nullptr) {
      throw std::logic_error("the readout has no control " + name.toStdString());
    }
    controls_.insert(name, control);
  }
  // Only Label38 and s1 have their types checked; Digit and Label cast the other controls without
  // a check.
  if (qobject_cast<QLabel*>(controls_.value(LabelName(38))) == nullptr ||
      qobject_cast<TiSevenSegmentCharacterX*>(controls_.value(DigitName(1))) == nullptr) {
    throw std::logic_error("the readout's controls are of the wrong kind");
  }
}

TiSevenSegmentCharacterX* Readout::Digit(int number) const {
  return static_cast<TiSevenSegmentCharacterX*>(controls_.value(DigitName(number)));
}

QWidget* Readout::Image(int number) const { return controls_.value(ImageName(number)); }

QLabel* Readout::Label(int number) const {
  return static_cast<QLabel*>(controls_.value(LabelName(number)));
}

void Readout::ShowLcdValue(const QString& text, int row, int quantityCode) {
  QString value = text.trimmed();
  if (value.isEmpty()) value = OutOfRangeText;
  if (value != OutOfRangeText) {
    const double number = TextToFloat(value);
    if (!QuantityCodeWindow(quantityCode).Contains(number)) value = OutOfRangeText;
  }

  // row must be 1 to 3; it indexes firstDigit and pointImages without a check.
  const int first = firstDigit[row - 1];
  if (value == OutOfRangeText) {
    for (int d = 0; d < 4; ++d) ShowLcdDigit(QStringLiteral("-"), Digit(first + d));
    return;
  }
  if (value.startsWith(QLatin1Char('-'))) {
    // Only row 1 has a minus picture; on rows 2 and 3 the sign is dropped without being shown.
    if (row == 1) Image(25)->show();
    value.remove(0, 1);
  }
  const bool hasPoint = value.contains(QLatin1Char('.')) || value.contains(QLatin1Char(','));
  // "m" marks a blank digit. The point takes a place, so the width is 5. For example "-3.5"
  // becomes "3.5" and then "mm3.5". A longer text is not cut; its extra characters are never
  // shown.
  value = value.rightJustified(hasPoint ? 5 : 4, QLatin1Char('m'));

  // The characters shown on digits 1 to 4 (1-based positions in the padded text) and the point.
  const int p = FindDecimalPoint(value);
  std::array<int, 4> source{1, 2, 3, 4};
  std::optional<int> point;
  // Trace of "mm3.5": p = 4, so the point goes after digit 3 and source becomes {1,2,3,5}, showing
  // blank, blank, 3, 5. "12.34" gives p = 3, the point after digit 2 and the digits 1,2,3,4. A
  // point in the first or fifth place shows no point picture.
  if (p >= 2 && p <= 4) {
    point = p - 2;
    for (int d = p - 1; d < 4; ++d) source[d] = d + 2;
  }
  for (int d = 0; d < 4; ++d) {
    ShowLcdDigit(value.mid(source[d] - 1, 1), Digit(first + d));
  }
  if (point) Image(pointImages[row - 1][*point])->show();
}

void Readout::ShowLcdDigit(const QString& character, TiSevenSegmentCharacterX* digit) {
  // "m" hides the digit, so padded places stay dark.
  if (character == QLatin1String("m")) {
    digit->hide();
    return;
  }
  digit->show();
  // Each character shows exactly itself: segments or a value left from an earlier character would
  // turn a "-" after a "9" into a nine, or a digit after a "-" into a dash.
  if (character == QLatin1String("9")) {
    ShowOnlySegments(digit, SegmentsOf("ABCDFG"));
  } else if (character == QLatin1String("-")) {
    ShowOnlySegments(digit, SegmentsOf("G"));
  } else {
    // A character that is not a digit is passed on as -1.
    const QChar c = character.isEmpty() ? QChar() : character.front();
    digit->SetMode(DigitMode::Value);
    digit->SetValue(c.isDigit() ? c.digitValue() : -1);
  }
}

// Segments are only turned on; any already on stay lit, so callers start from a cleared digit.
void Readout::SetSegments(TiSevenSegmentCharacterX* digit, SegmentSet on) {
  for (int s = 0; s < 7; ++s) {
    const auto segment = static_cast<Segment>(s);
    if ((on & SegmentBit(segment)) != 0) digit->SetSegment(segment, true);
  }
}

// Every one of the seven segments is set, on or off, so nothing from an earlier character
// survives.
void Readout::ShowOnlySegments(TiSevenSegmentCharacterX* digit, SegmentSet on) {
  digit->SetMode(DigitMode::Segment);
  for (int s = 0; s < 7; ++s) {
    const auto segment = static_cast<Segment>(s);
    digit->SetSegment(segment, (on & SegmentBit(segment)) != 0);
  }
}

void Readout::HideLcdPoints() {
  for (const auto& row : pointImages) {
    for (int n : row) Image(n)->hide();
  }
}

// Every preset starts from a cleared face, also while frames of one mode follow each other: a
// face that kept what the last preset showed would go on showing a minus sign, units and segments
// that belong to earlier values. Clearing and showing again happen within one event, so the face
// does not flicker.
void Readout::ClearLcd() {
  // Each digit goes back to value mode with off-segments hidden and all segments off, so
  // SetSegments can later add to an empty digit.
  for (int n = 1; n <= 12; ++n) {
    TiSevenSegmentCharacterX* digit = Digit(n);
    digit->show();
    digit->SetMode(DigitMode::Value);
    digit->SetShowOffSegments(false);
    for (int s = 0; s < 7; ++s) digit->SetSegment(static_cast<Segment>(s), false);
  }
  for (int n : clearedImages) Image(n)->hide();
  HideLcdPoints();
  for (int n : clearedLabels) Label(n)->hide();
}

// Leaves s5 blank in segment mode and spells V, A and r on s6 to s8. It relies on ClearLcd having
// turned those segments off, because SetSegments only adds.
void Readout::ShowReactiveWord() {
  TiSevenSegmentCharacterX* s5 = Digit(5);
  s5->show();
  s5->SetMode(DigitMode::Segment);
  for (int s = 0; s < 7; ++s) s5->SetSegment(static_cast<Segment>(s), false);
  const std::array<const char*, 3> letters{"BCDEF", "ABCEFG", "AEF"};  // V, A, r
  for (int d = 0; d < 3; ++d) {
    TiSevenSegmentCharacterX* digit = Digit(6 + d);
    digit->show();
    digit->SetMode(DigitMode::Segment);
    SetSegments(digit, SegmentsOf(letters[d]));
  }
}

// Draws an h shape on s5. Image48 is also the point after row 2's third digit, so this word lights
// that point.
void Readout::ShowHarmonicWord() {
  TiSevenSegmentCharacterX* s5 = Digit(5);
  s5->show();
  s5->SetMode(DigitMode::Segment);
  SetSegments(s5, SegmentsOf("BCEFG"));
  Image(48)->show();
}

// Turns s8 back on after ApplyHarmonicPreset hid it, and draws an F shape on it.
void Readout::ShowThdFWord() {
  ShowHarmonicWord();
  TiSevenSegmentCharacterX* s8 = Digit(8);
  s8->show();
  s8->SetMode(DigitMode::Segment);
  SetSegments(s8, SegmentsOf("AEFG"));
}

// Adds an r shape to s5 and s8; on s5 it joins the segments ShowHarmonicWord has already lit.
void Readout::ShowThdRWord() {
  Image(48)->show();
  for (int n : {5, 8}) {
    TiSevenSegmentCharacterX* digit = Digit(n);
    digit->show();
    digit->SetMode(DigitMode::Segment);
    SetSegments(digit, SegmentsOf("EG"));
  }
}

void Readout::ShowLabel(int number, const QString& text) {
  Label(number)->setText(text);
  Label(number)->show();
}

// Every preset starts from a cleared face with Label38 empty, Image24 shown and Image8 hidden;
// each case then adds only its own units and words.
void Readout::ApplyPreset(Preset preset) {
  ClearLcd();
  Label(38)->clear();
  Image(24)->show();
  Image(8)->hide();
  switch (preset) {
    case Preset::Current:
    case Preset::CurrentPeak:
      ShowLabel(60, QStringLiteral("  A"));
      ShowLabel(59, QStringLiteral("  A"));
      // Label37 is shown for the plain quantity and Label32 for its peak.
      Label(preset == Preset::Current ? 37 : 32)->show();
      ShowLabel(40, QStringLiteral(" Hz"));
      break;
    case Preset::Voltage:
    case Preset::VoltagePeak:
      ShowLabel(33, QStringLiteral("  V"));
      ShowLabel(59, QStringLiteral("  V"));
      Label(preset == Preset::Voltage ? 37 : 32)->show();
      ShowLabel(40, QStringLiteral(" Hz"));
      break;
    case Preset::ActivePower:
    case Preset::ApparentPower:
      ShowLabel(33,
                preset == Preset::ActivePower ? QStringLiteral("  KW") : QStringLiteral("k VA"));
      ShowLabel(59, QStringLiteral("  V"));
      ShowLabel(39, QStringLiteral(" A"));
      break;
    case Preset::Cos:
    case Preset::Sin:
      Image(preset == Preset::Cos ? 10 : 27)->show();
      ShowLabel(59, QStringLiteral("  V"));
      ShowLabel(39, QStringLiteral(" A"));
      break;
    case Preset::Phase:
      ShowLabel(31, QStringLiteral("。"));
      ShowLabel(59, QStringLiteral("V"));
      ShowLabel(39, QStringLiteral(" A"));
      break;
    case Preset::ActiveAndReactive:
    case Preset::ApparentAndReactive:
      ShowLabel(
          33, preset == Preset::ActiveAndReactive ? QStringLiteral(" kW") : QStringLiteral("k VA"));
      ShowReactiveWord();
      ShowLabel(39, QStringLiteral(" k"));
      break;
  }
}

// Modes 5 and 10 are the voltage harmonics; modes 4 and 9 use the current unit.
void Readout::ApplyHarmonicPreset(int lcdMode, int page, int harmonic) {
  ClearLcd();
  Image(24)->show();
  const bool voltage = lcdMode == 5 || lcdMode == 10;
  if (voltage) {
    Image(8)->hide();
    ShowLabel(33, QStringLiteral(" V"));
  } else {
    ShowLabel(60, QStringLiteral(" A"));
    if (lcdMode == 9) Image(8)->hide();
  }
  ShowHarmonicWord();
  Digit(6)->show();
  // The order is split into two digits: 13 shows 1 and 3, 20 shows 2 and 0. Any order above 20
  // would still show 2 as the tens digit.
  Digit(6)->SetValue(harmonic < 10 ? 0 : harmonic < 20 ? 1 : 2);
  Digit(7)->show();
  Digit(7)->SetValue(harmonic % 10);
  Digit(8)->hide();
  if (page == 1) ShowThdRWord();
  if (page == 2) ShowThdFWord();
  // Page 0 shows " %" and pages 1 and 2 show "%THD". Label38 is not in clearedLabels, so any other
  // page keeps its earlier text.
  if (page == 0) Label(38)->setText(QStringLiteral(" %"));
  if (page == 1 || page == 2) Label(38)->setText(QStringLiteral("%THD"));
}

// Modes 1/6, 2/7 and 3/8 share page tables. An unknown mode or page leaves the face as it was,
// except that the points are hidden.
void Readout::SetLcdPreset(int lcdMode, int page, int harmonic) {
  HideLcdPoints();
  using enum Preset;
  std::optional<Preset> preset;
  switch (lcdMode) {
    case 1:
    case 6: {
      // In these modes page 5 is Cos and there is no Sin; pages 11 and 12 are the peaks.
      static const QHash<int, Preset> pages{
          {1, Current},      {11, CurrentPeak},      {2, Voltage},
          {12, VoltagePeak}, {3, ActivePower},       {4, ApparentPower},
          {5, Cos},          {6, ActiveAndReactive}, {7, ApparentAndReactive}};
      if (pages.contains(page)) preset = pages.value(page);
      break;
    }
    case 2:
    case 7:
      // Only pages 1 and 2 exist in these modes.
      if (page == 1) preset = Phase;
      if (page == 2) preset = Sin;
      break;
    case 3:
    case 8: {
      static const QHash<int, Preset> pages{{1, Current},
                                            {11, CurrentPeak},
                                            {2, Voltage},
                                            {12, VoltagePeak},
                                            {3, ActivePower},
                                            {4, ApparentPower},
                                            {5, ActiveAndReactive},
                                            {6, ApparentAndReactive},
                                            {7, Cos},
                                            {8, Sin},
                                            {9, Phase}};
      if (pages.contains(page)) preset = pages.value(page);
      break;
    }
    case 4:
    case 5:
    case 9:
    case 10:
      // Harmonic modes build their face themselves and skip ApplyPreset.
      ApplyHarmonicPreset(lcdMode, page, harmonic);
      return;
    default:
      return;
  }
  if (preset) ApplyPreset(*preset);
}
