#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QSizeF>
#include <QString>
#include <QStringList>

// Sizes of a report font's texts in millimetres, measured at a printer's resolution so that a
// page lays out alike on the screen, on paper and in a PDF.
class ReportTextMetrics {
 public:
  explicit ReportTextMetrics(const QFont& font);

  double Width(const QString& text) const;
  double Ascent() const;
  double LineHeight() const;
  bool Fits(const QString& text, double width) const;
  // The text cut at its end, an ellipsis in place of the rest, to be no wider than width.
  QString Elided(const QString& text, double width) const;

 private:
  QFontMetricsF metrics_;
};

// A font of the family, its size in points and its weight.
QFont ReportFont(const QString& family, double pointSize, bool bold = false);
// The font drawn without hinting, so that the screen spaces its glyphs as a printer does.
QFont UnhintedFont(QFont font);

// Breaks text into lines no wider than width. A line breaks at a blank, which then goes; the other
// blanks keep their measured width, so that a run of blanks may fill lines of its own and push
// the words behind it down. A word wider than a line breaks between its characters.
QStringList WrapText(const QString& text, double width, const ReportTextMetrics& metrics);

// A text fitted into a box: the font and the lines it prints in.
struct FittedText {
  QFont font;
  QStringList lines;
};

// Fits text into a box of the size in millimetres. A text that fits on one line keeps the font;
// else the font shrinks in steps of half a point, down to 5 pt, until the text's lines (broken
// as WrapText breaks them) fit the box's height. At 5 pt the lines that fit (at least one) print,
// the last one ending in an ellipsis.
FittedText FitText(const QString& text, const QFont& font, const QSizeF& box);
