/*
 * Picks tick steps and labels for an axis in days. For each layout, the ticker's step choice runs
 * first and records whether the step is under a second. The label calls that follow read that
 * flag, so every label of one layout has the same format.
 */
#include "platform/timeofdayticker.h"

#include <QTime>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr double kSecondsPerDay = 86400.0;
constexpr qint64 kMillisecondsPerDay = 86400000;

constexpr std::array<double, 27> kStepSeconds = {
    0.001, 0.002, 0.005, 0.01, 0.02, 0.05, 0.1,  0.2,  0.5,  1,     2,     5,     10,   15,
    30,    60,    120,   300,  600,  900,  1800, 3600, 7200, 10800, 21600, 43200, 86400};

// Whichever of two steps is nearer to the wanted one by ratio; the first on a tie.
double Nearer(double a, double b, double wanted) {
  return std::abs(std::log(a / wanted)) <= std::abs(std::log(b / wanted)) ? a : b;
}

}  // namespace

double TimeOfDayTickStep(double spanDays, int tickCount) {
  const double wanted = spanDays * kSecondsPerDay / std::max(tickCount, 1);
  // A span that is zero, negative or not finite falls back to a one-second step.
  if (!(wanted > 0) || !std::isfinite(wanted)) return 1 / kSecondsPerDay;
  double best = kStepSeconds.front();
  for (double step : kStepSeconds) best = Nearer(best, step, wanted);
  // Past the table's one-day end, whole-day steps of 1, 2, 5 or 10 times a power of ten also
  // compete. For example, a wanted 3 days gives a power of 1 day and picks 2 days, which is nearer
  // by ratio than 1 or 5.
  if (wanted > kSecondsPerDay) {
    const double days = std::pow(10.0, std::floor(std::log10(wanted / kSecondsPerDay)));
    for (double mantissa : {1.0, 2.0, 5.0, 10.0}) {
      best = Nearer(best, mantissa * days * kSecondsPerDay, wanted);
    }
  }
  return best / kSecondsPerDay;
}

QString TimeOfDayLabel(double days, bool milliseconds) {
  if (!std::isfinite(days)) return QString();
  // Flooring keeps the fraction in [0, 1) for negative days as well, and the modulo turns a time
  // that rounds up to a full day into midnight.
  const double fraction = days - std::floor(days);
  const auto ms =
      static_cast<int>(std::llround(fraction * kMillisecondsPerDay) % kMillisecondsPerDay);
  return QTime::fromMSecsSinceStartOfDay(ms).toString(milliseconds ? QStringLiteral("hh:mm:ss.zzz")
                                                                   : QStringLiteral("hh:mm:ss"));
}

double TimeOfDayTicker::getTickStep(const QCPRange& range) {
  const double step = TimeOfDayTickStep(range.size(), tickCount());
  labelMilliseconds_ = step * kSecondsPerDay < 1;
  return step;
}

QString TimeOfDayTicker::getTickLabel(double tick, const QLocale&, QChar, int) {
  return TimeOfDayLabel(tick, labelMilliseconds_);
}
