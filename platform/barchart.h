#pragma once

#include <qcustomplot.h>
#include <QColor>
#include <QPointF>
#include <vector>

class TDBChart;

// The one bar series of a TDBChart. Points keep the position they were added at; a position out
// of range reads as 0.
class TBarSeries {
 public:
  void Clear();
  // Adds a bar at x with height y and returns its position.
  int AddXY(double x, double y);
  int Count() const { return static_cast<int>(points_.size()); }
  double XValue(int index) const;
  double YValue(int index) const;
  // Position of the first point inside the chart's visible X range; -1 when none is visible.
  int FirstVisibleIndex() const;

  QColor Color() const;
  void SetColor(const QColor& color);

  // The mouse cursor shown over a bar.
  Qt::CursorShape Cursor() const { return cursor_; }
  void SetCursor(Qt::CursorShape cursor) { cursor_ = cursor; }

 private:
  friend class TDBChart;
  explicit TBarSeries(TDBChart& chart);
  bool ValidIndex(int index) const { return index >= 0 && index < Count(); }

  TDBChart& chart_;
  QCPBars* bars_;
  std::vector<QPointF> points_;
  Qt::CursorShape cursor_ = Qt::ArrowCursor;
};

// A bar chart with one bar series. Its axes fit the bars until the chart is zoomed or panned, and
// fit them again when the zoom is undone. Zooming with the mouse is not offered.
class TDBChart : public QCustomPlot {
  Q_OBJECT

 public:
  enum class Panning { None, Both };

  explicit TDBChart(QWidget* parent = nullptr);

  TBarSeries& Series() { return series_; }

  // Moves both ends of each axis's visible range in by (percent - 100) percent of its length.
  void ZoomPercent(double percent);
  void UndoZoom();

  // Dragging with the scroll mouse button moves the visible ranges when panning is allowed.
  Panning AllowPanning() const { return panning_; }
  void SetAllowPanning(Panning panning);
  Qt::MouseButton ScrollMouseButton() const { return scrollButton_; }
  void SetScrollMouseButton(Qt::MouseButton button) { scrollButton_ = button; }

  // The mouse cursor shown over the chart where there is no bar.
  Qt::CursorShape Cursor() const { return cursor_; }
  void SetCursor(Qt::CursorShape cursor);

  // Colour of the tick labels of the left and the bottom axis.
  QColor AxisLabelFontColor() const { return xAxis->tickLabelColor(); }
  void SetAxisLabelFontColor(const QColor& color);

 signals:
  // A left click on a bar, with the bar's position in the series.
  void OnClickSeries(int valueIndex);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  friend class TBarSeries;
  void SeriesChanged();
  void FitAxes();
  int BarUnder(QPointF position) const;

  TBarSeries series_;
  bool zoomed_ = false;
  Panning panning_ = Panning::None;
  Qt::MouseButton scrollButton_ = Qt::RightButton;
  Qt::CursorShape cursor_ = Qt::ArrowCursor;
  bool dragging_ = false;
  QPointF dragFrom_;
};
