/*
 * Implements the chart and its single bar series. TBarSeries keeps its points beside the QCPBars
 * plottable and calls TDBChart::SeriesChanged after each change. That refits the axes unless the
 * user has zoomed or panned, then queues a replot. Mouse handlers pass each event to QCustomPlot
 * first. They then pan while dragging_ is set, report left clicks on a bar through OnClickSeries,
 * and switch between the series' and the chart's cursors. Fitting and hit-testing come from the
 * barlayout functions.
 */
#include "platform/barchart.h"

#include <QMouseEvent>

#include "platform/barlayout.h"

TBarSeries::TBarSeries(TDBChart& chart)
    : chart_(chart), bars_(new QCPBars(chart.xAxis, chart.yAxis)) {
  bars_->setWidth(BarWidth);
  // The width is in plot coordinates, so bars are BarWidth X units wide, as BarAt's hit test
  // assumes.
  bars_->setWidthType(QCPBars::wtPlotCoords);
  SetColor(Qt::red);
}

void TBarSeries::Clear() {
  points_.clear();
  bars_->data()->clear();
  chart_.SeriesChanged();
}

int TBarSeries::AddXY(double x, double y) {
  points_.emplace_back(x, y);
  bars_->addData(x, y);
  chart_.SeriesChanged();
  // The new point is always last, so its position is Count() - 1.
  return Count() - 1;
}

double TBarSeries::XValue(int index) const {
  return ValidIndex(index) ? points_[static_cast<std::size_t>(index)].x() : 0;
}

double TBarSeries::YValue(int index) const {
  return ValidIndex(index) ? points_[static_cast<std::size_t>(index)].y() : 0;
}

int TBarSeries::FirstVisibleIndex() const {
  return FirstVisiblePoint(points_, chart_.xAxis->range());
}

QColor TBarSeries::Color() const { return bars_->brush().color(); }

void TBarSeries::SetColor(const QColor& color) {
  bars_->setBrush(color);
  // The outline is a darker shade of the fill colour.
  bars_->setPen(QPen(color.darker(150)));
  chart_.replot(QCustomPlot::rpQueuedReplot);
}

// series_ is built after the QCustomPlot base, so its bars can attach to the existing xAxis and
// yAxis.
TDBChart::TDBChart(QWidget* parent) : QCustomPlot(parent), series_(*this) {
  QSharedPointer<QCPAxisTickerFixed> ticker(new QCPAxisTickerFixed);
  ticker->setTickStep(1);
  ticker->setTickCount(20);  // a label for every harmonic order while all of them are shown
  // With ssMultiples the step becomes a multiple of 1 when too many ticks would show.
  ticker->setScaleStrategy(QCPAxisTickerFixed::ssMultiples);
  xAxis->setTicker(ticker);
  xAxis->grid()->setVisible(false);
  // Painted with the rest of the window, never on its own in the middle of a frame's decoding.
  setPlottingHint(QCP::phImmediateRefresh, false);
  // Tracking delivers moves without a button held, which the cursor switch in mouseMoveEvent
  // needs.
  setMouseTracking(true);
  FitAxes();
}

void TDBChart::ZoomPercent(double percent) {
  xAxis->setRange(ZoomedRange(xAxis->range(), percent));
  yAxis->setRange(ZoomedRange(yAxis->range(), percent));
  // Setting zoomed_ stops SeriesChanged from refitting over the user's zoom.
  zoomed_ = true;
  replot(rpQueuedReplot);
}

void TDBChart::UndoZoom() {
  zoomed_ = false;
  FitAxes();
  replot(rpQueuedReplot);
}

void TDBChart::SetAllowPanning(Panning panning) {
  panning_ = panning;
  // Changing the panning mode ends any drag in progress.
  dragging_ = false;
}

void TDBChart::SetCursor(Qt::CursorShape cursor) {
  cursor_ = cursor;
  setCursor(cursor);
}

void TDBChart::SetAxisLabelFontColor(const QColor& color) {
  xAxis->setTickLabelColor(color);
  yAxis->setTickLabelColor(color);
  replot(rpQueuedReplot);
}

void TDBChart::mousePressEvent(QMouseEvent* event) {
  QCustomPlot::mousePressEvent(event);
  const QPointF position = event->position();
  // Presses outside the axis rect neither pan nor click a bar.
  if (!axisRect()->rect().contains(position.toPoint())) return;
  // The two tests are independent: if the scroll button is the left button, a single press both
  // starts a drag and can click a bar.
  if (panning_ == Panning::Both && event->button() == scrollButton_) {
    dragging_ = true;
    dragFrom_ = position;
  }
  if (event->button() == Qt::LeftButton) {
    const int index = BarUnder(position);
    if (index >= 0) emit OnClickSeries(index);
  }
}

void TDBChart::mouseMoveEvent(QMouseEvent* event) {
  QCustomPlot::mouseMoveEvent(event);
  const QPointF position = event->position();
  if (dragging_) {
    // Each axis moves by the coordinate distance from the last mouse position, so dragging right
    // shifts the range left and the bars follow the mouse.
    xAxis->moveRange(xAxis->pixelToCoord(dragFrom_.x()) - xAxis->pixelToCoord(position.x()));
    yAxis->moveRange(yAxis->pixelToCoord(dragFrom_.y()) - yAxis->pixelToCoord(position.y()));
    dragFrom_ = position;
    zoomed_ = true;
    replot(rpQueuedReplot);
    return;
  }
  // The series' cursor shows over a bar and the chart's cursor elsewhere.
  setCursor(BarUnder(position) >= 0 ? series_.Cursor() : cursor_);
}

void TDBChart::mouseReleaseEvent(QMouseEvent* event) {
  QCustomPlot::mouseReleaseEvent(event);
  if (event->button() == scrollButton_) dragging_ = false;
}

void TDBChart::SeriesChanged() {
  // The axes refit only while the user has not zoomed or panned.
  if (!zoomed_) FitAxes();
  replot(rpQueuedReplot);
}

void TDBChart::FitAxes() {
  xAxis->setRange(FittedKeyRange(series_.points_));
  yAxis->setRange(FittedValueRange(series_.points_));
}

int TDBChart::BarUnder(QPointF position) const {
  if (!axisRect()->rect().contains(position.toPoint())) return -1;
  const QPointF coordinates(xAxis->pixelToCoord(position.x()), yAxis->pixelToCoord(position.y()));
  return BarAt(series_.points_, coordinates);
}
