#pragma once

#include <QString>
#include <QWidget>
#include <memory>

class Readout;

// Adds to parent every control the readout drives, named as the main window names them: the
// digits s1 .. s12, the pictures and the labels (with the text "design").
void AddReadoutControls(QWidget* parent);

// What the readout below a window shows, control by control: each visible digit's mode, value
// and lit segments, the hidden digits, the pictures shown and each visible label's text.
QString FaceState(const QObject& window);

// The value a readout row (1 to 3) shows as a text: the digits' values, "-" for a digit that
// shows a minus, the decimal point where its picture shows and, on row 1, the sign picture's
// minus in front; hidden digits are left out.
QString ShownValue(const QObject& window, int row);

// A readout of its own, made as a copy of a window's readout, on which tests apply what they
// expect a view to do and then compare the faces.
class ReferenceFace {
 public:
  explicit ReferenceFace(const QObject& window);
  ~ReferenceFace();

  ReferenceFace& Preset(int lcdMode, int page, int harmonic = 0);
  ReferenceFace& Row(const QString& text, int row, int quantityCode);
  QString State() const { return FaceState(face_); }

 private:
  QWidget face_;
  std::unique_ptr<Readout> readout_;
};
