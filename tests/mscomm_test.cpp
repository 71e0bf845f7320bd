#include "platform/mscomm.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <atomic>
#include <optional>
#include <thread>

#include "support/eventwait.h"
#include "support/fastclock.h"
#include "support/meterport.h"
#include "support/programfolderfixture.h"

namespace {

// A pseudo-terminal whose far end the control opens as COM7 through the mapping file; the test
// writes into the near end as the meter would.
class MSCommTest : public testing::Test {
 protected:
  void SetUp() override {
    names_.Map(QStringLiteral("COM7"), meter_->Path());
    QObject::connect(&comm_, &TMSComm::OnComm, [this] { ++events_; });
    comm_.SetCommPort(7);
  }

  void MapCom7(const QString& device) { names_.Map(QStringLiteral("COM7"), device); }
  void Send(const QByteArray& bytes) const {
    ASSERT_EQ(meter_->Write(bytes.constData(), bytes.size()), bytes.size());
  }

  ProgramFolderFixture folder_;
  MeterPortNames names_;
  std::optional<MeterPort> meter_{std::in_place};
  TMSComm comm_;
  int events_ = 0;
};

TEST_F(MSCommTest, RaisesTheCommEventPerFiveBytesAndForFewerOnceTheLineIsQuiet) {
  // A handler that takes what waits, as a receive batch does.
  QByteArray taken;
  QObject::connect(&comm_, &TMSComm::OnComm,
                   [this, &taken] { taken += comm_.Input(comm_.InBufferCount()); });
  EXPECT_FALSE(comm_.PortOpen());
  comm_.SetPortOpen(true);
  ASSERT_TRUE(comm_.PortOpen());

  QElapsedTimer sinceSent;
  sinceSent.start();
  Send("abcd");
  ASSERT_TRUE(WaitFor([&] { return events_ == 1; })) << "the last bytes of a transmission";
  EXPECT_GE(sinceSent.elapsed(), TMSComm::QuietMs) << "four bytes wait for the line to be quiet";
  EXPECT_EQ(taken, QByteArray("abcd"));

  // Five bytes raise it at once; the count starts again at every event.
  Send("efghi");
  ASSERT_TRUE(WaitFor([&] { return events_ == 2; }));
  EXPECT_EQ(taken, QByteArray("abcdefghi"));
  Send("j");
  ASSERT_TRUE(WaitFor([&] { return events_ == 3; }));
  EXPECT_EQ(taken, QByteArray("abcdefghij"));
}

TEST_F(MSCommTest, InputTakesWhatWasCountedAndLeavesTheRest) {
  comm_.SetPortOpen(true);
  Send("abcdefghijklmno");
  ASSERT_TRUE(WaitFor([&] { return comm_.InBufferCount() == 15; }));

  // The batch takes what it counted; bytes arriving after the count stay for the next batch.
  const int counted = comm_.InBufferCount();
  Send("pq");
  ASSERT_TRUE(WaitFor([&] { return comm_.InBufferCount() == 17; }));
  EXPECT_EQ(comm_.Input(counted), QByteArray("abcdefghijklmno"));
  EXPECT_EQ(comm_.InBufferCount(), 2);
  EXPECT_EQ(comm_.Input(100), QByteArray("pq"));
  EXPECT_EQ(comm_.InBufferCount(), 0);

  comm_.SetPortOpen(false);
  EXPECT_FALSE(comm_.PortOpen());
  EXPECT_EQ(comm_.InBufferCount(), 0);
  EXPECT_TRUE(comm_.Input(10).isEmpty());
}

TEST_F(MSCommTest, FullInputBufferHoldsBackTheRestUntilRead) {
  comm_.SetPortOpen(true);
  const QByteArray all(TMSComm::InBufferSize + 5000, 'x');
  qsizetype written = 0;
  const auto sendAndCount = [&](int expected) {
    return WaitFor([&] {
      while (written < all.size()) {
        const ssize_t n = meter_->Write(all.constData() + written, all.size() - written);
        if (n <= 0) break;
        written += n;
      }
      return comm_.InBufferCount() == expected;
    });
  };
  ASSERT_TRUE(sendAndCount(TMSComm::InBufferSize));
  EXPECT_EQ(comm_.Input(1000).size(), 1000);
  ASSERT_TRUE(sendAndCount(TMSComm::InBufferSize)) << "the port takes more once there is room";
  EXPECT_EQ(comm_.Input(TMSComm::InBufferSize).size(), TMSComm::InBufferSize);
  ASSERT_TRUE(sendAndCount(4000));
  EXPECT_EQ(written, all.size());
}

TEST_F(MSCommTest, InputTellsWhenEachReadCameOnTheProgramsClock) {
  FastClock clock;
  const auto now = [&clock] { return clock.Now().toMSecsSinceEpoch(); };
  // The moments are counted in whole milliseconds on the steady clock and moved onto the program's
  // clock at the next take, which reads both: each reading may be short by one.
  constexpr qint64 Slack = 2;
  const auto expectBetween = [](const ArrivalTimes& arrivals, qint64 before, qint64 after) {
    for (qsizetype i = 0; i < arrivals.Size(); ++i) {
      ASSERT_TRUE(arrivals.At(i).has_value()) << i;
      EXPECT_GE(*arrivals.At(i), before - Slack) << i;
      EXPECT_LE(*arrivals.At(i), after + Slack) << i;
    }
  };
  comm_.SetPortOpen(true);

  const qint64 beforeFirst = now();
  Send("abc");
  ASSERT_TRUE(WaitFor([&] { return comm_.InBufferCount() == 3; }));
  ArrivalTimes first;
  EXPECT_EQ(comm_.Input(2, &first), QByteArray("ab"));
  EXPECT_EQ(first.Size(), 2) << "the moments of the bytes taken, not of those left waiting";
  ArrivalTimes left;
  EXPECT_EQ(comm_.Input(10, &left), QByteArray("c"));
  EXPECT_EQ(left.Size(), 1);
  first.Append(left);
  expectBetween(first, beforeFirst, now());

  // Ten minutes later on the program's clock the meter writes again.
  clock.Advance(600000);
  const qint64 beforeSecond = now();
  Send("de");
  ASSERT_TRUE(WaitFor([&] { return comm_.InBufferCount() == 2; }));
  ArrivalTimes second;
  EXPECT_EQ(comm_.Input(2, &second), QByteArray("de"));
  ASSERT_EQ(second.Size(), 2);
  expectBetween(second, beforeSecond, now());
  EXPECT_GE(*second.At(0) - *first.At(2), 600000 - 2 * Slack);

  // Nothing taken, no moments: what the caller passed in is emptied.
  EXPECT_TRUE(comm_.Input(0, &second).isEmpty());
  EXPECT_EQ(second.Size(), 0);
  first.Append(1, 5);
  comm_.SetPortOpen(false);
  EXPECT_TRUE(comm_.Input(10, &first).isEmpty());
  EXPECT_EQ(first.Size(), 0);
}

TEST_F(MSCommTest, CloseTakingInputTakesWhatWaitsAndWhatTheFullBufferHeldBack) {
  comm_.SetPortOpen(true);
  // More than the input buffer and the port's own buffer together, so that the system holds some.
  QByteArray all(2 * TMSComm::InBufferSize + 5000, '\0');
  for (qsizetype i = 0; i < all.size(); ++i) all[i] = static_cast<char>(i % 251);
  qsizetype written = 0;
  ASSERT_TRUE(WaitFor([&] {
    while (written < all.size()) {
      const ssize_t n = meter_->Write(all.constData() + written, all.size() - written);
      if (n <= 0) break;
      written += n;
    }
    return written == all.size() && comm_.InBufferCount() == TMSComm::InBufferSize;
  })) << written
      << " written";

  ArrivalTimes arrivals;
  const QByteArray taken = comm_.CloseTakingInput(&arrivals);
  EXPECT_EQ(taken.size(), all.size());
  EXPECT_TRUE(taken == all) << "every byte once, in order";
  ASSERT_EQ(arrivals.Size(), all.size());
  EXPECT_TRUE(arrivals.At(0).has_value());
  EXPECT_TRUE(arrivals.At(all.size() - 1).has_value());
  EXPECT_FALSE(comm_.PortOpen());
  EXPECT_EQ(comm_.InBufferCount(), 0);

  EXPECT_TRUE(comm_.CloseTakingInput(&arrivals).isEmpty()) << "a closed port gives nothing";
  EXPECT_EQ(arrivals.Size(), 0);

  // The device was let go, and nothing from before waits when it is opened again.
  comm_.SetPortOpen(true);
  Send("new");
  ASSERT_TRUE(WaitFor([&] { return comm_.InBufferCount() >= 3; }));
  EXPECT_EQ(comm_.Input(100), QByteArray("new"));
}

// A sender that never pauses (a fast USB device) cannot keep the close reading: it takes a bounded
// amount beyond what waited, every byte once and in order, and returns.
TEST_F(MSCommTest, CloseTakingInputReadsASenderThatNeverPausesWithinBounds) {
  const auto patternAt = [](qint64 position) { return static_cast<char>(position % 251); };
  comm_.SetPortOpen(true);
  std::atomic<bool> sending{true};
  std::thread sender([&] {
    qint64 sent = 0;
    char chunk[4096];
    while (sending) {
      for (qint64 i = 0; i < static_cast<qint64>(sizeof chunk); ++i) chunk[i] = patternAt(sent + i);
      // Again at once when the line takes nothing now, as a device that sends on its own does.
      const ssize_t n = meter_->Write(chunk, sizeof chunk);
      if (n > 0) sent += n;
    }
  });
  ASSERT_TRUE(WaitFor([&] { return comm_.InBufferCount() == TMSComm::InBufferSize; }));
  const QByteArray taken = comm_.CloseTakingInput();
  sending = false;
  sender.join();

  EXPECT_FALSE(comm_.PortOpen());
  EXPECT_GE(taken.size(), TMSComm::InBufferSize);
  EXPECT_LT(taken.size(), 1 << 20);
  qsizetype wrong = 0;
  for (qsizetype i = 0; i < taken.size(); ++i) wrong += taken[i] != patternAt(i) ? 1 : 0;
  EXPECT_EQ(wrong, 0) << "every byte once, in order";
}

TEST_F(MSCommTest, FailedOpenLeavesThePortClosed) {
  TMSComm other;
  other.SetCommPort(7);
  comm_.SetPortOpen(true);
  EXPECT_THROW(other.SetPortOpen(true), PortOpenError) << "busy";
  EXPECT_FALSE(other.PortOpen());
  comm_.SetPortOpen(false);
  other.SetPortOpen(true);
  EXPECT_TRUE(other.PortOpen()) << "free again once closed";
  other.SetPortOpen(false);

  MapCom7(QStringLiteral("/dev/no-such-serial-device"));
  EXPECT_THROW(comm_.SetPortOpen(true), PortOpenError);
  EXPECT_FALSE(comm_.PortOpen());

  comm_.SetCommPort(8);
  EXPECT_THROW(comm_.SetPortOpen(true), PortOpenError) << "no device is named COM8";
  EXPECT_FALSE(comm_.PortOpen());

  EXPECT_THROW(comm_.SetCommPort(0), std::out_of_range);
  EXPECT_THROW(comm_.SetCommPort(51), std::out_of_range);
  EXPECT_EQ(comm_.CommPort(), 8);
}

TEST_F(MSCommTest, ClosesWhenTheDeviceGoesAwayAndSaysSo) {
  int lost = 0;
  QByteArray takenAtLoss;
  QObject::connect(&comm_, &TMSComm::PortLost, [&] {
    ++lost;
    EXPECT_TRUE(comm_.PortOpen()) << "open while the handlers run";
    takenAtLoss = comm_.Input(comm_.InBufferCount());
  });
  comm_.SetPortOpen(true);
  comm_.SetPortOpen(false);
  comm_.SetPortOpen(true);
  Send("abc");
  // The device goes away while no event runs: what it sent before is kept all the same.
  ASSERT_TRUE(WaitWithoutEvents([&] { return comm_.InBufferCount() == 3; }));
  meter_->Close();
  EXPECT_TRUE(WaitFor([&] { return !comm_.PortOpen(); }));
  QCoreApplication::processEvents();
  EXPECT_EQ(lost, 1) << "once, and not for the program's own closing";
  EXPECT_EQ(takenAtLoss, QByteArray("abc")) << "the bytes received before the loss";
  EXPECT_EQ(comm_.InBufferCount(), 0);
  EXPECT_THROW(comm_.SetPortOpen(true), PortOpenError) << "the device is gone";

  meter_.emplace();
  MapCom7(meter_->Path());
  comm_.SetPortOpen(true);
  Send("again");
  EXPECT_TRUE(WaitFor([&] { return comm_.InBufferCount() == 5; })) << "a new device works";
}

TEST_F(MSCommTest, SaysWhenItIsOpened) {
  int opened = 0;
  QObject::connect(&comm_, &TMSComm::PortOpened, [&] { ++opened; });
  comm_.SetPortOpen(true);
  comm_.SetPortOpen(true);
  EXPECT_EQ(opened, 1) << "an open port stays as it is";
  comm_.SetPortOpen(false);
  MapCom7(QStringLiteral("/dev/no-such-serial-device"));
  EXPECT_THROW(comm_.SetPortOpen(true), PortOpenError);
  EXPECT_EQ(opened, 1) << "a failed opening opens nothing";
}

}  // namespace
