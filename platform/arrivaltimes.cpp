/*
 * Stores arrival moments run-length style. Each stretch holds an absolute end position counted
 * from the first byte ever appended. dropped_ offsets those ends, so dropping bytes from the front
 * only pops whole stretches. Push is the only place stretches are added; it merges into the last
 * stretch when the moments are equal or fall in the same SpanMs span. Append, First and Fit all
 * build on Push, and At binary-searches the end positions.
 */
#include "platform/arrivaltimes.h"

#include <algorithm>

namespace {

// The span of SpanMs milliseconds that a moment lies in.
qint64 SpanOf(qint64 moment) {
  // This is floor division, so negatives land in the right span: -1 gives (-1-50+1)/50 = -1 and
  // -50 gives -99/50 = -1, while 0 is span 0.
  return moment >= 0 ? moment / ArrivalTimes::SpanMs
                     : (moment - ArrivalTimes::SpanMs + 1) / ArrivalTimes::SpanMs;
}

}  // namespace

void ArrivalTimes::Push(qsizetype count, qint64 moment) {
  if (count <= 0) return;
  if (!stretches_.empty()) {
    Stretch& last = stretches_.back();
    const bool bothKnown = last.moment != Unknown && moment != Unknown;
    // Unknown merges only with Unknown. For example, 120 and 149 share span 2 and merge at 149,
    // but 149 and 150 do not merge.
    if (last.moment == moment || (bothKnown && SpanOf(last.moment) == SpanOf(moment))) {
      last.end += count;
      if (bothKnown) last.moment = std::max(last.moment, moment);
      return;
    }
  }
  // An empty run starts at dropped_, because ends count from the first byte ever appended.
  const qint64 start = stretches_.empty() ? dropped_ : stretches_.back().end;
  stretches_.push_back({start + count, moment});
}

void ArrivalTimes::Append(qsizetype count, std::optional<qint64> moment) {
  Push(count, moment.value_or(Unknown));
}

void ArrivalTimes::Append(const ArrivalTimes& behind) {
  // Appending a run to itself copies it first, because Push grows stretches_ while the loop walks
  // it.
  if (&behind == this) {
    const ArrivalTimes copy = behind;
    Append(copy);
    return;
  }
  qint64 start = behind.dropped_;
  for (const Stretch& stretch : behind.stretches_) {
    Push(stretch.end - start, stretch.moment);
    start = stretch.end;
  }
}

std::optional<qint64> ArrivalTimes::At(qsizetype index) const {
  if (index < 0 || index >= Size()) return std::nullopt;
  // Finds the first stretch whose end exceeds the absolute position. With ends 10 and 25 and
  // dropped_ 4, index 7 is position 11, which falls in the second stretch.
  const auto stretch =
      std::upper_bound(stretches_.begin(), stretches_.end(), dropped_ + index,
                       [](qint64 position, const Stretch& s) { return position < s.end; });
  if (stretch->moment == Unknown) return std::nullopt;
  return stretch->moment;
}

ArrivalTimes ArrivalTimes::First(qsizetype count) const {
  ArrivalTimes first;
  const qint64 end = dropped_ + std::clamp<qsizetype>(count, 0, Size());
  qint64 start = dropped_;
  for (auto stretch = stretches_.begin(); stretch != stretches_.end() && start < end; ++stretch) {
    // The stretch that crosses end is cut short there.
    first.Push(std::min(stretch->end, end) - start, stretch->moment);
    start = stretch->end;
  }
  return first;
}

void ArrivalTimes::DropFront(qsizetype count) {
  dropped_ += std::clamp<qsizetype>(count, 0, Size());
  while (!stretches_.empty() && stretches_.front().end <= dropped_) stretches_.pop_front();
  // Resetting dropped_ when the run is empty lets the next Push count from zero again.
  if (stretches_.empty()) dropped_ = 0;
}

void ArrivalTimes::Fit(qsizetype count) {
  count = std::max<qsizetype>(count, 0);
  if (count >= Size()) {
    // Growing adds an Unknown stretch, which Push may merge into a trailing Unknown stretch.
    Push(count - Size(), Unknown);
    return;
  }
  const qint64 end = dropped_ + count;
  const auto startOfLast = [this] {
    return stretches_.size() > 1 ? stretches_[stretches_.size() - 2].end : dropped_;
  };
  while (!stretches_.empty() && startOfLast() >= end) stretches_.pop_back();
  if (stretches_.empty()) {
    dropped_ = 0;
  } else {
    stretches_.back().end = end;
  }
}

void ArrivalTimes::Shift(qint64 delta) {
  for (Stretch& stretch : stretches_) {
    // Unknown is skipped so the sentinel stays unchanged.
    if (stretch.moment != Unknown) stretch.moment += delta;
  }
}

void ArrivalTimes::Clear() {
  stretches_.clear();
  dropped_ = 0;
}
