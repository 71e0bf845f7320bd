// The export dialog: its layout and texts in both editions, the prefix's choice, the Export click
// with the rebuild and the English files, and its opening from the main window.
#include "reports/outfrm.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <memory>

#include "link/edition.h"
#include "platform/daycount.h"
#include "platform/programfolder.h"
#include "platform/progressbar.h"
#include "reports/workbooktext.h"
#include "support/control.h"
#include "support/exportfixture.h"
#include "support/recordingdialogs.h"
#include "support/settingswindow.h"
#include "support/sheetreader.h"

namespace {

using Empty = ReadCell::Empty;

// A time stamp of 5 March 2024, 14:07:09.123 (a function: the day count has its own statics).
double March5th() { return ToDayCount(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9, 123))); }

// The dialog and its controls, found by their component names.
struct ExportDialog {
  explicit ExportDialog(Tfrmout& shown) : dialog(shown) {}

  QString Status() const { return StatusBar1Panel->text(); }

  Tfrmout& dialog;
  QLabel* Label5 = Control<QLabel>(dialog, "Label5");
  QLineEdit* Edit1 = Control<QLineEdit>(dialog, "Edit1");
  QToolButton* SpeedButton1 = Control<QToolButton>(dialog, "SpeedButton1");
  QPushButton* BitBtn1 = Control<QPushButton>(dialog, "BitBtn1");
  QStatusBar* StatusBar1 = Control<QStatusBar>(dialog, "StatusBar1");
  QLabel* StatusBar1Panel = Control<QLabel>(dialog, "StatusBar1Panel");
  TProgressBar* ProgressBar1 = Control<TProgressBar>(dialog, "ProgressBar1");
};

// The dialog on a fresh database, made on a screen of the size seen at the last check, so that
// it is not scaled.
class ExportDialogTest : public ExportTest {
 protected:
  void Make(Edition edition) {
    SetEdition(edition);
    dialog = std::make_unique<Tfrmout>(ADOConnection1);
    controls = std::make_unique<ExportDialog>(*dialog);
  }
  QString Out(const QString& name) const {
    return folder.PathOf(QStringLiteral("dataout/") + name);
  }
  QStringList OutEntries() const { return folder.Entries(QStringLiteral("dataout")); }
  void AddMemo(int bh, int mode) {
    Exec(QStringLiteral("insert into memos (bh, modename, mode, voltage) values (%1, 'm', %2, 1)")
             .arg(bh)
             .arg(mode));
  }
  int Rows(const char* table) {
    return EngineValue(QStringLiteral("select count(*) from %1").arg(QLatin1String(table))).toInt();
  }

  RecordingDialogs dialogs;
  std::unique_ptr<Tfrmout> dialog;
  std::unique_ptr<ExportDialog> controls;
};

TEST_F(ExportDialogTest, LayoutAndTextsInBothEditions) {
  struct Expected {
    Edition edition;
    const char* caption;
    QSize client;
    const char* label;
    const char* button;
    const char* state;
    int barLeft;
  };
  const Expected editions[] = {
      {Edition::English, "Export Data", {551, 163}, "Export path：", "Export", "    State", 200},
      {Edition::Chinese, "导出数据", {449, 153}, "导出路径：", "导出", "      状  态", 145}};
  for (const Expected& e : editions) {
    SCOPED_TRACE(e.caption);
    Make(e.edition);
    EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8(e.caption));
    EXPECT_EQ(dialog->size(), e.client);
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
    EXPECT_EQ(dialog->font().family(), QStringLiteral("宋体"));
    EXPECT_EQ(dialog->font().pointSize(), 9);
    EXPECT_EQ(controls->Label5->text(), QString::fromUtf8(e.label));
    EXPECT_EQ(controls->BitBtn1->text(), QString::fromUtf8(e.button));
    EXPECT_EQ(controls->SpeedButton1->text(), QStringLiteral("..."));
    EXPECT_EQ(controls->Edit1->width(), 233);
    EXPECT_EQ(controls->Edit1->text(), ProgramPath(QStringLiteral("\\dataout\\import")));
    EXPECT_EQ(controls->Status(), QString::fromUtf8(e.state));
    // The only panel reaches the right end, so that the failure text shows whole left of the bar.
    EXPECT_EQ(controls->StatusBar1Panel->width(), dialog->width());
    if (e.edition == Edition::English) {
      EXPECT_LT(controls->StatusBar1Panel->fontMetrics().horizontalAdvance(
                    QStringLiteral("Export data anomalies occur!")),
                e.barLeft);
    }
    EXPECT_EQ(controls->ProgressBar1->parentWidget(), controls->StatusBar1);
    EXPECT_EQ(controls->ProgressBar1->pos(), QPoint(e.barLeft, 5));
    EXPECT_EQ(controls->ProgressBar1->Min(), 0);
    EXPECT_EQ(controls->ProgressBar1->Max(), 100);
    EXPECT_EQ(controls->ProgressBar1->Position(), 0);
    EXPECT_EQ(controls->ProgressBar1->Step(), 10);
  }
}

TEST_F(ExportDialogTest, TheSaveDialogChoosesThePrefix) {
  struct Case {
    Edition edition;
    QString chosen;
    QString prefix;  // empty: the default stays
    const char* state;
  };
  const QString folderPath = folder.Path();
  const Case cases[] = {
      {Edition::English, folderPath + "/dataout/a.xls", folderPath + "/dataout/a.xls",
       "      State"},
      // A file in the root folder: one separator between the root and the name.
      {Edition::English, "/a.xls", "/a.xls", "      State"},
      {Edition::Chinese, "/b", "/b", "      状  态"},
      // Cancelling changes nothing.
      {Edition::English, "", "", "    State"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chosen.toStdString());
    Make(c.edition);
    controls->ProgressBar1->SetPosition(40);
    dialogs.fileName = c.chosen;
    dialogs.filters.clear();
    controls->SpeedButton1->click();
    EXPECT_EQ(dialogs.filters, QStringList{QStringLiteral("*.xls (*.xls)")});
    EXPECT_EQ(controls->Edit1->text(),
              c.prefix.isEmpty() ? ProgramPath(QStringLiteral("\\dataout\\import")) : c.prefix);
    EXPECT_EQ(controls->Status(), QString::fromUtf8(c.state));
    EXPECT_EQ(controls->ProgressBar1->Position(), c.prefix.isEmpty() ? 40 : 0);
  }
}

TEST_F(ExportDialogTest, LeavingThePrefixResetsTheStateButSwitchingWindowsDoesNot) {
  Make(Edition::English);
  controls->ProgressBar1->SetPosition(40);
  QFocusEvent switched(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
  QCoreApplication::sendEvent(controls->Edit1, &switched);
  EXPECT_EQ(controls->Status(), QStringLiteral("    State"));
  EXPECT_EQ(controls->ProgressBar1->Position(), 40);
  QFocusEvent left(QEvent::FocusOut, Qt::TabFocusReason);
  QCoreApplication::sendEvent(controls->Edit1, &left);
  EXPECT_EQ(controls->Status(), QStringLiteral("      State"));
  EXPECT_EQ(controls->ProgressBar1->Position(), 0);
}

// English edition: the stored records of every kind reach their store tables and files, the ten
// files take the default names in dataout, and the dialog closes.
TEST_F(ExportDialogTest, ExportRebuildsTheStoreTablesWritesTheTenFilesAndCloses) {
  AddMemo(7, 1);
  AddMemo(8, 1);
  AddMemo(9, 4);
  Exec(QStringLiteral("insert into powermemo (mode) values (99)"));
  Make(Edition::English);
  controls->BitBtn1->click();

  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  EXPECT_EQ(Rows("powermemo"), 2);
  EXPECT_EQ(Rows("dlxbmemo"), 1);
  EXPECT_EQ(Rows("powerysmemo"), 0);
  EXPECT_EQ(OutEntries(),
            QStringList({"import_CURRENT_HARMONIC.xls", "import_CURRENT_HARMONIC_store.xls",
                         "import_VOLTAGE HARMONIC.xls", "import_VOLTAGE HARMONIC_store.xls",
                         "import_power.xls", "import_power_factor.xls",
                         "import_power_factor_store.xls", "import_power_store.xls",
                         "import_three_power.xls", "import_three_power_store.xls"}));
  READ_SHEETS_OR_SKIP(reading, Out(QStringLiteral("import_power_store.xls")));
  ASSERT_EQ(reading.sheets.size(), 1u);
  std::vector<double> recordNumbers;
  for (const ReadCell& cell : reading.sheets[0].cells) {
    if (cell.row > 0 && cell.column == 0) recordNumbers.push_back(std::get<double>(cell.value));
  }
  EXPECT_EQ(recordNumbers, (std::vector<double>{7, 8}));
}

// While the rebuild lets the user interface run, a second click and a close are refused.
TEST_F(ExportDialogTest, TheClickRunsOnceAndTheDialogStaysUntilItEnds) {
  AddMemo(1, 1);
  AddMemo(2, 1);
  Make(Edition::English);
  bool checked = false;
  QTimer::singleShot(0, dialog.get(), [&] {
    checked = true;
    EXPECT_FALSE(controls->BitBtn1->isEnabled());
    EXPECT_EQ(controls->Status(), QStringLiteral("Export data..."));
    dialog->BitBtn1Click();
    dialog->reject();
    EXPECT_EQ(dialog->result(), 0);
  });
  controls->BitBtn1->click();
  EXPECT_TRUE(checked);
  EXPECT_EQ(Rows("powermemo"), 2);
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  EXPECT_TRUE(controls->BitBtn1->isEnabled());
  EXPECT_TRUE(dialogs.errors.isEmpty());
}

TEST_F(ExportDialogTest, AFailedExportShowsItsStateAndStaysOpen) {
  Make(Edition::English);
  controls->Edit1->setText(Out(QStringLiteral("missing/import")));
  controls->BitBtn1->click();
  EXPECT_EQ(controls->Status(), QStringLiteral("Export data anomalies occur!"));
  EXPECT_NE(dialog->result(), QDialog::Accepted);
  EXPECT_TRUE(controls->BitBtn1->isEnabled());
  EXPECT_TRUE(dialogs.messages.isEmpty());
  EXPECT_TRUE(dialogs.errors.isEmpty());

  // Once the folder exists, the next click writes the files and closes.
  ASSERT_TRUE(QDir().mkdir(Out(QStringLiteral("missing"))));
  controls->BitBtn1->click();
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  EXPECT_TRUE(QFile::exists(Out(QStringLiteral("missing/import_VOLTAGE HARMONIC_store.xls"))));
}

// A failure of the rebuild is no export failure: it is reported as any unhandled error is.
TEST_F(ExportDialogTest, AFailedRebuildIsReportedAndWritesNothing) {
  Exec(QStringLiteral("drop table dyxbmemo"));
  Make(Edition::English);
  controls->BitBtn1->click();
  EXPECT_EQ(dialogs.errors.size(), 1);
  EXPECT_EQ(controls->Status(), QStringLiteral("Export data..."));
  EXPECT_NE(dialog->result(), QDialog::Accepted);
  EXPECT_TRUE(controls->BitBtn1->isEnabled());
  EXPECT_EQ(OutEntries(), QStringList());
}

// Chinese edition: the text pasted on a worksheet, with the header line, a running number and
// the display texts of the records; every value and every line is ended.
TEST_F(ExportDialogTest, AWorksheetIsPastedFromTheDisplayTextsOfItsTable) {
  SetEdition(Edition::Chinese);
  Exec(QStringLiteral("insert into powerys (current_amp_real_index1, phase_angle, voltage, "
                      "current, frequency, rq) values (2, 60, 230, 1.25, 50, %1)")
           .arg(March5th(), 0, 'g', 17));
  Exec(QStringLiteral("insert into powerys (voltage) values (700)"));
  std::vector<ExportTable> tables = MakeExportTables(ADOConnection1);
  ExportTable& powerFactor = tables[1];
  powerFactor.query->Open();
  TProgressBar bar;
  bar.SetMax(2);

  const QStringList header{"编号",
                           "相位",
                           "电压",
                           "电压极大值",
                           "电压极小值",
                           "电压峰值",
                           "电压峰值极大值",
                           "电压峰值极小值",
                           "电流",
                           "电流极大值",
                           "电流极小值",
                           "电流峰值",
                           "电流峰值极大值",
                           "电电流峰值极小值",
                           "频率",
                           "Cos",
                           "Sin",
                           "时间"};
  const QStringList first{"1", "60.0", "230",  "0",     "0",     "0",
                          "0", "0",    " 1.3", " 0.0",  " 0.0",  "0",
                          "0", "0",    "50.0", "0.500", "0.866", "24-03-05 14:07:09:123"};
  const QStringList second{"2", " 0.0", "----", "0", "0", "0",    "0",     "0",     "0",
                           "0", "0",    "0",    "0", "0", "----", "1.000", "0.000", ""};
  const auto line = [](const QStringList& values) {
    return values.join(u'\t') + QStringLiteral("\t\r\n");
  };
  int number = 0;
  powerFactor.query->First();
  EXPECT_EQ(WorkbookTableText(powerFactor, bar, number, 100),
            line(header) + line(first) + line(second));
  EXPECT_EQ(bar.Position(), 0) << "two steps of 10 on a bar of 2 start it again each time";
  EXPECT_TRUE(powerFactor.query->Eof());

  // In blocks of one record: the header with the first block only, the numbers going on.
  number = 0;
  powerFactor.query->First();
  EXPECT_EQ(WorkbookTableText(powerFactor, bar, number, 1), line(header) + line(first));
  EXPECT_EQ(WorkbookTableText(powerFactor, bar, number, 1), line(second));
  EXPECT_EQ(WorkbookTableText(powerFactor, bar, number, 1), QString());
  EXPECT_EQ(number, 2);
}

// Chinese edition: one workbook of ten named worksheets, saved as the prefix + ".xls"; the
// dialog stays open and the user's clipboard text is put back.
TEST_F(ExportDialogTest, TheWorkbookHoldsTenNamedWorksheets) {
  Exec(QStringLiteral("insert into power (true_power, voltage, rq) values (1.25, 230, %1)")
           .arg(March5th(), 0, 'g', 17));
  Exec(QStringLiteral("insert into power (true_power, voltage) values (700, -1)"));
  AddMemo(9, 4);
  Make(Edition::Chinese);
  QGuiApplication::clipboard()->setText(QStringLiteral("the user's text"));
  controls->BitBtn1->click();

  EXPECT_EQ(controls->Status(), QStringLiteral("数据导出完成"));
  EXPECT_NE(dialog->result(), QDialog::Accepted);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("the user's text"));
  EXPECT_TRUE(dialogs.messages.isEmpty());
  EXPECT_EQ(OutEntries(), QStringList{QStringLiteral("import.xls")});

  READ_SHEETS_OR_SKIP(reading, Out(QStringLiteral("import.xls")));
  QStringList names;
  for (const ReadSheet& sheet : reading.sheets) names << sheet.name;
  EXPECT_EQ(names, QStringList({"单相功率", "单相功率因数", "三相功率", "电流谐波", "电压谐波",
                                "单相功率(存储)", "单相功率因数(存储)", "三相功率(存储)",
                                "电流谐波(存储)", "电压谐波(存储)"}));
  ASSERT_EQ(reading.sheets.size(), 10u);
  const auto cell = [&](int sheet, int row, int column) -> std::variant<Empty, double, QString> {
    for (const ReadCell& read : reading.sheets[sheet].cells) {
      if (read.row == row && read.column == column) return read.value;
    }
    return Empty{};
  };
  // Power: the header, the running number, formatted values as numbers, "----" and the time
  // stamp as texts; an empty time stamp leaves its cell empty.
  EXPECT_EQ(cell(0, 0, 0), (std::variant<Empty, double, QString>{QStringLiteral("编号")}));
  EXPECT_EQ(cell(0, 0, 1), (std::variant<Empty, double, QString>{QStringLiteral("有功")}));
  EXPECT_EQ(cell(0, 0, 22), (std::variant<Empty, double, QString>{QStringLiteral("时间")}));
  EXPECT_EQ(cell(0, 1, 0), (std::variant<Empty, double, QString>{1.0}));
  EXPECT_EQ(cell(0, 1, 1), (std::variant<Empty, double, QString>{1.3}));
  EXPECT_EQ(cell(0, 1, 9), (std::variant<Empty, double, QString>{230.0}));
  EXPECT_EQ(cell(0, 1, 21), (std::variant<Empty, double, QString>{QStringLiteral("----")}));
  EXPECT_EQ(cell(0, 1, 22),
            (std::variant<Empty, double, QString>{QStringLiteral("24-03-05 14:07:09:123")}));
  EXPECT_EQ(cell(0, 2, 0), (std::variant<Empty, double, QString>{2.0}));
  EXPECT_EQ(cell(0, 2, 1), (std::variant<Empty, double, QString>{QStringLiteral("----")}));
  EXPECT_EQ(cell(0, 2, 9), (std::variant<Empty, double, QString>{-1.0}));
  EXPECT_EQ(cell(0, 2, 22), (std::variant<Empty, double, QString>{Empty{}}));
  // An empty table: the header line alone.
  int rowsOfThreePhase = 0;
  for (const ReadCell& read : reading.sheets[2].cells)
    rowsOfThreePhase = std::max(rowsOfThreePhase, read.row + 1);
  EXPECT_EQ(rowsOfThreePhase, 1);
  EXPECT_EQ(cell(2, 0, 21), (std::variant<Empty, double, QString>{QStringLiteral("Cos")}));
  // The stored current harmonics: the running number counts from 1 in each table, before the
  // record number.
  EXPECT_EQ(cell(8, 0, 1), (std::variant<Empty, double, QString>{QStringLiteral("编号")}));
  EXPECT_EQ(cell(8, 1, 0), (std::variant<Empty, double, QString>{1.0}));
  EXPECT_EQ(cell(8, 1, 1), (std::variant<Empty, double, QString>{9.0}));
}

TEST_F(ExportDialogTest, NoRecordInAnyTableIsReportedAndSavesNothing) {
  Make(Edition::Chinese);
  QGuiApplication::clipboard()->setText(QStringLiteral("the user's text"));
  controls->BitBtn1->click();
  EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("无数据!")});
  EXPECT_EQ(controls->Status(), QStringLiteral("数据导出发生异常,请检查"));
  EXPECT_EQ(OutEntries(), QStringList());
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("the user's text"));
}

TEST_F(ExportDialogTest, AWorkbookThatCannotBeSavedIsReportedAndKeepsTheClipboard) {
  AddMemo(1, 2);
  Make(Edition::Chinese);
  controls->Edit1->setText(Out(QStringLiteral("missing/import")));
  QGuiApplication::clipboard()->setText(QStringLiteral("the user's text"));
  controls->BitBtn1->click();
  EXPECT_EQ(controls->Status(), QStringLiteral("数据导出发生异常,请检查"));
  EXPECT_TRUE(dialogs.messages.isEmpty());
  EXPECT_TRUE(dialogs.errors.isEmpty());
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("the user's text"));
  EXPECT_TRUE(controls->BitBtn1->isEnabled());

  // An empty clipboard stays empty.
  QGuiApplication::clipboard()->clear();
  controls->BitBtn1->click();
  EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
}

// The Export button and the menu item, also while the button is disabled, open a fresh dialog
// on the main window's connection and free it afterwards.
TEST(ExportDialogOpening, TheMainWindowOpensTheDialogOnItsConnection) {
  SettingsWindow w(Edition::English);
  w.folder.InstallDatabase();
  w.window->FormCreate();
  int openings = 0;
  w.dialogs.onModal = [&](QDialog& shown) {
    ++openings;
    EXPECT_EQ(&shown, frmout);
    EXPECT_EQ(shown.parentWidget(), w.window.get());
    Control<QPushButton>(shown, "BitBtn1")->click();
    return shown.result();
  };
  w.window->BitBtn32Click();
  EXPECT_EQ(frmout, nullptr);
  EXPECT_TRUE(QFile::exists(w.Path("dataout/import_power.xls")));

  QFile::remove(w.Path("dataout/import_power.xls"));
  Control<QPushButton>(*w.window, "BitBtn32")->setEnabled(false);
  w.window->N10Click();
  EXPECT_EQ(frmout, nullptr);
  EXPECT_EQ(openings, 2);
  EXPECT_TRUE(QFile::exists(w.Path("dataout/import_power.xls")));
}

}  // namespace
