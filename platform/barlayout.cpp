/*
 * Stateless geometry helpers for the chart: axis fitting, zooming, and finding points by key range
 * or by a position inside a bar. They read only the points vector and QCPRange.
 */
#include "platform/barlayout.h"

#include <algorithm>
#include <cmath>

QCPRange FittedKeyRange(const std::vector<QPointF>& points) {
  if (points.empty()) return {0, 1};
  const auto [least, most] = std::minmax_element(
      points.begin(), points.end(), [](QPointF a, QPointF b) { return a.x() < b.x(); });
  // Half a unit on each side shows the outermost bars whole; points at x 1 to 20 give 0.5 to 20.5.
  return {least->x() - 0.5, most->x() + 0.5};
}

QCPRange FittedValueRange(const std::vector<QPointF>& points) {
  // Starting both bounds at 0 keeps the base line in range.
  double lower = 0;
  double upper = 0;
  for (QPointF point : points) {
    lower = std::min(lower, point.y());
    upper = std::max(upper, point.y());
  }
  // With no points, or all heights zero, the range is 0 to 1.
  if (lower == upper) return {0, 1};
  const double room = (upper - lower) * 0.05;
  // The 5% room goes only on sides away from zero, so heights 0 to 40 give 0 to 42.
  return {lower < 0 ? lower - room : lower, upper > 0 ? upper + room : upper};
}

QCPRange ZoomedRange(const QCPRange& range, double percent) {
  // Percent 110 on the range 0 to 100 gives a step of 10, so the range becomes 10 to 90.
  const double step = range.size() * (percent - 100) / 100;
  return {range.lower + step, range.upper - step};
}

int FirstVisiblePoint(const std::vector<QPointF>& points, const QCPRange& keyRange) {
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (keyRange.contains(points[i].x())) return static_cast<int>(i);
  }
  return -1;
}

int BarAt(const std::vector<QPointF>& points, QPointF coordinates) {
  for (std::size_t i = 0; i < points.size(); ++i) {
    const QPointF& point = points[i];
    const bool acrossBar = std::abs(coordinates.x() - point.x()) <= BarWidth / 2;
    const bool alongBar =
        coordinates.y() >= std::min(0.0, point.y()) && coordinates.y() <= std::max(0.0, point.y());
    if (acrossBar && alongBar) return static_cast<int>(i);
  }
  return -1;
}
