// The whole program folder on a small file system that fills up: ext4 with blocks of 1 KB (as
// mkfs.ext4 makes them on any file system under 512 MB) and of 4 KB, and ext2, which makes sparse
// files and cannot allocate ahead: while the disk is full the program keeps every frame that
// comes, once there is room it stores each of them once, in order, and the disk never brings it
// down. It needs root and loop devices to mount the file system, and is skipped where they are not
// at hand.
#include <gtest/gtest.h>

#include <ostream>
#include <tuple>

#include "link/framescanner.h"
#include "platform/programfolder.h"
#include "support/databasepeer.h"
#include "support/framebuilder.h"
#include "support/receivebatchfixture.h"
#include "support/smalldisk.h"

namespace {

struct FileSystem {
  const char* type;
  int blockSize;
};

void PrintTo(const FileSystem& fileSystem, std::ostream* out) {
  *out << fileSystem.type << " " << fileSystem.blockSize;
}

class SmallDiskTest : public testing::TestWithParam<std::tuple<EditionTexts, FileSystem>> {
 protected:
  const EditionTexts& texts = std::get<0>(GetParam());
  SmallDisk disk{QString::fromLatin1(std::get<1>(GetParam()).type),
                 std::get<1>(GetParam()).blockSize};
};

std::string SmallDiskName(
    const testing::TestParamInfo<std::tuple<EditionTexts, FileSystem>>& info) {
  const FileSystem& fileSystem = std::get<1>(info.param);
  return (std::get<0>(info.param).edition == Edition::English ? "English" : "Chinese") +
         std::string("_") + fileSystem.type + "_" + std::to_string(fileSystem.blockSize) +
         "ByteBlocks";
}

INSTANTIATE_TEST_SUITE_P(EditionsAndFileSystems, SmallDiskTest,
                         testing::Combine(testing::Values(English, Chinese),
                                          testing::Values(FileSystem{"ext4", 1024},
                                                          FileSystem{"ext4", 4096},
                                                          FileSystem{"ext2", 1024})),
                         SmallDiskName);

TEST_P(SmallDiskTest, AFullDiskKeepsEveryFrameUntilThereIsRoom) {
  if (!disk.IsMounted()) GTEST_SKIP() << disk.WhyNot().toStdString();
  BatchWindow w(texts.edition, disk.Path());
  int sent = 0;
  const auto send = [&](int frames) {
    const Bytes bytes = NumberedFrames(ModeBytes::Power, sent + 1, sent + frames);
    sent += frames;
    return w.SendInOneBatch(bytes);
  };
  // The disk fills before the program stores its first frame.
  disk.Fill(32 * 1024);
  w.Start();
  // Batch after batch, until some have found the disk full.
  int fullBatches = 0;
  for (int batch = 0; batch < 60 && fullBatches < 5; ++batch) {
    ASSERT_TRUE(send(4));
    if (FramesWaitInCarry()) ++fullBatches;
  }
  ASSERT_GT(fullBatches, 0) << "the disk did not fill";

  disk.MakeRoom();
  ASSERT_TRUE(send(4));
  EXPECT_EQ(NumbersIn(*w.window->ADOTable1, "true_power"), Numbered(1, sent));
  EXPECT_EQ(w.dialogs.errors.size(), texts.edition == Edition::English ? 1u : 0u)
      << w.dialogs.errors.join(QLatin1Char('\n')).toStdString();
  // Another program reads the database while this one holds it.
  EXPECT_EQ(DatabasePeer::Count(ProgramPath(QStringLiteral("\\data\\K441data.mdb")),
                                QStringLiteral("power")),
            sent);
}

}  // namespace
