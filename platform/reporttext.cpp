/*
 * Measures and breaks report texts at a fixed 1200 dpi, so their sizes in millimetres do not
 * depend on the screen. ReportTextMetrics converts measures in dots to millimetres. WrapText grows
 * each line piece by piece through Fits, and FitText repeats WrapText at smaller sizes until the
 * lines fit.
 */
#include "platform/reporttext.h"

#include <QImage>
#include <algorithm>
#include <cmath>

#include "platform/reportpage.h"

namespace {

constexpr int measuringDpi = 1200;
// The smallest size that a fitted text shrinks to, and the step of its shrinking, in points.
constexpr double smallestPointSize = 5;
constexpr double shrinkStep = 0.5;
// Widths are compared with this much slack, so that rounding never breaks a line that fits.
constexpr double slackMm = 1e-6;

const QPaintDevice* MeasuringDevice() {
  // The image is built once: 1 by 1 pixel, with qRound(1200 / 25.4 × 1000) = 47244 dots per metre.
  static const QImage device = [] {
    QImage image(1, 1, QImage::Format_Mono);
    const int dotsPerMeter = qRound(measuringDpi / mmPerInch * 1000);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    return image;
  }();
  return &device;
}

// One dot is 25.4 / 1200 ≈ 0.0212 mm.
constexpr double MmPerDot() { return mmPerInch / measuringDpi; }

// The length of the word (a run of characters that are no blanks) starting at index.
qsizetype WordLength(const QString& text, qsizetype index) {
  qsizetype end = index;
  while (end < text.size() && !text[end].isSpace()) ++end;
  return end - index;
}

// The longest start of word that fits in width, at least one whole character.
qsizetype FittingStart(const QString& word, double width, const ReportTextMetrics& metrics) {
  // A surrogate pair counts as one character. The start grows a character at a time while it fits;
  // its first character is kept even when it is too wide.
  qsizetype length = word[0].isHighSurrogate() && word.size() > 1 ? 2 : 1;
  while (length < word.size()) {
    const qsizetype next = length + (word[length].isHighSurrogate() ? 2 : 1);
    if (!metrics.Fits(word.left(next), width)) break;
    length = next;
  }
  return length;
}

}  // namespace

ReportTextMetrics::ReportTextMetrics(const QFont& font) : metrics_(font, MeasuringDevice()) {}

double ReportTextMetrics::Width(const QString& text) const {
  return metrics_.horizontalAdvance(text) * MmPerDot();
}

double ReportTextMetrics::Ascent() const { return metrics_.ascent() * MmPerDot(); }

double ReportTextMetrics::LineHeight() const { return metrics_.lineSpacing() * MmPerDot(); }

bool ReportTextMetrics::Fits(const QString& text, double width) const {
  return Width(text) <= width + slackMm;
}

QString ReportTextMetrics::Elided(const QString& text, double width) const {
  // The width goes back from millimetres to dots for Qt's elision.
  return metrics_.elidedText(text, Qt::ElideRight, width / MmPerDot());
}

QFont ReportFont(const QString& family, double pointSize, bool bold) {
  QFont font(family);
  font.setPointSizeF(pointSize);
  font.setBold(bold);
  return font;
}

QFont UnhintedFont(QFont font) {
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

QStringList WrapText(const QString& text, double width, const ReportTextMetrics& metrics) {
  QStringList lines;
  QString line;
  qsizetype index = 0;
  // Pieces are single blanks or whole words. If "ab c" fits but "ab cd" does not, the lines are
  // "ab " and "cd": only a blank that fails to fit is dropped.
  while (index < text.size()) {
    const bool blank = text[index].isSpace();
    const QString piece = blank ? QString(text[index]) : text.mid(index, WordLength(text, index));
    if (metrics.Fits(line + piece, width)) {
      line += piece;
      index += piece.size();
    } else if (!line.isEmpty()) {
      lines << line;
      line.clear();
      if (blank) ++index;
    } else if (blank) {
      line = piece;
      ++index;
    } else {
      const qsizetype length = FittingStart(piece, width, metrics);
      lines << piece.left(length);
      index += length;
    }
  }
  if (!line.isEmpty()) lines << line;
  return lines;
}

FittedText FitText(const QString& text, const QFont& font, const QSizeF& box) {
  // A font below 5 pt does not shrink: at 4 pt the smallest size is 4.
  const double smallest = std::min(smallestPointSize, font.pointSizeF());
  for (double size = font.pointSizeF();; size = std::max(smallest, size - shrinkStep)) {
    QFont sized = font;
    sized.setPointSizeF(size);
    const ReportTextMetrics metrics(sized);
    QStringList lines = WrapText(text, box.width(), metrics);
    const auto fitting = std::max<qsizetype>(
        1, static_cast<qsizetype>(std::floor((box.height() + slackMm) / metrics.LineHeight())));
    if (lines.size() <= fitting) return {sized, lines};
    if (size <= smallest) {
      // lines has more than fitting entries here, so lines[fitting] exists. The first line that
      // does not fit is joined to the last one that does, then elided.
      lines[fitting - 1] =
          metrics.Elided(lines[fitting - 1] + QLatin1Char(' ') + lines[fitting], box.width());
      return {sized, lines.first(fitting)};
    }
  }
}
