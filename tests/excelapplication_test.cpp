/*
 * Drives ExcelApplication through the steps of an export: add a workbook, add and name worksheets,
 * paste clipboard text onto worksheets by index, save and quit. Each test points TMPDIR at a
 * folder of its own and saves into another, so leftovers in either folder and leaked file
 * descriptors can be checked. A paste is handed to a worker and returns at once; a failure in
 * writing it comes back from the next step, which then does nothing of its own. Saved workbooks
 * are read back to compare their cells.
 */
#include "platform/excelapplication.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "support/filebytes.h"
#include "support/sheetreader.h"

namespace {

// Evaluates the step once and, on failure, prints the step's own text with the reason it returned.
#define EXPECT_DONE(step)                                                       \
  do {                                                                          \
    const SheetResult result = (step);                                          \
    EXPECT_TRUE(result.Ok()) << #step << ": " << result.Reason().toStdString(); \
  } while (false)

// The export's ten worksheet names in order; the last five repeat the first five with a suffix.
const QStringList sheetNames{
    "单相功率",       "单相功率因数",       "三相功率",       "电流谐波",       "电压谐波",
    "单相功率(存储)", "单相功率因数(存储)", "三相功率(存储)", "电流谐波(存储)", "电压谐波(存储)"};

// Paste takes its text from the system clipboard, so each test sets the clipboard right before
// pasting.
void PutOnClipboard(const QString& text) { QGuiApplication::clipboard()->setText(text); }

// Hidden entries are listed too, so a leftover dot-file still counts.
QStringList Entries(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

// Counts this process's open file descriptors through /proc on Linux; comparing counts from before
// and after shows whether the worker closed its files.
qsizetype OpenFileCount() {
  return QDir(QStringLiteral("/proc/self/fd"))
      .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)
      .size();
}

// The application's temporary files go to a folder of the test's own, watched for leftovers.
class ExcelApplicationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The previous value is kept so that TearDown can put it back for later tests.
    previousTemporaryFolder_ = qgetenv("TMPDIR");
    qputenv("TMPDIR", temporaryFolder.path().toLocal8Bit());
  }
  void TearDown() override { qputenv("TMPDIR", previousTemporaryFolder_); }

  QString Target(const QString& name) const { return targetFolder.filePath(name); }

  // A new workbook of ten worksheets with the export's names.
  void PrepareWorkbook(ExcelApplication& excel) {
    // WorkbooksAdd gives one worksheet and SheetsAdd(9) makes ten; alerts are switched off so that
    // a later SaveAs may replace an existing file.
    excel.SetVisible(false);
    EXPECT_DONE(excel.WorkbooksAdd());
    EXPECT_DONE(excel.SheetsAdd(9));
    excel.SetDisplayAlerts(false);
    // Worksheet indexes start at 1.
    for (int index = 1; index <= 10; ++index) {
      EXPECT_DONE(excel.SetWorksheetName(index, sheetNames[index - 1]));
    }
  }

  QTemporaryDir temporaryFolder;
  QTemporaryDir targetFolder;

 private:
  QByteArray previousTemporaryFolder_;
};

TEST_F(ExcelApplicationTest, SavesTenNamedWorksheetsWithThePastedTables) {
  const QString path = Target(QStringLiteral("import.xls"));
  const qsizetype openFiles = OpenFileCount();
  {
    ExcelApplication excel;
    PrepareWorkbook(excel);
    for (int index = 1; index <= 10; ++index) {
      // Every line ends with a tab before CRLF; the header has four cells.
      QString text = QStringLiteral("编号\t有功\t电压\t时间\t\r\n");
      // Only sheet 1 and its stored counterpart, sheet 6, get data rows.
      if (index == 1 || index == 6) {
        text += QStringLiteral(
            "1\t 2.60\t----\t24-03-05 14:07:09:123\t\r\n"
            "2\t-600.0\t230\t24-03-05 14:07:10:000\t\r\n");
      }
      // Sheet 10 is pasted from an empty clipboard and must come back with no cells at all.
      PutOnClipboard(index == 10 ? QString() : text);
      EXPECT_DONE(excel.Paste(index));
    }
    EXPECT_DONE(excel.SaveAs(path));
    excel.Quit();
    // The temporary folder is already empty after Quit, before the object is destroyed.
    EXPECT_TRUE(Entries(temporaryFolder.path()).isEmpty());
  }
  EXPECT_EQ(OpenFileCount(), openFiles);  // also of the worksheet left empty
  EXPECT_EQ(Entries(targetFolder.path()), QStringList{QStringLiteral("import.xls")});
  EXPECT_TRUE(FileBytes(path).startsWith("PK\x03\x04"));  // the zip of an xlsx workbook

  READ_SHEETS_OR_SKIP(reading, path);
  QStringList names;
  for (const ReadSheet& sheet : reading.sheets) names << sheet.name;
  EXPECT_EQ(names, sheetNames);
  ASSERT_EQ(reading.sheets.size(), 10u);
  // A ReadCell holds a zero-based row, a column and a value.
  const std::vector<ReadCell> header{{0, 0, QStringLiteral("编号")},
                                     {0, 1, QStringLiteral("有功")},
                                     {0, 2, QStringLiteral("电压")},
                                     {0, 3, QStringLiteral("时间")}};
  std::vector<ReadCell> records = header;
  // Numeric texts come back as numbers, " 2.60" as 2.6 and "-600.0" as -600, while "----" and the
  // time stamps stay text.
  records.insert(records.end(), {{1, 0, 1.0},
                                 {1, 1, 2.6},
                                 {1, 2, QStringLiteral("----")},
                                 {1, 3, QStringLiteral("24-03-05 14:07:09:123")},
                                 {2, 0, 2.0},
                                 {2, 1, -600.0},
                                 {2, 2, 230.0},
                                 {2, 3, QStringLiteral("24-03-05 14:07:10:000")}});
  for (int index = 1; index <= 10; ++index) {
    SCOPED_TRACE(index);
    const std::vector<ReadCell> expected = index == 1 || index == 6 ? records
                                           : index == 10            ? std::vector<ReadCell>{}
                                                                    : header;
    EXPECT_EQ(reading.sheets[index - 1].cells, expected);
  }
}

TEST_F(ExcelApplicationTest, AnUnwritableFolderFailsTheSaveAndLeavesNothing) {
  const QString path = Target(QStringLiteral("dataout/import.xls"));  // no such folder
  ExcelApplication excel;
  PrepareWorkbook(excel);
  PutOnClipboard(QStringLiteral("编号\t\r\n1\t\r\n"));
  EXPECT_DONE(excel.Paste(1));
  const SheetResult saved = excel.SaveAs(path);
  ASSERT_FALSE(saved.Ok());
  // The reason goes on past the path with the system's message, so only its start is compared.
  EXPECT_TRUE(saved.Reason().startsWith(QStringLiteral("Cannot create ") + path + ": "))
      << saved.Reason().toStdString();
  excel.Quit();
  EXPECT_TRUE(Entries(temporaryFolder.path()).isEmpty());
  EXPECT_TRUE(Entries(targetFolder.path()).isEmpty());
}

// A text of many lines, which the worker is still writing when the call that follows the paste
// comes.
QString LongText() {
  QString text = QStringLiteral("编号\t\r\n");
  // 5000 lines of three cells each, plus the one-cell header, give the 15001 cells checked when a
  // later line fails.
  for (int line = 1; line <= 5000; ++line)
    text += QString::number(line) + QStringLiteral("\t----\t 2.60\t\r\n");
  return text;
}

TEST_F(ExcelApplicationTest, AWorkbookNeverSavedLeavesNothing) {
  const qsizetype openFiles = OpenFileCount();
  // Runs once with Quit and once with the destructor alone; both ways must remove the worker's
  // files and close its descriptors.
  for (const bool quit : {true, false}) {
    SCOPED_TRACE(quit ? "Quit" : "end of the object");
    {
      ExcelApplication excel;
      PrepareWorkbook(excel);
      PutOnClipboard(QStringLiteral("编号\t\r\n1\t\r\n"));
      EXPECT_DONE(excel.Paste(1));
      PutOnClipboard(LongText());
      EXPECT_DONE(excel.Paste(2));
      // The long paste is still being written, so temporary files exist at this point.
      EXPECT_FALSE(Entries(temporaryFolder.path()).isEmpty());
      if (quit) excel.Quit();
    }
    EXPECT_TRUE(Entries(temporaryFolder.path()).isEmpty());
    EXPECT_TRUE(Entries(targetFolder.path()).isEmpty());
    EXPECT_EQ(OpenFileCount(), openFiles);
  }
}

// The worker's failure to write a pasted text (here a value beyond a cell's 32,767 characters)
// comes back from the next step, which does not do its own work; the workbook goes on from there.
TEST_F(ExcelApplicationTest, AFailedPasteIsReportedByTheNextStep) {
  const QString path = Target(QStringLiteral("import.xls"));
  const QString failure = QStringLiteral("Cannot paste on worksheet \"单相功率\": ");
  for (const bool saveNext : {false, true}) {
    SCOPED_TRACE(saveNext ? "SaveAs next" : "Paste next");
    ExcelApplication excel;
    PrepareWorkbook(excel);
    // The 32,768-character line comes after 5000 good lines, so the worker writes those first.
    PutOnClipboard(LongText() + QString(32768, u'a') + QStringLiteral("\t\r\n"));
    // Paste returns Ok because the failure is not known yet.
    EXPECT_DONE(excel.Paste(1));
    PutOnClipboard(QStringLiteral("1\t\r\n"));
    // Whichever step comes next returns the failure and does nothing else: SaveAs writes no file
    // and Paste(2) pastes nothing, which is why Paste(2) succeeds afterwards.
    const SheetResult next = saveNext ? excel.SaveAs(path) : excel.Paste(2);
    EXPECT_TRUE(next.Reason().startsWith(failure)) << next.Reason().toStdString();
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_DONE(excel.Paste(2));
    EXPECT_DONE(excel.SaveAs(path));
    excel.Quit();
    EXPECT_TRUE(Entries(temporaryFolder.path()).isEmpty());

    READ_SHEETS_OR_SKIP(reading, path);
    ASSERT_EQ(reading.sheets.size(), 10u);
    EXPECT_EQ(reading.sheets[1].cells, (std::vector<ReadCell>{{0, 0, 1.0}}));
    EXPECT_EQ(reading.sheets[0].cells.size(), 1u + 3 * 5000) << "the lines before the failure";
    // Removed so that the next pass starts with no file and its exists check means something.
    ASSERT_TRUE(QFile::remove(path));
  }
}

// A table pasted in blocks: each block below the rows of those before it; a paste that starts
// higher is refused, on the spot when it starts at or above the last paste's first row, else by
// the next step once the worker has met the rows it would overwrite.
TEST_F(ExcelApplicationTest, PastesOnAWorksheetGoDownwards) {
  const QString path = Target(QStringLiteral("import.xls"));
  ExcelApplication excel;
  PrepareWorkbook(excel);
  PutOnClipboard(QStringLiteral("编号\t有功\t\r\n1\t2.5\t\r\n"));
  // Paste(sheet, row) places text at a 1-based row; this block fills rows 1 and 2, and the next
  // fills rows 3 and 4.
  EXPECT_DONE(excel.Paste(1, 1));
  PutOnClipboard(QStringLiteral("2\t----\t\r\n3\t7\t\r\n"));
  EXPECT_DONE(excel.Paste(1, 3));
  // Row 3 is the last paste's first row, so the repeat is refused on the spot.
  EXPECT_EQ(excel.Paste(1, 3).Reason(), "Worksheet \"单相功率\" already holds pasted text");
  EXPECT_EQ(excel.Paste(1, 0).Reason(), "There is no row 0");
  PutOnClipboard(QStringLiteral("9\t\r\n"));
  // Row 4 lies below row 3, so it is accepted now; the worker later finds rows 3 and 4 already
  // filled.
  EXPECT_DONE(excel.Paste(1, 4));
  // The conflict comes back from this Paste(2), which pastes nothing, so sheet 2 stays empty and
  // the "9" never appears.
  EXPECT_EQ(excel.Paste(2).Reason(),
            "Cannot paste on worksheet \"单相功率\" at row 4: the rows down to 4 hold pasted text");
  PutOnClipboard(QStringLiteral("4\t8\t\r\n"));
  // Row 6 lies below every filled row; it reads back as zero-based row 5, leaving row index 4
  // empty.
  EXPECT_DONE(excel.Paste(1, 6));
  EXPECT_DONE(excel.SaveAs(path));
  excel.Quit();

  READ_SHEETS_OR_SKIP(reading, path);
  ASSERT_EQ(reading.sheets.size(), 10u);
  EXPECT_EQ(reading.sheets[0].cells, (std::vector<ReadCell>{{0, 0, QStringLiteral("编号")},
                                                            {0, 1, QStringLiteral("有功")},
                                                            {1, 0, 1.0},
                                                            {1, 1, 2.5},
                                                            {2, 0, 2.0},
                                                            {2, 1, QStringLiteral("----")},
                                                            {3, 0, 3.0},
                                                            {3, 1, 7.0},
                                                            {5, 0, 4.0},
                                                            {5, 1, 8.0}}));
  EXPECT_TRUE(reading.sheets[1].cells.empty());
}

TEST_F(ExcelApplicationTest, ReplacesAnExistingFileOnlyWithAlertsOff) {
  const QString path = Target(QStringLiteral("import.xls"));
  QFile earlier(path);
  ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
  earlier.write("earlier workbook");
  earlier.close();

  ExcelApplication excel;
  EXPECT_DONE(excel.WorkbooksAdd());
  const SheetResult refused = excel.SaveAs(path);
  // With alerts on, an existing file is refused and left unchanged byte for byte.
  EXPECT_EQ(refused.Reason(), path + " already exists");
  EXPECT_EQ(FileBytes(path), "earlier workbook");
  excel.SetDisplayAlerts(false);
  EXPECT_DONE(excel.SaveAs(path));
  EXPECT_TRUE(FileBytes(path).startsWith("PK"));
  EXPECT_EQ(Entries(targetFolder.path()), QStringList{QStringLiteral("import.xls")});

  READ_SHEETS_OR_SKIP(reading, path);
  // A workbook made by WorkbooksAdd alone has one empty worksheet, named Sheet1.
  ASSERT_EQ(reading.sheets.size(), 1u);
  EXPECT_EQ(reading.sheets[0].name, QStringLiteral("Sheet1"));
  EXPECT_TRUE(reading.sheets[0].cells.empty());
}

TEST_F(ExcelApplicationTest, RefusesStepsOutOfTurnWithTheReason) {
  ExcelApplication excel;
  // Before any workbook exists, adding worksheets, pasting and saving are all refused.
  EXPECT_EQ(excel.SheetsAdd(9).Reason(),
            "Worksheets are added to a new workbook before anything is pasted");
  EXPECT_EQ(excel.Paste(1).Reason(), "No workbook takes pasted text");
  EXPECT_EQ(excel.SaveAs(Target("a.xls")).Reason(), "No workbook to save");

  EXPECT_DONE(excel.WorkbooksAdd());
  EXPECT_EQ(excel.WorkbooksAdd().Reason(), "A workbook is already open");
  // SheetsAdd(2) gives three worksheets, so indexes 4 and 0 are out of range.
  EXPECT_DONE(excel.SheetsAdd(2));
  EXPECT_EQ(excel.SetWorksheetName(4, "x").Reason(), "There is no worksheet 4 of 3");
  EXPECT_EQ(excel.SetWorksheetName(0, "x").Reason(), "There is no worksheet 0 of 3");
  struct Case {
    QString name;
    QString reason;
  };
  for (const Case& c : {
           // Names clash without regard to case, so "sheet2" collides with the default Sheet2.
           Case{"sheet2", "Another worksheet is named \"sheet2\""},
           Case{"", "A worksheet name has 1 to 31 characters: \"\""},
           Case{QString(32, u'谐'),
                "A worksheet name has 1 to 31 characters: \"" + QString(32, u'谐') + "\""},
           Case{"a/b", "A worksheet name holds none of []:*?/\\: \"a/b\""},
           Case{"'a", "A worksheet name neither begins nor ends with an apostrophe: \"'a\""},
       }) {
    EXPECT_EQ(excel.SetWorksheetName(1, c.name).Reason(), c.reason);
  }
  // Giving a worksheet its own name again is allowed, and 31 characters is the longest name
  // accepted.
  EXPECT_DONE(excel.SetWorksheetName(1, "Sheet1"));
  EXPECT_DONE(excel.SetWorksheetName(1, QString(31, u'谐')));

  PutOnClipboard(QStringLiteral("1\t\r\n"));
  EXPECT_DONE(excel.Paste(3));
  EXPECT_EQ(excel.Paste(3).Reason(), "Worksheet \"Sheet3\" already holds pasted text");
  EXPECT_EQ(excel.Paste(4).Reason(), "There is no worksheet 4 of 3");
  // Once anything has been pasted, naming and adding worksheets are refused.
  EXPECT_EQ(excel.SetWorksheetName(2, "x").Reason(),
            "Worksheets are named in a new workbook before anything is pasted");
  EXPECT_EQ(excel.SheetsAdd(1).Reason(),
            "Worksheets are added to a new workbook before anything is pasted");
  EXPECT_DONE(excel.SaveAs(Target("a.xls")));
  // After SaveAs the workbook takes no more text, with the same reason as before any workbook
  // existed.
  EXPECT_EQ(excel.Paste(1).Reason(), "No workbook takes pasted text");
}

}  // namespace
