/*
 * Tests a scanner that cuts byte streams, fed in batches through staging files or
 * `DecodeStagedBytes`, into frames of several kinds and hands each frame to the decoder for its
 * kind. Bytes that do not yet form a frame, or whose decoder threw, stay in a global carry
 * together with their arrival moments, to be scanned again with the next batch. The fixture
 * replaces every decoder with a recorder. Each recorder logs the frame bytes and the
 * `ModeUnchanged`, `CurrentTableName` and `FrameArrivalTime` globals seen during the call. The
 * tests check those records against the carry after each batch.
 */
#include "link/framescanner.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <stdexcept>

#include "link/datastruct.h"
#include "link/meterframe.h"
#include "platform/errors.h"
#include "support/fastclock.h"
#include "support/framebuilder.h"
#include "support/programfolderfixture.h"
#include "support/programglobals.h"

namespace {

// One decoder call as the recorder saw it; the globals are copied because they change between
// calls.
struct Decoded {
  Bytes frame;
  std::uint8_t modeUnchanged;
  QString tableName;
  std::optional<qint64> arrived;  // FrameArrivalTime during the call, if valid
};

using Moments = std::vector<std::optional<qint64>>;

class FrameScannerTest : public testing::Test {
 protected:
  // Tests call this again themselves to start a fresh scan within one test; it does not empty
  // decoded_, so callers clear that separately.
  void SetUp() override {
    ResetProgramGlobals();
    for (int k = 0; k < FrameKindCount; ++k) {
      FrameDecoders()[k] = [this, k](const FrameBuffer& frame) {
        // The buffer handed to a decoder may hold bytes past the frame, so only this kind's length
        // is copied.
        const auto length = FrameKinds[k].Length();
        std::optional<qint64> arrived;
        if (FrameArrivalTime.isValid()) arrived = FrameArrivalTime.toMSecsSinceEpoch();
        decoded_.push_back({Bytes(frame.begin(), frame.begin() + length), ModeUnchanged,
                            CurrentTableName, arrived});
      };
    }
  }
  // Clears the recorders because they capture this fixture.
  void TearDown() override { FrameDecoders().fill(nullptr); }

  // Each call is one batch: the bytes go through staging file 0 and are decoded as a replay file,
  // after whatever the carry holds.
  void Feed(const Bytes& bytes) {
    WriteStagingFile(StagingFile(0), bytes);
    DecodeReplayFile(StagingFile(0));
  }
  // Same as Feed, but the staging file holds text lines of comma-terminated values.
  void FeedLines(const QStringList& lines) {
    WriteTextFile(StagingFile(0), lines);
    DecodeReplayFile(StagingFile(0));
  }
  std::vector<Bytes> DecodedFrames() const {
    std::vector<Bytes> frames;
    for (const Decoded& d : decoded_) frames.push_back(d.frame);
    return frames;
  }
  Moments DecodedMoments() const {
    Moments moments;
    for (const Decoded& d : decoded_) moments.push_back(d.arrived);
    return moments;
  }
  static Moments CarriedMoments() {
    // Each carried byte must have exactly one moment, known or not.
    EXPECT_EQ(FrameCarryArrivals.Size(), static_cast<qsizetype>(FrameCarry.size()));
    Moments moments;
    for (qsizetype i = 0; i < FrameCarryArrivals.Size(); ++i) {
      moments.push_back(FrameCarryArrivals.At(i));
    }
    return moments;
  }
  static Bytes Carry() {
    // The count is one more than the carried bytes when any are carried, e.g. 94 carried bytes
    // give 95, and zero when none are.
    EXPECT_EQ(FrameCarryCount, FrameCarry.empty() ? 0 : static_cast<int>(FrameCarry.size()) + 1);
    return FrameCarry;
  }

  ProgramFolderFixture folder_;
  std::vector<Decoded> decoded_;
};

// Half-open range [from, to).
Bytes Slice(const Bytes& bytes, std::size_t from, std::size_t to) {
  return Bytes(bytes.begin() + from, bytes.begin() + to);
}

// Reads of count bytes each, at the moment given.
ArrivalTimes Reads(std::initializer_list<std::pair<qsizetype, std::optional<qint64>>> reads) {
  ArrivalTimes times;
  for (const auto& [count, moment] : reads) times.Append(count, moment);
  return times;
}

// count bytes, each at the moment given.
Moments Repeated(std::size_t count, std::optional<qint64> moment) { return Moments(count, moment); }

Moments Joined(std::initializer_list<Moments> parts) {
  Moments all;
  for (const Moments& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// carryAfterEach[b] is the carry expected after batch b; decoded lists every frame expected over
// all batches.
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
  // Clears the power frame's closing byte (index 93 of its 95 bytes) so the candidate fails.
  brokenPower[93] = 0x00;
  // Puts a whole factor frame at offset 20, inside the failed candidate, to be found by
  // rescanning.
  std::copy(factor.begin(), factor.end(), brokenPower.begin() + 20);

  // A stored single-phase frame made of the byte behind a power frame's trailing byte.
  Bytes behind(99, 0x00);
  behind[0] = 0x23;
  behind[97] = 0x10;
  // 100 bytes: the power frame's trailing byte, then all 99 of behind, so behind[97] lands at
  // index 98, where a 100-byte frame's closing byte sits.
  const Bytes ghost = Concat({Bytes{power.back()}, Slice(behind, 0, 99)});

  const Bytes head = Slice(power, 0, 50);
  // In the second-to-last-start row no frame is ever decoded: the two bytes stay carried even
  // after an empty batch.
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
    // Resets the globals so one row's carry cannot leak into the next.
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
  // The leading 9 is garbage; a frame of 67 bytes follows, so cuts land before, inside and between
  // both frames.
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
  // Table name powerdata belongs to the 0x28 kind and powerdatamemo to 0x23; a kind that repeats
  // gets 1 even across a batch boundary.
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
  // Three bytes of a power frame are left in the carry, so the next file completes it from
  // power[3].
  Feed({0x10, 0x28, 0});  // the start of a frame carried from before
  bool failing = true;
  // Keeps the recorder so the wrapper can hand frames to it once failing is cleared.
  const FrameDecoder record = DecoderOf(FrameMode::CurrentHarmonicFrame);
  DecoderOf(FrameMode::CurrentHarmonicFrame) = [&](const FrameBuffer& frame) {
    if (failing) throw std::runtime_error("database or disk is full");
    record(frame);
  };
  const Bytes power = BuildFrame(0x28);
  const Bytes factor = BuildFrame(0x29);
  const Bytes notStored = Concat({BuildFrame(0x2B), BuildFrame(0x2C), Slice(factor, 0, 10)});
  WriteStagingFile(StagingFile(0), Concat({Slice(power, 3, 95), notStored}));
  // Power decodes; the harmonic decoder then throws, so it and everything after it stay carried.
  EXPECT_THROW(DecodeReplayFile(StagingFile(0)), std::runtime_error);
  EXPECT_EQ(DecodedFrames(), std::vector<Bytes>{power});
  EXPECT_EQ(Carry(), notStored) << "the failing frame and every byte behind it";
  EXPECT_TRUE(FramesWaitInCarry());

  // Opening the port again forgets only the unfinished frame at the end.
  DiscardUnfinishedFrame();
  // Only the 10-byte factor head is dropped; both whole frames still wait.
  EXPECT_EQ(Carry(), Concat({BuildFrame(0x2B), BuildFrame(0x2C)}));

  failing = false;
  Feed(factor);
  EXPECT_EQ(DecodedFrames(),
            (std::vector<Bytes>{power, BuildFrame(0x2B), BuildFrame(0x2C), factor}));
  // Index 1 is the harmonic frame, retried after the power frame, so its kind still counts as
  // changed.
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
  // The power frame decodes first; the failure comes at the ghost frame found at its trailing
  // byte.
  EXPECT_THROW(DecodeReplayFile(StagingFile(0)), std::runtime_error);
  EXPECT_TRUE(FramesWaitInCarry());

  failing = false;
  // An empty batch retries the carry, and the ghost is decoded exactly once, not rescanned from
  // the power frame.
  Feed({});
  ASSERT_EQ(decoded_.size(), 2u);
  EXPECT_EQ(Slice(decoded_[1].frame, 1, 100), Slice(behind, 0, 99)) << "the same frame, once";
  EXPECT_EQ(Carry(), Bytes{});
}

TEST_F(FrameScannerTest, EachFrameIsDecodedAtTheMomentItsLastByteCame) {
  const Bytes power = BuildFrame(0x28, 0x55);
  const Bytes factor = BuildFrame(0x29, 0x01);
  const Bytes harmonic = BuildFrame(0x2B, 0x02);
  // The power frame ends in the read that begins the factor frame; the harmonic frame is cut
  // between two scans.
  DecodeStagedBytes(Concat({power, factor, Slice(harmonic, 0, 30)}),
                    Reads({{50, 1000}, {95 - 50 + 60, 2000}, {67 - 60, 3000}, {30, 4000}}));
  EXPECT_EQ(DecodedMoments(), (Moments{2000, 3000}));
  // The moment is set only around a decoder call.
  EXPECT_FALSE(FrameArrivalTime.isValid()) << "only while a decoder runs";
  EXPECT_EQ(CarriedMoments(), Repeated(30, 4000));
  DecodeStagedBytes(Slice(harmonic, 30, harmonic.size()), Reads({{harmonic.size() - 30, 5000}}));
  EXPECT_EQ(DecodedMoments(), (Moments{2000, 3000, 5000}));

  // Moments not told: none, only the first bytes', or all but the last byte's.
  DecodeStagedBytes(factor);
  DecodeStagedBytes(power, Reads({{10, 6000}}));
  DecodeStagedBytes(power, Reads({{94, std::nullopt}, {1, 7000}}));
  EXPECT_EQ(DecodedFrames(), (std::vector<Bytes>{power, factor, harmonic, factor, power, power}));
  // No reads gives nullopt; 10 known bytes leave a 95-byte frame's last byte unknown; only the
  // third power frame's last byte is known.
  EXPECT_EQ(DecodedMoments(), (Moments{2000, 3000, 5000, std::nullopt, std::nullopt, 7000}));
  EXPECT_FALSE(FrameArrivalTime.isValid());

  // A frame whose decoder failed keeps its moment in the carry for the next try.
  bool failing = true;
  const FrameDecoder record = DecoderOf(FrameMode::PowerFactorFrame);
  DecoderOf(FrameMode::PowerFactorFrame) = [&](const FrameBuffer& frame) {
    if (failing) throw std::runtime_error("database or disk is full");
    record(frame);
  };
  EXPECT_THROW(DecodeStagedBytes(factor, Reads({{67, 8000}})), std::runtime_error);
  EXPECT_FALSE(FrameArrivalTime.isValid());
  // The failed factor frame stays carried with all 67 of its moments.
  EXPECT_EQ(CarriedMoments(), Repeated(67, 8000));
  failing = false;
  decoded_.clear();
  // An empty batch with no reads still decodes it, at its carried moment 8000.
  DecodeStagedBytes({});
  EXPECT_EQ(DecodedFrames(), std::vector<Bytes>{factor});
  EXPECT_EQ(DecodedMoments(), Moments{8000});
}

TEST_F(FrameScannerTest, ASliceEndsBehindAFrameAndCarriesTheRestWithTheirMoments) {
  // Every reading of the tick count takes a second: a slice is over once a frame is decoded.
  FastClock clock;
  // Per the comment, each tick reading advances 1000, so the first reading after a decoded frame
  // passes an end set 500 ahead.
  clock.tickStep = 1000;
  const Bytes power = BuildFrame(0x28, 0x55);
  // A stored single-phase frame that starts at the power frame's trailing byte.
  Bytes behind(99, 0x00);
  behind[0] = 0x23;
  behind[97] = 0x10;
  const Bytes ghost = Concat({Bytes{power.back()}, behind});
  const Bytes factor = BuildFrame(0x29, 0x01);
  const Bytes harmonic = BuildFrame(0x2B, 0x02);
  const Bytes unfinished = Slice(BuildFrame(0x2A), 0, 40);
  const Bytes stream = Concat({power, behind, factor, harmonic, unfinished});
  const ArrivalTimes arrivals =
      Reads({{95, 1000}, {99, 2000}, {67, 3000}, {107, 4000}, {40, 5000}});
  const std::vector<Bytes> frames{power, ghost, factor, harmonic};
  const Moments moments{1000, 2000, 3000, 4000};

  // The slice ends after power, but ghost, found at power's trailing byte, is still decoded first.
  DecodeStagedBytes(stream, arrivals, CurrentClock().TickCount() + 500);
  EXPECT_EQ(DecodedFrames(), (std::vector<Bytes>{power, ghost}))
      << "the kinds left at the frame's trailing byte are tested before the slice ends";
  EXPECT_EQ(Carry(), Concat({factor, harmonic, unfinished}));
  EXPECT_EQ(CarriedMoments(),
            Joined({Repeated(67, 3000), Repeated(107, 4000), Repeated(40, 5000)}));
  EXPECT_TRUE(FramesWaitInCarry());
  EXPECT_EQ(WaitingFrameCount(), 2);

  // A slice that is over before it begins still decodes a frame.
  DecodeStagedBytes({}, {}, 0);
  EXPECT_EQ(decoded_.size(), 3u);
  EXPECT_EQ(WaitingFrameCount(), 1);
  DecodeStagedBytes({}, {}, 0);
  EXPECT_EQ(DecodedFrames(), frames);
  EXPECT_EQ(DecodedMoments(), moments);
  EXPECT_FALSE(FramesWaitInCarry());
  EXPECT_EQ(WaitingFrameCount(), 0);
  EXPECT_EQ(Carry(), unfinished);
  EXPECT_EQ(CarriedMoments(), Repeated(40, 5000));

  // Without an end the scan decodes every frame, however long the clock says it takes.
  SetUp();
  decoded_.clear();
  DecodeStagedBytes(stream, arrivals);
  EXPECT_EQ(DecodedFrames(), frames);
  EXPECT_EQ(DecodedMoments(), moments);
  EXPECT_EQ(Carry(), unfinished);
}

TEST_F(FrameScannerTest, CarriedBytesWaitUnscannedAndAreDecodedBeforeTheNextScansOwn) {
  const Bytes power = BuildFrame(0x28, 0x55);
  const Bytes factor = BuildFrame(0x29, 0x01);
  const Bytes harmonic = BuildFrame(0x2B, 0x02);
  DecodeStagedBytes(Slice(power, 0, 50), Reads({{50, 1000}}));
  // The moments of fewer bytes than given: the rest are not known.
  CarryBytes(Concat({Slice(power, 50, 95), factor}), Reads({{45, 2000}, {60, 3000}}));
  EXPECT_TRUE(decoded_.empty());
  EXPECT_EQ(Carry(), Concat({power, factor}));
  EXPECT_EQ(CarriedMoments(), Joined({Repeated(50, 1000), Repeated(45, 2000), Repeated(60, 3000),
                                      Repeated(7, std::nullopt)}));
  // The carry holds the first 50 power bytes from before plus these, making two whole frames.
  EXPECT_EQ(WaitingFrameCount(), 2);

  DecodeStagedBytes(harmonic, Reads({{107, 4000}}));
  EXPECT_EQ(DecodedFrames(), (std::vector<Bytes>{power, factor, harmonic}));
  // Carried frames decode before the new batch; the factor frame's last byte was among the unknown
  // seven.
  EXPECT_EQ(DecodedMoments(), (Moments{2000, std::nullopt, 4000}));
  EXPECT_EQ(Carry(), Bytes{});
}

TEST_F(FrameScannerTest, OpeningThePortForgetsAnUnfinishedFrame) {
  // Half a harmonic frame is not a waiting frame, and reopening drops it.
  Feed(Slice(BuildFrame(0x2A), 0, 50));
  EXPECT_FALSE(FramesWaitInCarry());
  DiscardUnfinishedFrame();
  EXPECT_EQ(Carry(), Bytes{});
}

TEST_F(FrameScannerTest, StagingLinesGiveTheLowBitsOfEveryValueBeforeAComma) {
  // A frame start that cannot complete keeps every byte read in the carry.
  FeedLines({"16,40,300,-1,", "", "7,+8, 9,2147483647,-2147483648,", "5,x"});
  // Each value before a comma keeps its low 8 bits: 300 gives 44, -1 and 2147483647 give 255,
  // -2147483648 gives 0. "+8" and " 9" are accepted and the empty line adds nothing. The "x" has
  // no comma after it and is ignored. 16,40 begin a frame that ten bytes cannot complete.
  EXPECT_EQ(Carry(), (Bytes{16, 40, 44, 255, 7, 8, 9, 255, 0, 5}));

  SetUp();
  FeedLines({"16,40"});
  // 40 has no comma after it, so only the start byte 16 is read and carried.
  EXPECT_EQ(Carry(), Bytes{16});
}

TEST_F(FrameScannerTest, ValueThatIsNoIntegerAbortsTheFileAndKeepsTheCarry) {
  const Bytes power = BuildFrame(0x28);
  // Empty, word, decimal, out-of-int-range, blank, lone minus and hex values.
  for (const char* bad : {"1,,", "1,abc,", "1,1.5,", "1,2147483648,", "1, ,", "1,-,", "1,0x10,"}) {
    SCOPED_TRACE(bad);
    SetUp();
    Feed(Slice(power, 0, 40));
    QString line;
    for (std::size_t n = 40; n < power.size(); ++n) line += QString::number(power[n]) + ',';
    // The line before the bad one would complete the frame, but the whole file is dropped, so
    // nothing decodes and the carry is untouched.
    EXPECT_THROW(FeedLines({line, QString::fromLatin1(bad)}), ConversionError);
    EXPECT_EQ(Carry(), Slice(power, 0, 40));
    EXPECT_TRUE(decoded_.empty());
  }
}

TEST_F(FrameScannerTest, MissingStagingFileIsAnError) {
  // No staging file 7 is written in this test.
  EXPECT_THROW(DecodeReplayFile(StagingFile(7)), FileOpenError);
}

// Valid frames of random kinds with random float bytes, garbage between some of them, cut at
// random points into staging files: every frame is decoded once, in order.
TEST_F(FrameScannerTest, RandomStreamsCutAnywhereDecodeEveryFrameOnce) {
  // A fixed seed makes every round repeatable.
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
      // About one frame in three gets 1 to 40 garbage bytes before it.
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
      // A piece of 0 feeds an empty batch, which must change nothing.
      const std::size_t piece = std::uniform_int_distribution<std::size_t>(0, 250)(random);
      const std::size_t to = std::min(stream.size(), from + piece);
      Feed(Slice(stream, from, to));
      from = to;
    }
    // Stops at the first failing round so later rounds do not repeat its error.
    ASSERT_EQ(DecodedFrames(), frames) << "round " << round;
    EXPECT_EQ(Carry(), Bytes{});
    decoded_.clear();
  }
}

}  // namespace
