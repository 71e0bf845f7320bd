#include "link/framescanner.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>

#include "link/datastruct.h"
#include "link/meterframe.h"
#include "platform/errors.h"
#include "support/framebuilder.h"
#include "support/programfolderfixture.h"
#include "support/programglobals.h"

namespace {

struct Decoded {
  Bytes frame;
  std::uint8_t modeUnchanged;
  QString tableName;
};

class FrameScannerTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetProgramGlobals();
    for (int k = 0; k < FrameKindCount; ++k) {
      FrameDecoders()[k] = [this, k](const FrameBuffer& frame) {
        const auto length = FrameKinds[k].Length();
        decoded_.push_back(
            {Bytes(frame.begin(), frame.begin() + length), ModeUnchanged, CurrentTableName});
      };
    }
  }
  void TearDown() override { FrameDecoders().fill(nullptr); }

  void Feed(const Bytes& bytes) {
    WriteStagingFile(StagingFile(0), bytes);
    DecodeReplayFile(StagingFile(0));
  }
  void FeedLines(const QStringList& lines) {
    WriteTextFile(StagingFile(0), lines);
    DecodeReplayFile(StagingFile(0));
  }
  std::vector<Bytes> DecodedFrames() const {
    std::vector<Bytes> frames;
    for (const Decoded& d : decoded_) frames.push_back(d.frame);
    return frames;
  }
  static Bytes Carry() {
    EXPECT_EQ(FrameCarryCount, FrameCarry.empty() ? 0 : static_cast<int>(FrameCarry.size()) + 1);
    return FrameCarry;
  }

  ProgramFolderFixture folder_;
  std::vector<Decoded> decoded_;
};

Bytes Slice(const Bytes& bytes, std::size_t from, std::size_t to) {
  return Bytes(bytes.begin() + from, bytes.begin() + to);
}

struct ScanCase {
  const char* name;
  std::vector<Bytes> batches;
  std::vector<Bytes> carryAfterEach;
  std::vector<Bytes> decoded;
};

std::vector<ScanCase> ScanCases() {
  const Bytes power = BuildFrame(0x28, 0x55);
  const Bytes harmonic = BuildFrame(0x2B, 0x01);
  const Bytes factor = BuildFrame(0x29, 0x02);

  // A candidate without its closing byte that holds a complete frame of another kind.
  Bytes brokenPower = power;
  brokenPower[93] = 0x00;
  std::copy(factor.begin(), factor.end(), brokenPower.begin() + 20);

  // A stored single-phase frame made of the byte behind a power frame's trailing byte.
  Bytes behind(99, 0x00);
  behind[0] = 0x23;
  behind[97] = 0x10;
  const Bytes ghost = Concat({Bytes{power.back()}, Slice(behind, 0, 99)});

  const Bytes head = Slice(power, 0, 50);
  return {
      {"back-to-back frames of two kinds", {Concat({power, harmonic})}, {{}}, {power, harmonic}},
      {"garbage before a start byte", {Concat({{1, 2, 0x28, 0x29, 0x2B}, factor})}, {{}}, {factor}},
      {"closing byte last: carried whole until the trailing byte arrives",
       {Slice(power, 0, 94), {0x55}},
       {Slice(power, 0, 94), {}},
       {power}},
      {"start byte last: carried and completed by the next batch",
       {{7, 8, 0x10}, Slice(harmonic, 1, harmonic.size())},
       {{0x10}, {}},
       {harmonic}},
      {"start byte second to last: two bytes carried whatever the last one is",
       {{5, 0x10, 0x77}, {}},
       {{0x10, 0x77}, {0x10, 0x77}},
       {}},
      {"unfinished frame carried again by an empty batch", {head, {}}, {head, head}, {}},
      {"candidate without closing byte skipped; a start byte inside it found",
       {Concat({brokenPower, {0}})},
       {{}},
       {factor}},
      {"kinds left after a decoded frame test the byte behind it",
       {Concat({power, behind})},
       {{}},
       {power, ghost}},
  };
}

TEST_F(FrameScannerTest, ScansTheTableOfCases) {
  for (const ScanCase& c : ScanCases()) {
    SCOPED_TRACE(c.name);
    SetUp();
    for (std::size_t b = 0; b < c.batches.size(); ++b) {
      Feed(c.batches[b]);
      EXPECT_EQ(Carry(), c.carryAfterEach[b]) << "after batch " << b;
    }
    EXPECT_EQ(DecodedFrames(), c.decoded);
    decoded_.clear();
  }
}

TEST_F(FrameScannerTest, FrameWithFalseStartInItsFloatsSurvivesACutAnywhere) {
  // 0x10 followed by a mode byte inside the floats looks like the start of a longer frame.
  Bytes frame = BuildFrame(0x29, 0x33);
  frame[20] = 0x10;
  frame[21] = 0x2B;
  frame[60] = 0x10;
  frame[61] = 0x28;
  const Bytes next = BuildFrame(0x2A, 0x44);
  const Bytes stream = Concat({{9}, frame, next});
  for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
    SCOPED_TRACE(cut);
    SetUp();
    Feed(Slice(stream, 0, cut));
    Feed(Slice(stream, cut, stream.size()));
    EXPECT_EQ(DecodedFrames(), (std::vector<Bytes>{frame, next}));
    EXPECT_EQ(Carry(), Bytes{});
    decoded_.clear();
  }
}

TEST_F(FrameScannerTest, ModeUnchangedTellsWhetherTheKindRepeatsAcrossBatches) {
  const Bytes power = BuildFrame(0x28);
  const Bytes stored = BuildFrame(0x23);
  Feed(Concat({power, power}));
  Feed(stored);
  Feed(stored);
  Feed(power);
  ASSERT_EQ(decoded_.size(), 5u);
  const std::vector<std::pair<int, const char*>> expected{{0, "powerdata"},
                                                          {1, "powerdata"},
                                                          {0, "powerdatamemo"},
                                                          {1, "powerdatamemo"},
                                                          {0, "powerdata"}};
  for (std::size_t n = 0; n < expected.size(); ++n) {
    EXPECT_EQ(decoded_[n].modeUnchanged, expected[n].first) << n;
    EXPECT_EQ(decoded_[n].tableName, QString::fromLatin1(expected[n].second)) << n;
  }
}

TEST_F(FrameScannerTest, DecoderErrorCarriesWhatWasNotStoredToBeDecodedOnceAgain) {
  Feed({0x10, 0x28, 0});  // the start of a frame carried from before
  bool failing = true;
  const FrameDecoder record = DecoderOf(FrameMode::CurrentHarmonicFrame);
  DecoderOf(FrameMode::CurrentHarmonicFrame) = [&](const FrameBuffer& frame) {
    if (failing) throw std::runtime_error("database or disk is full");
    record(frame);
  };
  const Bytes power = BuildFrame(0x28);
  const Bytes factor = BuildFrame(0x29);
  const Bytes notStored = Concat({BuildFrame(0x2B), BuildFrame(0x2C), Slice(factor, 0, 10)});
  WriteStagingFile(StagingFile(0), Concat({Slice(power, 3, 95), notStored}));
  EXPECT_THROW(DecodeReplayFile(StagingFile(0)), std::runtime_error);
  EXPECT_EQ(DecodedFrames(), std::vector<Bytes>{power});
  EXPECT_EQ(Carry(), notStored) << "the failing frame and every byte behind it";
  EXPECT_TRUE(FramesWaitInCarry());

  // Opening the port again forgets only the unfinished frame at the end.
  DiscardUnfinishedFrame();
  EXPECT_EQ(Carry(), Concat({BuildFrame(0x2B), BuildFrame(0x2C)}));

  failing = false;
  Feed(factor);
  EXPECT_EQ(DecodedFrames(),
            (std::vector<Bytes>{power, BuildFrame(0x2B), BuildFrame(0x2C), factor}));
  EXPECT_EQ(decoded_[1].modeUnchanged, 0) << "a change of kind, as when it first failed";
  EXPECT_EQ(Carry(), Bytes{});
  EXPECT_FALSE(FramesWaitInCarry());
}

TEST_F(FrameScannerTest, AFrameFoundAtATrailingByteIsDecodedAgainAfterItsDecoderFailed) {
  // A stored single-phase frame that starts at the trailing byte of a power frame.
  const Bytes power = BuildFrame(0x28, 0x55);
  Bytes behind(99, 0x00);
  behind[0] = 0x23;
  behind[97] = 0x10;
  bool failing = true;
  const FrameDecoder record = DecoderOf(FrameMode::PowerMemoFrame);
  DecoderOf(FrameMode::PowerMemoFrame) = [&](const FrameBuffer& frame) {
    if (failing) throw std::runtime_error("database or disk is full");
    record(frame);
  };
  WriteStagingFile(StagingFile(0), Concat({power, behind}));
  EXPECT_THROW(DecodeReplayFile(StagingFile(0)), std::runtime_error);
  EXPECT_TRUE(FramesWaitInCarry());

  failing = false;
  Feed({});
  ASSERT_EQ(decoded_.size(), 2u);
  EXPECT_EQ(Slice(decoded_[1].frame, 1, 100), Slice(behind, 0, 99)) << "the same frame, once";
  EXPECT_EQ(Carry(), Bytes{});
}

TEST_F(FrameScannerTest, OpeningThePortForgetsAnUnfinishedFrame) {
  Feed(Slice(BuildFrame(0x2A), 0, 50));
  EXPECT_FALSE(FramesWaitInCarry());
  DiscardUnfinishedFrame();
  EXPECT_EQ(Carry(), Bytes{});
}

TEST_F(FrameScannerTest, StagingLinesGiveTheLowBitsOfEveryValueBeforeAComma) {
  // A frame start that cannot complete keeps every byte read in the carry.
  FeedLines({"16,40,300,-1,", "", "7,+8, 9,2147483647,-2147483648,", "5,x"});
  EXPECT_EQ(Carry(), (Bytes{16, 40, 44, 255, 7, 8, 9, 255, 0, 5}));

  SetUp();
  FeedLines({"16,40"});
  EXPECT_EQ(Carry(), Bytes{16});
}

TEST_F(FrameScannerTest, ValueThatIsNoIntegerAbortsTheFileAndKeepsTheCarry) {
  const Bytes power = BuildFrame(0x28);
  for (const char* bad : {"1,,", "1,abc,", "1,1.5,", "1,2147483648,", "1, ,", "1,-,", "1,0x10,"}) {
    SCOPED_TRACE(bad);
    SetUp();
    Feed(Slice(power, 0, 40));
    QString line;
    for (std::size_t n = 40; n < power.size(); ++n) line += QString::number(power[n]) + ',';
    EXPECT_THROW(FeedLines({line, QString::fromLatin1(bad)}), ConversionError);
    EXPECT_EQ(Carry(), Slice(power, 0, 40));
    EXPECT_TRUE(decoded_.empty());
  }
}

TEST_F(FrameScannerTest, MissingStagingFileIsAnError) {
  EXPECT_THROW(DecodeReplayFile(StagingFile(7)), FileOpenError);
}

// Valid frames of random kinds with random float bytes, garbage between some of them, cut at
// random points into staging files: every frame is decoded once, in order.
TEST_F(FrameScannerTest, RandomStreamsCutAnywhereDecodeEveryFrameOnce) {
  std::mt19937 random(4410);
  const auto& shapes = FrameShapes();
  // Garbage holds no start byte and no mode byte: a mode byte right behind a frame would be
  // tested as a kind at the frame's trailing byte.
  std::uniform_int_distribution<int> garbageByte(0x2D, 0x10F);
  for (int round = 0; round < 200; ++round) {
    SetUp();
    Bytes stream;
    std::vector<Bytes> frames;
    const int frameCount = std::uniform_int_distribution<int>(1, 30)(random);
    for (int f = 0; f < frameCount; ++f) {
      if (random() % 3 == 0) {
        for (int g = std::uniform_int_distribution<int>(1, 40)(random); g > 0; --g) {
          stream.push_back(static_cast<std::uint8_t>(garbageByte(random)));
        }
      }
      const auto mode = shapes[random() % shapes.size()].mode;
      frames.push_back(RandomFrame(mode, random));
      stream.insert(stream.end(), frames.back().begin(), frames.back().end());
    }
    std::size_t from = 0;
    while (from < stream.size()) {
      const std::size_t piece = std::uniform_int_distribution<std::size_t>(0, 250)(random);
      const std::size_t to = std::min(stream.size(), from + piece);
      Feed(Slice(stream, from, to));
      from = to;
    }
    ASSERT_EQ(DecodedFrames(), frames) << "round " << round;
    EXPECT_EQ(Carry(), Bytes{});
    decoded_.clear();
  }
}

}  // namespace
