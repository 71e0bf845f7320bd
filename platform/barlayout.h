#pragma once

#include <qcustomplot.h>
#include <QPointF>
#include <vector>

// Geometry of a bar series: points (x, y) in the order they were added, each drawn as a bar of
// BarWidth X units centred on x, from 0 up (or down) to y.

inline constexpr double BarWidth = 0.7;

// The X range that shows every bar whole; 0..1 without points.
QCPRange FittedKeyRange(const std::vector<QPointF>& points);

// The Y range that shows the base line and every bar with a little room beyond the tallest.
QCPRange FittedValueRange(const std::vector<QPointF>& points);

// The range after zooming by a percentage: both ends move in by (percent - 100) percent of the
// range's length, so 103 narrows it and 97 widens it.
QCPRange ZoomedRange(const QCPRange& range, double percent);

// Position of the first point whose x lies in the visible X range, -1 when there is none.
int FirstVisiblePoint(const std::vector<QPointF>& points, const QCPRange& keyRange);

// Position of the point whose bar covers the plot coordinates (x, y), -1 when there is none.
int BarAt(const std::vector<QPointF>& points, QPointF coordinates);
