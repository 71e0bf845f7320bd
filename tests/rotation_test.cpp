// The display rotation: clicks on the activity picture step the readout of the visible view
// through its presets with the plain values of the shown record.
#include "mainwindow/rotation.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <functional>
#include <map>
#include <optional>

#include "mainwindow/harmonicselection.h"
#include "mainwindow/mainwindowdisplay.h"
#include "support/readoutface.h"
#include "support/viewwindow.h"

namespace {

// A frame at voltage range 2 and current range 2 with the given floats, by index.
Bytes Frame(std::uint8_t mode, const std::map<int, float>& floats) {
  // Both range indexes are fixed at 2, so every record in these tests is read against the same
  // ranges. Only the floats named in the map are set by index; the rest are left to RangedFrame.
  return RangedFrame(mode, 2, 2, floats);
}

// Plain values: 12.3 shows as 12.3, 230.0 as 230, 50.0 as 50.
Bytes PowerRecord() {
  // Mode 0x28 is the single-phase power record. Each index gets its own value so that each
  // expected row points to one field. For example, the first power line reads 5.2 from index 14, 8
  // from index 17 and 50 from index 20.
  return Frame(0x28, {{0, 12.3f},
                      {3, 23.45f},
                      {6, 0.5f},
                      {7, 3.2f},
                      {8, 230},
                      {11, 325},
                      {14, 5.2f},
                      {17, 8},
                      {20, 50}});
}
Bytes PowerFactorRecord() {
  // Index 0 holds 60, which page 1 of preset 2 shows with code 9. The cos and sin pages show it as
  // the three-decimal texts 0.500 and 0.866.
  return Frame(0x29, {{0, 60}, {1, 220}, {4, 311}, {7, 4.5f}, {10, 7}, {13, 49.9f}});
}
Bytes ThreePhaseRecord() {
  // Index 0 holds -30, which gives 0.866 and -0.500 on pages 7 and 8. Indexes 1 and 4 (800 and
  // 900) are the two values that pages 3 to 6 show with code 0.
  return Frame(
      0x2A,
      {{0, -30}, {1, 800}, {4, 900}, {7, 380.5f}, {10, 537}, {13, 6.5f}, {16, 9}, {19, 50.2f}});
}
Bytes CurrentHarmonicRecord() {
  std::map<int, float> floats{{21, 0.123f}, {22, 0.045f}};
  // Harmonic n holds 10/n at index n. Index 21 (0.123) and index 22 (0.045) are the values that
  // pages 2 and 1 show as 12.3 and 4.5.
  for (int n = 1; n <= 20; ++n) floats[n] = 10.0f / n;
  return Frame(0x2B, floats);
}
// A stored power-factor record: voltage 230, current 5.2; it has no powers.
Bytes StoredPowerFactorRecord() {
  // Mode 0x24 sets none of the power floats. This is why the stored lines that would show a power
  // show "----" instead.
  return Frame(0x24, {{0, 0.5f}, {1, 60}, {2, 230}, {5, 325}, {8, 5.2f}, {11, 8}, {14, 50}});
}

// Holds the text and code that ReferenceFace::Row expects for one readout row.
struct Row {
  const char* text;
  int code;
};

// One click's readout: the preset and rows 1 to 3.
struct Line {
  int lcdMode;
  int page;
  int harmonic;
  // An empty optional marks a row that the click leaves as it was.
  std::array<std::optional<Row>, 3> rows;
};

class RotationTest : public testing::Test {
 protected:
  void Click() { window.BitBtn34Click(); }
  // Builds the expected face first and then clicks once. A click shows the line of the current
  // DisplayRotation and then advances it. So with state 3, the click shows the fourth line of the
  // view.
  void ExpectLine(const Line& line) {
    ReferenceFace expected(window);
    expected.Preset(line.lcdMode, line.page, line.harmonic);
    for (int row = 1; row <= 3; ++row) {
      if (const std::optional<Row>& r = line.rows[row - 1]) {
        expected.Row(QString::fromLatin1(r->text), row, r->code);
      }
    }
    Click();
    EXPECT_EQ(FaceState(window), expected.State());
  }

  ViewWindow w{Edition::English};
  // Bound to the window that w owns. This depends on w being declared, and so built, before this
  // reference.
  Tfrmmain& window = *w.window;
};

TEST_F(RotationTest, EachViewStepsThroughItsPresetsAndStartsAgain) {
  // An empty row that stands for "kept": the click must not change that row.
  const std::optional<Row> kept;
  struct Case {
    const char* what;
    std::function<void()> show;
    std::vector<Line> lines;
  };
  const std::vector<Case> cases{
      {"power",
       [&] { w.Feed(PowerRecord()); },
       {{1, 1, 0, {Row{"5.2", 4}, Row{"8", 5}, Row{"50", 6}}},
        {1, 2, 0, {Row{"230", 2}, Row{"325", 3}, Row{"50", 6}}},
        {1, 3, 0, {Row{"12.3", 1}, Row{"230", 2}, Row{"5.2", 4}}},
        {1, 4, 0, {Row{"23.45", 1}, Row{"230", 2}, Row{"5.2", 4}}},
        {1, 5, 0, {Row{"0.5", 7}, Row{"230", 2}, Row{"5.2", 4}}},
        {1, 6, 0, {Row{"12.3", 1}, kept, Row{"3.2", 1}}},
        {1, 7, 0, {Row{"23.45", 1}, kept, Row{"3.2", 1}}}}},
      {"power factor, whose cos and sin are display texts",
       [&] { w.Feed(PowerFactorRecord()); },
       {{1, 1, 0, {Row{"4.5", 4}, Row{"7", 5}, Row{"49.9", 6}}},
        {1, 2, 0, {Row{"220", 2}, Row{"311", 3}, Row{"49.9", 6}}},
        {1, 5, 0, {Row{"0.500", 7}, Row{"220", 2}, Row{"4.5", 4}}},
        {2, 1, 0, {Row{"60", 9}, Row{"220", 2}, Row{"4.5", 4}}},
        {2, 2, 0, {Row{"0.866", 7}, Row{"220", 2}, Row{"4.5", 4}}}}},
      {"three-phase",
       [&] { w.Feed(ThreePhaseRecord()); },
       {{3, 1, 0, {Row{"6.5", 4}, Row{"9", 5}, Row{"50.2", 6}}},
        {3, 2, 0, {Row{"380.5", 2}, Row{"537", 3}, Row{"50.2", 6}}},
        {3, 3, 0, {Row{"800", 0}, Row{"380.5", 2}, Row{"6.5", 4}}},
        {3, 4, 0, {Row{"900", 0}, Row{"380.5", 2}, Row{"6.5", 4}}},
        {3, 5, 0, {Row{"800", 0}, kept, Row{"6.5", 4}}},
        {3, 6, 0, {Row{"900", 0}, kept, Row{"6.5", 4}}},
        {3, 7, 0, {Row{"0.866", 7}, Row{"380.5", 2}, Row{"6.5", 4}}},
        {3, 8, 0, {Row{"-0.500", 7}, Row{"380.5", 2}, Row{"6.5", 4}}},
        {3, 9, 0, {Row{"-30", 9}, Row{"380.5", 2}, Row{"6.5", 4}}}}},
      {"current harmonics: the percent box, THD-R, THD-F",
       [&] {
         w.Feed(CurrentHarmonicRecord());
         // The chosen harmonic, 4, is the harmonic column in each of this view's lines.
         SelCurrentHarmonic = 4;
         // Page 0 shows this box's " 25.0%" as 25.0 in row 3.
         w.Find<QLineEdit>("Edit2")->setText(QStringLiteral(" 25.0%"));
       },
       {{4, 0, 4, {kept, kept, Row{"25.0", 8}}},
        {4, 1, 4, {kept, kept, Row{"4.5", 8}}},
        {4, 2, 4, {kept, kept, Row{"12.3", 8}}}}},
      {"stored records, always with LcdMode 6, whatever the record's mode",
       [&] {
         w.Feed(StoredPowerFactorRecord());
         window.ADOTable11->First();
         // Clicking the first stored row puts it in the stored view. That view uses LcdMode 6 even
         // though the record's own mode is 0x24.
         window.DBGrid6CellClick();
       },
       {{6, 1, 0, {Row{"5.2", 4}, Row{"8", 5}, Row{"50", 6}}},
        {6, 2, 0, {Row{"230", 2}, Row{"325", 3}, Row{"50", 6}}},
        {6, 3, 0, {Row{"----", 1}, Row{"230", 2}, Row{"5.2", 4}}},
        {6, 4, 0, {Row{"----", 1}, Row{"230", 2}, Row{"5.2", 4}}},
        {6, 5, 0, {Row{"0.5", 7}, Row{"230", 2}, Row{"5.2", 4}}},
        {6, 6, 0, {Row{"----", 1}, kept, Row{"----", 1}}},
        {6, 7, 0, {Row{"----", 1}, kept, Row{"----", 1}}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.show();
    // Every case starts at state 0, whatever the previous case left.
    DisplayRotation = 0;
    for (const Line& line : c.lines) ExpectLine(line);
    // Each line takes one click. Getting back to 0 here shows the view has exactly as many presets
    // as lines, e.g. 7 for power.
    EXPECT_EQ(DisplayRotation, 0);
    // One more click repeats the first line, which proves the rotation starts again.
    ExpectLine(c.lines.front());
  }
  EXPECT_TRUE(w.dialogs.errors.isEmpty()) << w.dialogs.errors.join(u'\n').toStdString();
}

TEST_F(RotationTest, AFrameThatSwitchesTheViewKeepsTheStateUntilAToolbarSwitch) {
  w.Feed(ThreePhaseRecord());
  // Three clicks leave state 3. The frame that changes view keeps it, so the power view's next
  // click shows its fourth line.
  for (int n = 0; n < 3; ++n) Click();
  w.Feed(PowerRecord());  // the power view, state 3
  ExpectLine({1, 4, 0, {Row{"23.45", 1}, Row{"230", 2}, Row{"5.2", 4}}});

  w.Feed(ThreePhaseRecord());
  DisplayRotation = 0;
  for (int n = 0; n < 8; ++n) Click();
  // The power-factor view has five lines, so state 8 has none. The click below must change neither
  // the face nor the state.
  w.Feed(PowerFactorRecord());  // state 8, which the power-factor view has no line for
  const QString face = FaceState(window);
  Click();
  EXPECT_EQ(FaceState(window), face);
  EXPECT_EQ(DisplayRotation, 8);

  // The button is enabled so that Press takes effect. A toolbar switch resets the state to 0.
  w.Find<QPushButton>("BitBtn10")->setEnabled(true);
  w.Press("BitBtn10");  // to the power view, state 0
  ExpectLine({1, 1, 0, {Row{"5.2", 4}, Row{"8", 5}, Row{"50", 6}}});
}

TEST_F(RotationTest, AClickOnTheActivityPictureRotatesAndOutOfWindowValuesShowNoValue) {
  // 700 at index 0 is the value that state 2's line shows in row 1. Being outside the window, it
  // must show "----".
  w.Feed(Frame(0x28, {{0, 700}}));  // outside the single-phase power window
  DisplayRotation = 2;
  QLabel* image = w.Find<QLabel>("Image12");
  // Makes sure the point (5, 5) lies inside the label.
  image->resize(20, 20);
  // A left-button release on the picture is the event that steps the rotation, from 2 to 3 here.
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), image->mapToGlobal(QPointF(5, 5)),
                      Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(image, &release);
  EXPECT_EQ(DisplayRotation, 3);
  EXPECT_EQ(ShownValue(window, 1), QStringLiteral("----"));
}

}  // namespace
