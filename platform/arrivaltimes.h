#pragma once

#include <QtGlobal>
#include <deque>
#include <limits>
#include <optional>

// When the bytes of a run of received bytes arrived: the run in stretches of consecutive bytes,
// each with one moment in milliseconds, on whatever clock the holder counts them. Bytes whose
// moment is not known form stretches without one.
class ArrivalTimes {
 public:
  // The stretches of one read of a serial line come some milliseconds apart; those within one span
  // of this many milliseconds are kept as one, at the moment of the latest, so that a stream of
  // small reads costs a few stretches a second however finely it comes.
  static constexpr qint64 SpanMs = 50;

  // count bytes more, which arrived at the moment given (std::nullopt: not known).
  void Append(qsizetype count, std::optional<qint64> moment);
  // The bytes of another run, behind this one's.
  void Append(const ArrivalTimes& behind);
  // The moment the byte at index arrived, if it is known.
  std::optional<qint64> At(qsizetype index) const;
  // The moments of the first count bytes.
  ArrivalTimes First(qsizetype count) const;
  // Forgets the first count bytes.
  void DropFront(qsizetype count);
  // Makes the run count bytes long: cuts its end, or adds bytes whose moment is not known.
  void Fit(qsizetype count);
  // Moves every known moment by delta milliseconds.
  void Shift(qint64 delta);
  qsizetype Size() const { return stretches_.empty() ? 0 : stretches_.back().end - dropped_; }
  void Clear();

 private:
  static constexpr qint64 Unknown = std::numeric_limits<qint64>::min();
  struct Stretch {
    qint64 end;     // one past its last byte, counted from the first byte ever appended
    qint64 moment;  // Unknown when not known
  };
  void Push(qsizetype count, qint64 moment);

  std::deque<Stretch> stretches_;
  qint64 dropped_ = 0;  // bytes dropped from the front
};
