#pragma once

#include <QProgressBar>

// A progress bar with the platform's stepping: StepIt advances the position by Step (10 unless
// set), and a step past Max starts it again from Min (a step below Min from Max). The position is
// kept within Min ... Max. A bar whose range is empty (Min equal to Max) shows no progress. StepIt
// hands the position to Qt's bar only when it moves the bar by a pixel or more, or reaches Min or
// Max.
class TProgressBar : public QProgressBar {
  Q_OBJECT

 public:
  explicit TProgressBar(QWidget* parent = nullptr);

  int Min() const { return min_; }
  void SetMin(int min);
  int Max() const { return max_; }
  void SetMax(int max);
  int Position() const { return position_; }
  void SetPosition(int position);
  int Step() const { return step_; }
  void SetStep(int step) { step_ = step; }
  bool Visible() const { return !isHidden(); }
  void SetVisible(bool visible) { setVisible(visible); }

  void StepIt();

 private:
  void ShowPosition();

  int min_ = 0;
  int max_ = 100;
  int position_ = 0;
  int step_ = 10;
};
