#include "platform/mscomm.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <optional>

#include "support/eventwait.h"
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
