// The print dialog: its layout and texts, what a click runs and in which order, the checks for
// data, the forms it makes and frees, and its opening from the main window.
#include "reports/printfrm.h"

#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "platform/qrcontrols.h"
#include "reports/powermemoprint.h"
#include "reports/powerprint.h"
#include "reports/powerysprint.h"
#include "reports/reportframe.h"
#include "support/pagetexts.h"
#include "support/printfixture.h"
#include "support/settingswindow.h"

namespace {

// Converts the UTF-8 literals of the item table, some of them Chinese, to QString.
QString Utf8(const char* text) { return QString::fromUtf8(text); }

// Adds to PrintTest the cleanup of a leftover stored form and helpers that fill and read the
// tables.
class PrintDialogTest : public PrintTest {
 protected:
  void TearDown() override {
    // A form that survived a failed click.
    delete qpoowermemo;
    // Resetting the pointer after the delete keeps the next test from finding a freed form where
    // it expects nullptr.
    qpoowermemo = nullptr;
    // The base teardown runs only after the form is gone.
    PrintTest::TearDown();
  }

  // A record of power, PowerYs or a stored single-phase power record.
  void AddPower() { Insert(QStringLiteral("power"), {{QStringLiteral("voltage"), 230}}); }
  void AddPowerYs() { Insert(QStringLiteral("PowerYs"), {{QStringLiteral("voltage"), 230}}); }
  // The number is stored in mode, which StoredNumbers and the preview's QRDBText1 read back.
  void AddStoredPower(int number) { InsertMemo(1, {{QStringLiteral("mode"), number}}); }

  // The store table's record numbers, by the engine.
  QStringList StoredNumbers() {
    QStringList numbers;
    // There is no ORDER BY, so the order is whatever the engine returns; the rebuild test compares
    // it with the order of insertion.
    QSqlQuery query = ADOConnection1.Execute({QStringLiteral("SELECT mode FROM powermemo"), {}});
    while (query.next()) numbers << query.value(0).toString();
    return numbers;
  }
};

TEST_F(PrintDialogTest, LayoutAndTextsInBothEditions) {
  // Column 0 holds the English text and column 1 the Chinese; indexing with the bool chinese picks
  // column 1 for the Chinese edition.
  const char* items[][2] = {
      {"Single-phase power", "单相功率"},
      {"Single-phase power factor", "单相功率因数"},
      {"Three-phase power", "三相功率"},
      {"Current harmonic ", "电流谐波"},
      {"Voltage harmonic ", "电压谐波"},
      {"Single-phase power(store)", "单相功率(存储)"},
      {"Single-phase power factor(store)", "单相功率因数(存储)"},
      {"Three-phase power(store)", "三相功率(存储)"},
      {"Current harmonic(store)", "电流谐波(存储)"},
      {"Voltage harmonic(store)", "电压谐波(存储)"},
  };
  for (const Edition edition : {Edition::English, Edition::Chinese}) {
    const bool chinese = edition == Edition::Chinese;
    SCOPED_TRACE(chinese ? "Chinese" : "English");
    SetEdition(edition);
    Tfrmprint dialog(ADOConnection1);
    EXPECT_EQ(dialog.windowTitle(),
              chinese ? QStringLiteral("打印选择") : QStringLiteral("Select Print"));
    EXPECT_EQ(Control<QLabel>(dialog, "Label6")->text(),
              chinese ? QStringLiteral("选择报表：") : QStringLiteral("Select report："));
    EXPECT_EQ(Control<QPushButton>(dialog, "BitBtn1")->text(),
              chinese ? QStringLiteral("打印") : QStringLiteral("Print"));
    auto* selector = Control<QComboBox>(dialog, "ComboBox1");
    ASSERT_EQ(selector->count(), 10);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(selector->itemText(i), Utf8(items[i][chinese]));
    EXPECT_TRUE(selector->isEditable());
    EXPECT_EQ(selector->width(), 161);

    EXPECT_EQ(dialog.size(), QSize(406, 129));
    // Equal minimum and maximum sizes keep the dialog from being resized.
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_EQ(dialog.font().family(), QStringLiteral("宋体"));
    EXPECT_EQ(dialog.font().pointSize(), 9);
    EXPECT_TRUE(dialog.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowMaximizeButtonHint);
    auto* panel = Control<QFrame>(dialog, "Panel1");
    EXPECT_EQ(panel->geometry(), dialog.rect());
    EXPECT_EQ(panel->frameShadow(), QFrame::Raised);
    EXPECT_EQ(panel->palette().color(QPalette::Window), QColor(0, 128, 128));
  }
}

TEST_F(PrintDialogTest, OpeningStartsOnTheFirstReport) {
  Tfrmprint dialog(ADOConnection1);
  auto* selector = Control<QComboBox>(dialog, "ComboBox1");
  // Set to a later item before showing, so the test sees show put it back to the first.
  selector->setCurrentIndex(7);
  dialog.show();
  EXPECT_EQ(selector->currentIndex(), 0);
  EXPECT_EQ(selector->currentText(), QStringLiteral("Single-phase power"));
}

// The Chinese edition scales the dialog when it is made; here the main window has not been
// scaled, so the dialog is the first form and its panel's font shrinks by 2 points.
TEST_F(PrintDialogTest, TheChineseEditionScalesTheDialogWhenMade) {
  for (const Edition edition : {Edition::English, Edition::Chinese}) {
    SetEdition(edition);
    // Clearing the last screen size and the count of scaled forms makes this dialog the first form
    // to be scaled.
    LastScreenWidth = LastScreenHeight = 0;
    FormsScaled = 0;
    Tfrmprint dialog(ADOConnection1);
    // This is integer division: a width of 1024 gives 9 * 1 - 2 = 7 points, and one of 1600 gives
    // 9 * 2 - 2 = 16.
    const int expected = edition == Edition::Chinese ? 9 * (LastScreenWidth / 800) - 2 : 9;
    EXPECT_EQ(Control<QFrame>(dialog, "Panel1")->font().pointSize(), expected);
    EXPECT_EQ(FormsScaled, edition == Edition::Chinese ? 1 : 0);
  }
}

// What a click finds when there is nothing to print, by the selector's text.
struct NoDataCase {
  const char* name;
  int index;  // -1: the text below typed by hand
  const char* typed;
  // Whether the edition's "no data" box is expected; a text naming no report shows nothing.
  bool message;
};

TEST_F(PrintDialogTest, AClickThatFindsNoDataSaysSoOnceAndKeepsNoForm) {
  // The last two cases show that the selector's text must match an item exactly: a prefix or a
  // trailing blank names no report.
  const NoDataCase cases[] = {
      {"empty power, from the report's own query", 0, nullptr, true},
      {"empty PowerYs, from the check", 1, nullptr, true},
      {"empty ThreePowerYs", 2, nullptr, true},
      {"empty dlxb", 3, nullptr, true},
      {"empty dyxb", 4, nullptr, true},
      {"no stored power records", 5, nullptr, true},
      {"no stored harmonic records", 9, nullptr, true},
      {"typed text that names no report", -1, "Single-phase", false},
      {"typed text with a blank too many", -1, "Single-phase power ", false},
  };
  for (const Edition edition : {Edition::English, Edition::Chinese}) {
    SetEdition(edition);
    for (const NoDataCase& c : cases) {
      SCOPED_TRACE(c.name);
      dialogs.messages.clear();
      dialogs.modalCount = 0;
      Tfrmprint dialog(ADOConnection1);
      if (c.index >= 0) {
        Click(dialog, c.index);
      } else {
        // A typed text has no item index, so it is set as the edit text and the handler is called
        // directly.
        Control<QComboBox>(dialog, "ComboBox1")->setEditText(QString::fromUtf8(c.typed));
        dialog.BitBtn1Click();
      }
      const QString noData = edition == Edition::Chinese ? QStringLiteral("库中没有记录")
                                                         : QStringLiteral("Datase no data");
      EXPECT_EQ(dialogs.messages, c.message ? QStringList{noData} : QStringList{});
      // No preview was opened as a modal dialog.
      EXPECT_EQ(dialogs.modalCount, 0);
      EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join('\n').toStdString();
      EXPECT_EQ(qpower, nullptr);
      EXPECT_EQ(printpowerys, nullptr);
      // No form of any report is left after a click without data.
      EXPECT_EQ(qpoowermemo, nullptr);
      // The button is enabled again once the click ends.
      EXPECT_TRUE(Control<QPushButton>(dialog, "BitBtn1")->isEnabled());
    }
  }
}

TEST_F(PrintDialogTest, AStoredReportEmptiesItsStaleStoreTableBeforeItFindsNoData) {
  // A stale row is put straight into the store table, along with a record filed under 2, which the
  // single-phase stored report does not copy.
  Insert(QStringLiteral("powermemo"), {{QStringLiteral("mode"), 4}});
  InsertMemo(2, {{QStringLiteral("mode"), 8}});
  Tfrmprint dialog(ADOConnection1);
  Click(dialog, 5);
  EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Datase no data")});
  // The rebuild emptied the store table before it found nothing to copy.
  EXPECT_TRUE(StoredNumbers().isEmpty());
}

TEST_F(PrintDialogTest, AStoredReportPrintsTheRecordsThatItsRebuildCopied) {
  for (const int number : {12, 3, 7}) AddStoredPower(number);
  // This record is filed under 2, so it is not copied; only the three records filed under 1 are.
  InsertMemo(2, {{QStringLiteral("mode"), 40}});
  Tfrmprint dialog(ADOConnection1);
  RecordPreviews();
  Click(dialog, 5);
  ASSERT_EQ(previews.size(), 1u);
  EXPECT_EQ(TextsOf(previews[0].front(), QStringLiteral("QRDBText1")),
            (QStringList{"3", "7", "12"}));
  EXPECT_EQ(StoredNumbers(), (QStringList{"12", "3", "7"}));
  // The stored form is freed after its preview closes.
  EXPECT_EQ(qpoowermemo, nullptr);
}

TEST_F(PrintDialogTest, EmptyTestHeaderTextsLeaveTheirLabelsWithTheBlankAfterTheColon) {
  AddPower();
  for (const Edition edition : {Edition::English, Edition::Chinese}) {
    SetEdition(edition);
    const bool chinese = edition == Edition::Chinese;
    // With empty header texts, each label keeps only its caption, the colon and the blank after
    // it.
    TestHeader = {};
    Tfrmprint dialog(ADOConnection1);
    RecordPreviews();
    // Cleared after RecordPreviews, so each edition counts only its own preview.
    previews.clear();
    Click(dialog, 0);
    ASSERT_EQ(previews.size(), 1u);
    QStringList shown;
    for (const char* name : {"QRLabel7", "QRLabel33", "QRLabel4", "QRLabel6", "QRLabel9"}) {
      shown << TextsOf(previews[0].front(), QLatin1String(name));
    }
    const QStringList expected =
        chinese ? QStringList{"仪器编号： ", "测试对象： ", "测试人： ", "测试日期： ", "共 1   页"}
                : QStringList{"Instrument S/N： ", "Object： ", "Operator： ", "Date： ",
                              "Total 1   Page"};
    EXPECT_EQ(shown, expected);
  }
}

TEST_F(PrintDialogTest, EachClickMakesAFreshFormAndFreesItWhenThePreviewCloses) {
  AddPower();
  Tfrmprint dialog(ADOConnection1);
  auto* button = Control<QPushButton>(dialog, "BitBtn1");
  int made = 0;
  // Runs while the preview is modal: it checks that the form exists and the button is disabled,
  // and counts the form's destruction. Returning Rejected closes the preview.
  dialogs.onModal = [&](QDialog&) {
    EXPECT_NE(qpower, nullptr);
    EXPECT_FALSE(button->isEnabled()) << "a click runs alone";
    QObject::connect(qpower, &QObject::destroyed, [&] { ++made; });
    return int(QDialog::Rejected);
  };
  Click(dialog, 0);
  EXPECT_EQ(qpower, nullptr);
  Click(dialog, 0);
  EXPECT_EQ(qpower, nullptr);
  // Each click's form was destroyed before the next click, giving two destructions in all.
  EXPECT_EQ(made, 2);
  EXPECT_EQ(dialogs.modalCount, 2);
  EXPECT_TRUE(button->isEnabled());
}

// While a stored report's rebuild lets the user interface run, the selector may change; the
// click reads it again before each of its later tests, so a report tested later runs too, after
// the first one's preview. A click while the first runs is refused.
TEST_F(PrintDialogTest, TheSelectorChangedDuringARebuildRunsTheReportsTestedLater) {
  AddPower();
  AddPowerYs();
  AddStoredPower(1);
  // changedTo is the item picked while the stored report's rebuild runs; previewed lists the mode
  // captions of the previews in order. Picking 1 adds the PowerYs preview after the first. Picking
  // 0 adds nothing. Picking 6 finds no stored power factor records and says so.
  const struct {
    int changedTo;
    QStringList previewed;  // by their mode captions
    QStringList messages;
  } cases[] = {
      {1, {"kW/1phase", "Ф/1phase"}, {}},
      {0, {"kW/1phase"}, {}},
      {6, {"kW/1phase"}, {"Datase no data"}},
  };
  Tfrmprint dialog(ADOConnection1);
  auto* selector = Control<QComboBox>(dialog, "ComboBox1");
  auto* button = Control<QPushButton>(dialog, "BitBtn1");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.changedTo);
    previews.clear();
    dialogs.messages.clear();
    RecordPreviews();
    // Fires inside the rebuild's event loop. The new selection is taken up, while the button click
    // made there is refused because a click is already running.
    QTimer::singleShot(0, &dialog, [&] {
      selector->setCurrentIndex(c.changedTo);
      button->click();
    });
    Click(dialog, 5);
    QStringList modes;
    for (const std::vector<TQRPage>& pages : previews) {
      // QRLabel3 holds the report's mode caption, read from the first page of each preview.
      modes << TextsOf(pages.front(), QStringLiteral("QRLabel3"));
    }
    EXPECT_EQ(modes, c.previewed);
    EXPECT_EQ(dialogs.messages, c.messages);
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join('\n').toStdString();
  }
}

TEST_F(PrintDialogTest, AFailedRebuildKeepsTheStoredFormForTheNextClick) {
  AddStoredPower(1);
  Tfrmprint dialog(ADOConnection1);
  // With the store table renamed away, the rebuild fails with one error and the stored form stays.
  Exec(QStringLiteral("ALTER TABLE powermemo RENAME TO powermemo_away"));
  Click(dialog, 5);
  ASSERT_EQ(dialogs.errors.size(), 1);
  ASSERT_NE(qpoowermemo, nullptr);
  const Tqpoowermemo* kept = qpoowermemo;

  // With the table restored, the next click succeeds: it prints with the form kept from the failed
  // click, then frees it without a new error.
  Exec(QStringLiteral("ALTER TABLE powermemo_away RENAME TO powermemo"));
  const Tqpoowermemo* printed = nullptr;
  dialogs.onModal = [&](QDialog&) {
    printed = qpoowermemo;
    return int(QDialog::Rejected);
  };
  Click(dialog, 5);
  EXPECT_EQ(dialogs.errors.size(), 1);
  EXPECT_EQ(printed, kept);
  EXPECT_EQ(qpoowermemo, nullptr);
}

TEST_F(PrintDialogTest, AFailedLiveReportIsFreedAndReported) {
  Tfrmprint dialog(ADOConnection1);
  // A failed live report gives one error, frees its form and enables the button again.
  Exec(QStringLiteral("ALTER TABLE power RENAME TO power_away"));
  Click(dialog, 0);
  EXPECT_EQ(dialogs.errors.size(), 1);
  EXPECT_EQ(qpower, nullptr);
  EXPECT_TRUE(Control<QPushButton>(dialog, "BitBtn1")->isEnabled());
}

TEST(PrintDialogOpening, TheMenuOpensAFreshDialogEachTimeEvenWithPrintDisabled) {
  SettingsWindow w(Edition::English);
  // Print is disabled on the main window, yet the menu handler N5Click still opens the dialog.
  Control<QPushButton>(*w.window, "BitBtn7")->setEnabled(false);
  std::vector<const Tfrmprint*> shown;
  int freed = 0;
  w.dialogs.onModal = [&](QDialog& dialog) {
    auto* print = qobject_cast<Tfrmprint*>(&dialog);
    // The modal dialog is the one held in frmprint while it is shown.
    EXPECT_EQ(print, frmprint);
    if (print != nullptr) {
      shown.push_back(print);
      QObject::connect(print, &QObject::destroyed, [&] { ++freed; });
    }
    return int(QDialog::Rejected);
  };
  w.window->N5Click();
  EXPECT_EQ(frmprint, nullptr);
  w.window->N5Click();
  // After each close frmprint is cleared; both clicks showed a dialog and both dialogs were freed.
  EXPECT_EQ(frmprint, nullptr);
  EXPECT_EQ(shown.size(), 2u);
  EXPECT_EQ(freed, 2);
}

}  // namespace
