#pragma once

#include <QColor>
#include <QPointF>
#include <QWidget>
#include <vector>

class QCPGraph;
class QCPItemStraightLine;
class QCustomPlot;
class QMouseEvent;

// A trend chart of one channel, channel 0, whose samples have a date-time X in days (days since
// 30 December 1899, the time of day as the fraction). Samples are counted from 1 in the order in
// which they are added; AddDataX gives a sample its X, SetChannelData its Y.
//
// The view. The X axis shows times of day. While no tool is active, a sample that falls outside
// the X span moves the span, keeping its width, so that the sample stands at its right edge; with
// a tool active the view stays where the user put it. The Y span fits the samples in view until
// ZoomViewB or a panning drag sets it; ClearData brings the fit back.
//
// Tools (ToolBarMode): 0 none; 3 panning: dragging with the left button drags the view in both
// directions; 4 data cursor: a vertical line on the sample CursorIndex; pressing or dragging the
// left button puts it on the sample nearest in X and raises OnCursorIndexChange whenever that is
// another sample. Writing CursorIndex moves the cursor without raising the event. Any other mode
// counts as no tool. CursorIndex is 0, and no cursor is drawn, until a sample is put under it.
//
// Drawing is deferred and coalesced into one redraw, and skipped while the chart is not visible;
// showing the chart catches up.
class TiStripChartX : public QWidget {
  Q_OBJECT

 public:
  explicit TiStripChartX(QWidget* parent = nullptr);

  int DataPointCount() const { return count_; }

  double XAxisMin() const { return xMin_; }
  void SetXAxisMin(double days);
  double XAxisMax() const { return xMax_; }
  void SetXAxisMax(double days);

  // About this many major ticks (and grid lines) on the axis; 0 lets the chart choose.
  int XAxisTickMajorCount() const { return xTickCount_; }
  void SetXAxisTickMajorCount(int count);
  int YAxisTickMajorCount() const { return yTickCount_; }
  void SetYAxisTickMajorCount(int count);

  int ToolBarMode() const { return toolBarMode_; }
  void SetToolBarMode(int mode);

  // A write outside 1 .. DataPointCount throws std::out_of_range and leaves the cursor where it is.
  int CursorIndex() const { return cursorIndex_; }
  void SetCursorIndex(int index);

  // The chart always draws a column of samples that share a pixel as their minimum-maximum span,
  // so the switch changes nothing in the picture.
  bool EnableDataDrawMinMax() const { return enableDataDrawMinMax_; }
  void SetEnableDataDrawMinMax(bool enable) { enableDataDrawMinMax_ = enable; }

  // The widget around the plot area.
  QColor BackGroundColor() const { return backGroundColor_; }
  void SetBackGroundColor(const QColor& colour);
  // The plot area.
  QColor GridBackGroundColor() const;
  void SetGridBackGroundColor(const QColor& colour);
  QColor AxisGridColor() const;
  void SetAxisGridColor(const QColor& colour);
  QColor XAxisLabelFontColor() const;
  void SetXAxisLabelFontColor(const QColor& colour);
  QColor YAxisLabelFontColor() const;
  void SetYAxisLabelFontColor(const QColor& colour);

  // Returns the new sample's index; its Y is empty (drawn as a gap) until SetChannelData.
  int AddDataX(double x);
  // Moves the X span by amount percent of its width; negative amounts move to earlier times.
  void ShiftView(double amount);
  // Multiply the X (A) or Y (B) span by factor around its centre: below 1 zooms in, above 1 out.
  // A factor that is not a positive number is ignored.
  void ZoomViewA(double factor);
  void ZoomViewB(double factor);
  // Only channel 0 exists; other channels and indexes without a sample are ignored. A Y that is
  // not a finite number leaves a gap.
  void SetChannelData(int channel, int index, double y);
  void SetChannelColor(int channel, const QColor& colour);
  // 0 for an index without a sample.
  double GetDataX(int index) const;
  void ClearData();

 signals:
  void OnCursorIndexChange(TiStripChartX* sender);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // A run of samples with non-decreasing X. A clock that steps back starts a new run, so that
  // every run stays sorted for drawing while samples keep their numbers.
  struct Segment {
    int first;  // the number of its first sample
    QCPGraph* graph;
  };

  bool ToolActive() const;
  bool HasSample(int index) const;
  const Segment& SegmentOf(int index) const;
  // The number of the sample nearest in X; 0 when there is none.
  int NearestSample(double x) const;
  void SetXView(double min, double max);
  void FitY();
  void ScheduleRedraw();
  void RedrawIfDue();
  void Redraw();
  void PlotMousePress(QMouseEvent* event);
  void PlotMouseMove(QMouseEvent* event);
  void MoveCursorTo(double pixelX);

  QCustomPlot* plot_;
  QCPItemStraightLine* cursorLine_;
  std::vector<Segment> segments_;
  int count_ = 0;
  double lastX_ = 0;
  // As written; the axis shows them in order. The bounds are written one at a time, so a pair can
  // stand inverted in between (0 written after 1/2880 while the span lies far to the right).
  double xMin_ = 0;
  double xMax_ = 1.0 / 2880;
  bool yFitted_ = true;
  int xTickCount_ = 0;
  int yTickCount_ = 0;
  int toolBarMode_ = 0;
  int cursorIndex_ = 0;
  bool enableDataDrawMinMax_ = false;
  QColor backGroundColor_ = Qt::white;
  QColor channelColor_ = Qt::blue;
  bool redrawDue_ = true;
  bool redrawQueued_ = false;
  bool dragging_ = false;
  QPointF dragStart_;
  double dragXMin_ = 0;
  double dragXMax_ = 0;
  double dragYMin_ = 0;
  double dragYMax_ = 0;
};
