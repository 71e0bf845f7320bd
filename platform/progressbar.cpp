#include "platform/progressbar.h"

#include <algorithm>
#include <cstdlib>

TProgressBar::TProgressBar(QWidget* parent) : QProgressBar(parent) {
  setTextVisible(false);
  ShowPosition();
}

void TProgressBar::SetMin(int min) {
  min_ = min;
  max_ = std::max(max_, min_);
  SetPosition(position_);
}

void TProgressBar::SetMax(int max) {
  max_ = max;
  min_ = std::min(min_, max_);
  SetPosition(position_);
}

void TProgressBar::SetPosition(int position) {
  position_ = std::clamp(position, min_, max_);
  ShowPosition();
}

void TProgressBar::StepIt() {
  const qint64 next = qint64{position_} + step_;
  if (next > max_) {
    position_ = min_;
  } else if (next < min_) {
    position_ = max_;
  } else {
    position_ = static_cast<int>(next);
  }
  // Qt works out whether the bar must be repainted at every value it is given, at a cost that
  // matters at one step per copied row; a step that moves the bar by less than a pixel is shown
  // with a later one.
  const qint64 moved = std::abs(qint64{position_} - value());
  if (position_ == min_ || position_ == max_ ||
      moved * std::max(width(), 1) >= qint64{max_} - min_) {
    ShowPosition();
  }
}

void TProgressBar::ShowPosition() {
  // Qt shows a busy indicator for an empty range; the platform's bar stays empty.
  if (min_ == max_) {
    setRange(0, 1);
    setValue(0);
    return;
  }
  setRange(min_, max_);
  setValue(position_);
}
