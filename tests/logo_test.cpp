// Logo pictures: JPEG files through libjpeg, bitmaps through Qt, anything else gives no picture.
#include "link/logo.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>

#include "support/filebytes.h"

namespace {

// Left half red, right half blue: colours that survive JPEG compression recognisably.
QImage TwoColourPicture(QImage::Format format = QImage::Format_RGB32) {
  // The picture is drawn in RGB32 and converted only at the end, so the grey case starts from the
  // same two halves: columns 0 to 19 stay red and columns 20 to 39 turn blue.
  QImage picture(40, 20, QImage::Format_RGB32);
  picture.fill(Qt::red);
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 20; x < picture.width(); ++x) picture.setPixelColor(x, y, Qt::blue);
  }
  return picture.convertToFormat(format);
}

// Each channel may differ by up to 39 levels, which allows for JPEG's lossy rounding: a decoded
// red of 230 against 255 passes, but 210 fails.
bool Near(const QColor& actual, const QColor& expected) {
  return std::abs(actual.red() - expected.red()) < 40 &&
         std::abs(actual.green() - expected.green()) < 40 &&
         std::abs(actual.blue() - expected.blue()) < 40;
}

class LogoTest : public testing::Test {
 protected:
  QString Path(const char* name) const {
    return QDir(dir_.path()).filePath(QString::fromUtf8(name));
  }
  // Quality 95 keeps the two colours close to the originals. EXPECT rather than ASSERT lets the
  // test go on and report the failing file by its name.
  QString Save(const QImage& picture, const char* name, const char* format) const {
    const QString path = Path(name);
    EXPECT_TRUE(picture.save(path, format, 95)) << name;
    return path;
  }
  QString Write(const char* name, const QByteArray& bytes) const {
    WriteFile(Path(name), bytes);
    return Path(name);
  }

  // QTemporaryDir gives each test its own folder and removes it along with the fixture.
  QTemporaryDir dir_;
};

TEST_F(LogoTest, JpegFilesAreDecodedInTheirColours) {
  const std::pair<const char*, QImage> cases[] = {
      {"logo.jpg", TwoColourPicture()},
      {"LOGO.JPEG", TwoColourPicture()},
      {"grey.jpg", TwoColourPicture(QImage::Format_Grayscale8)},
  };
  // Pixels (5,10) and (35,10) lie well inside the red half and the blue half, away from the seam
  // at x = 20 where JPEG blurs the colours. The upper-case names expect the extension to match
  // regardless of case.
  for (const auto& [name, original] : cases) {
    const QImage logo = LoadLogoPicture(Save(original, name, "JPG"));
    ASSERT_EQ(logo.size(), QSize(40, 20)) << name;
    EXPECT_TRUE(Near(logo.pixelColor(5, 10), original.pixelColor(5, 10))) << name;
    EXPECT_TRUE(Near(logo.pixelColor(35, 10), original.pixelColor(35, 10))) << name;
  }
}

TEST_F(LogoTest, BitmapsAreReadExactly) {
  const QImage original = TwoColourPicture();
  const QImage logo = LoadLogoPicture(Save(original, "logo.Bmp", "BMP"));
  // BMP is lossless, so the whole picture must match. The conversion only evens out the pixel
  // format that the loader chose.
  EXPECT_EQ(logo.convertToFormat(QImage::Format_RGB32), original);
}

TEST_F(LogoTest, FilesWithoutAPictureGiveNone) {
  const QString jpeg = Save(TwoColourPicture(), "good.jpg", "JPG");
  const QString bitmap = Save(TwoColourPicture(), "good.bmp", "BMP");
  // Each case is a real file on disk whose name points to one reader while its bytes contradict
  // it. Even a readable bitmap that is named .jpg must give no picture.
  const std::pair<const char*, QByteArray> cases[] = {
      {"garbage.jpg", QByteArray("this is no picture at all, just some text")},
      {"empty.jpg", QByteArray()},
      {"header-only.jpg", FileBytes(jpeg).left(20)},
      {"bitmap-named.jpg", FileBytes(bitmap)},
      {"jpeg-named.bmp", FileBytes(jpeg)},
      {"jpeg-named.png", FileBytes(jpeg)},
      {"no-extension", FileBytes(jpeg)},
  };
  for (const auto& [name, bytes] : cases) {
    EXPECT_TRUE(LoadLogoPicture(Write(name, bytes)).isNull()) << name;
  }
  EXPECT_TRUE(LoadLogoPicture(Path("missing.jpg")).isNull());
  EXPECT_TRUE(LoadLogoPicture(dir_.path()).isNull()) << "a folder";
}

TEST_F(LogoTest, HugeFilesAndPicturesGiveNone) {
  const QByteArray jpeg = FileBytes(Save(TwoColourPicture(), "good.jpg", "JPG"));
  // A good picture with 64 MiB of anything after it: the file is not read.
  const QString large = Write("large.jpg", jpeg);
  QFile grown(large);
  // 64 << 20 is 67,108,864 bytes, so the file ends one byte past 64 MiB.
  ASSERT_TRUE(grown.resize((qint64{64} << 20) + 1));
  EXPECT_TRUE(LoadLogoPicture(large).isNull());
  // A small file that says its picture is 16000 × 16000 pixels (768 MB when decoded).
  QByteArray huge = jpeg;
  const qsizetype frame = huge.indexOf("\xFF\xC0");
  ASSERT_GE(frame, 0);
  // The two 16-bit fields after the frame marker are written high byte first: 16000 >> 8 = 62 and
  // 16000 & 0xFF = 128, and 62 × 256 + 128 = 16000.
  for (const qsizetype at : {frame + 5, frame + 7}) {
    huge[at] = static_cast<char>(16000 >> 8);
    huge[at + 1] = static_cast<char>(16000 & 0xFF);
  }
  // Both the in-memory decoder and the file loader must refuse it.
  EXPECT_TRUE(DecodeJpeg(huge).isNull());
  EXPECT_TRUE(LoadLogoPicture(Write("huge.jpg", huge)).isNull());
}

// The picture as a progressive JPEG whose last scan is repeated, so that the file holds that many
// more scans: each passes over the whole picture again.
QByteArray ProgressiveWithRepeatedScan(const QImage& picture, int repeats) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "JPG");
  writer.setProgressiveScanWrite(true);
  EXPECT_TRUE(writer.write(picture));
  const QByteArray jpeg = buffer.data();
  // left(end) keeps the file up to its end marker, the mid part copies the last scan, and mid(end)
  // adds the end marker back. With 0 repeats the file is unchanged.
  const qsizetype lastScan = jpeg.lastIndexOf("\xFF\xDA");
  const qsizetype end = jpeg.lastIndexOf("\xFF\xD9");
  // This uses EXPECT and not ASSERT because gtest's ASSERT macros only work in functions that
  // return void.
  EXPECT_GT(lastScan, 0);
  return jpeg.left(end) + jpeg.mid(lastScan, end - lastScan).repeated(repeats) + jpeg.mid(end);
}

TEST_F(LogoTest, AProgressiveJpegWithEndlessScansGivesNone) {
  EXPECT_EQ(DecodeJpeg(ProgressiveWithRepeatedScan(TwoColourPicture(), 0)).size(), QSize(40, 20));
  // 60 extra scans still decode while 200 do not, so the decoder's limit on scans lies between the
  // two.
  EXPECT_EQ(DecodeJpeg(ProgressiveWithRepeatedScan(TwoColourPicture(), 60)).size(), QSize(40, 20));
  // A crafted file may repeat its scans thousands of times.
  const QByteArray endless = ProgressiveWithRepeatedScan(TwoColourPicture(), 200);
  EXPECT_TRUE(DecodeJpeg(endless).isNull());
  EXPECT_TRUE(LoadLogoPicture(Write("endless.jpg", endless)).isNull());
}

TEST_F(LogoTest, AJpegCutInItsPictureDataShowsWhatItHas) {
  const QByteArray whole = FileBytes(Save(TwoColourPicture(), "whole.jpg", "JPG"));
  // Dropping the last 40 bytes removes the end marker and some picture data, yet the full 40 × 20
  // size must still come back.
  const QImage logo = DecodeJpeg(whole.left(whole.size() - 40));
  EXPECT_EQ(logo.size(), QSize(40, 20));
}

}  // namespace
