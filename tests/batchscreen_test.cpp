// What the screen shows while a receive batch decodes frames: the readout the user sees during the
// batch's pauses is a whole face, the one before the batch or the one after it, never a mix.
#include <gtest/gtest.h>

#include <QFrame>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWindow>

#include "simulator/metersimulation.h"
#include "support/batchwindow.h"
#include "support/control.h"
#include "support/eventwait.h"

namespace {

class BatchScreenTest : public testing::TestWithParam<Edition> {
 protected:
  void SetUp() override {
    window.show();
    window.Timer1->stop();  // its ticks would add pauses of their own
    ASSERT_TRUE(WaitFor([&] { return window.windowHandle()->isExposed(); }));
  }

  // The readout as the screen shows it now, without letting any event run.
  QImage FaceOnScreen() const {
    const QWidget* face = Control<QFrame>(window, "Panel10");
    const QImage screen =
        window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    return screen.copy(QRect(face->mapTo(&window, QPoint(0, 0)), face->size()));
  }
  // The readout as the window holds it, painted whole.
  QImage FacePaintedWhole() {
    window.repaint();
    return FaceOnScreen();
  }

  BatchWindow w{GetParam()};
  Tfrmmain& window = *w.window;
};

INSTANTIATE_TEST_SUITE_P(Editions, BatchScreenTest,
                         testing::Values(Edition::English, Edition::Chinese),
                         [](const testing::TestParamInfo<Edition>& info) {
                           return info.param == Edition::English ? "English" : "Chinese";
                         });

// Each batch brings the frames of about a second of a meter that changes mode at random, as the
// frames of one mode switch the view away from the charts that the frames before them drew on.
TEST_P(BatchScreenTest, TheReadoutSeenDuringABatchIsTheFaceBeforeOrAfterIt) {
  SimulationOptions options;
  for (const MeterMode& mode : MeterModes()) options.liveModes.push_back(mode.liveMode);
  options.endless = true;
  options.seed = 7;
  MeterSimulation meter(options);

  QImage seen;
  w.clock.onSleep = [&](int) {
    if (seen.isNull()) seen = FaceOnScreen();
  };
  w.Start();
  for (int batch = 0; batch < 12; ++batch) {
    const QImage before = FacePaintedWhole();
    Bytes bytes;
    for (int frame = 0; frame < 8; ++frame) {
      const Bytes next = meter.Next()->frame;
      bytes.insert(bytes.end(), next.begin(), next.end());
    }
    seen = QImage();
    ASSERT_TRUE(w.SendInOneBatch(bytes));
    const QImage after = FacePaintedWhole();
    ASSERT_FALSE(seen.isNull());
    EXPECT_TRUE(seen == before || seen == after) << "batch " << batch;
  }
}

}  // namespace
