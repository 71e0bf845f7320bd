#pragma once

#include <QHash>
#include <QString>

#include "link/quantitywindow.h"
#include "platform/sevensegment.h"

class QLabel;
class QWidget;

// The validity window of a readout value, by quantity code 0 to 10. Throws std::out_of_range for
// another code.
QuantityWindow QuantityCodeWindow(int quantityCode);

// The 1-based position of the last "." or "," in text; 0 when there is none.
int FindDecimalPoint(const QString& text);

// The meter-face readout of the main window: three rows of four seven-segment digits (s1 .. s12)
// with decimal-point pictures, unit labels, sign pictures and annunciators, found by their
// component names below the face widget given at construction.
class Readout {
 public:
  // Throws std::logic_error when a control of the face is missing.
  explicit Readout(QWidget* face);

  // Shows a value text on row 1, 2 or 3, or "----" when it lies outside the window of the
  // quantity code. Throws ConversionError when the text is no number.
  void ShowLcdValue(const QString& text, int row, int quantityCode);
  // Shows one character on a digit: "m" hides it, "9" a nine with a tail, "-" a minus, a decimal
  // digit its value.
  void ShowLcdDigit(const QString& character, TiSevenSegmentCharacterX* digit);
  void HideLcdPoints();
  // Resets the whole face.
  void ClearLcd();
  void ShowReactiveWord();
  void ShowHarmonicWord();
  void ShowThdFWord();
  void ShowThdRWord();
  // The unit preset of an LcdMode (1 to 10) and page; harmonic is the order 1 to 20 for the
  // harmonic modes 4, 5, 9 and 10.
  void SetLcdPreset(int lcdMode, int page, int harmonic);

 private:
  enum class Preset {
    Current,
    CurrentPeak,
    Voltage,
    VoltagePeak,
    ActivePower,
    ApparentPower,
    Cos,
    Sin,
    Phase,
    ActiveAndReactive,
    ApparentAndReactive,
  };
  void ApplyPreset(Preset preset);
  void ApplyHarmonicPreset(int lcdMode, int page, int harmonic);
  void ShowLabel(int number, const QString& text);
  void SetSegments(TiSevenSegmentCharacterX* digit, SegmentSet on);
  void ShowOnlySegments(TiSevenSegmentCharacterX* digit, SegmentSet on);
  TiSevenSegmentCharacterX* Digit(int number) const;
  QWidget* Image(int number) const;
  QLabel* Label(int number) const;

  QHash<QString, QWidget*> controls_;
};
