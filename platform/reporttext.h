#pragma once

#include <QFont>
#include <QFontMetricsF>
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
