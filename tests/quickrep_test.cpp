/*
 * Checks the banded report engine end to end against a demo report bound to the power table.
 * Prepare counts the pages a data set needs, LayoutPage rebuilds one page as positioned bands and
 * texts, and WritePdf and Preview draw those pages. Each fixture test refills the table and calls
 * Prepare before any LayoutPage. It then compares band tops, record numbers and printed texts with
 * page geometry worked out from the constants below. WrapText, the caption line breaker, is also
 * tested on its own with its own metrics.
 */
#include "platform/quickrep.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/errors.h"
#include "platform/qrcontrols.h"
#include "platform/qrpreview.h"
#include "platform/reporttext.h"
#include "support/dataawarefixture.h"
#include "support/demoreport.h"
#include "support/pagetexts.h"
#include "support/recordingdialogs.h"

namespace {

constexpr double pageHeight = 210;
constexpr double headerTop = 10;
constexpr double columnHeaderTop = headerTop + 18.5;
constexpr double firstDetailTop = columnHeaderTop + 16.1;
constexpr double footerTop = pageHeight - 10 - 10.8;

// Band types in the order the layout emits them, so whole pages compare at once.
std::vector<TQRBandType> BandTypes(const TQRPage& page) {
  std::vector<TQRBandType> types;
  for (const TQRPage::Band& band : page.bands) types.push_back(band.type);
  return types;
}

// The texts whose tops lie on the line at top, from left to right.
QStringList TextLine(const TQRPage& page, double top) {
  // Tops are compared with qFuzzyCompare rather than ==, so a top reached by a different sum of
  // the same doubles still matches.
  std::vector<const TQRPage::Text*> line;
  for (const TQRPage::Text& text : page.texts) {
    if (qFuzzyCompare(text.box.top(), top)) line.push_back(&text);
  }
  std::sort(line.begin(), line.end(), [](const TQRPage::Text* a, const TQRPage::Text* b) {
    return a->box.left() < b->box.left();
  });
  QStringList texts;
  for (const TQRPage::Text* text : line) texts << text->text;
  return texts;
}

class QuickRepTest : public DataAwareTest {
 protected:
  // The report member is already built over ADOTable1 when SetUp runs, since fixture members are
  // constructed first.
  void SetUp() override {
    DataAwareTest::SetUp();
    SetRangeHandlers(ADOTable1);
  }

  // Empties power and fills it with rows again.
  void Refill(int rows) {
    // The table is closed around the delete and the refill and opened again last, so the reopened
    // table holds exactly the new rows.
    ADOTable1.Close();
    Exec(QStringLiteral("delete from power"));
    FillDemoRows(ADOConnection1, rows);
    ADOTable1.Open();
  }

  // output is a fresh temporary folder for written PDFs, removed with the fixture.
  DemoReport report{&ADOTable1};
  QTemporaryDir output;
};

TEST_F(QuickRepTest, PagesHoldTheRecordsThatFit) {
  const struct {
    int records;
    int pages;
  } cases[] = {{0, 1}, {1, 1}, {28, 1}, {29, 2}, {56, 2}, {85, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.records);
    Refill(c.records);
    EXPECT_EQ(report.Prepare(), c.pages);
    EXPECT_EQ(report.PageCount(), c.pages);
  }

  // A detail band a little taller leaves the 28th record for the next page.
  Refill(28);
  // At 5.2 per band, 144.6 / 5.2 leaves room for only 27 details. Page 1 then holds the two
  // headers, the footer and 27 details.
  report.DetailBand1->SetHeight(5.2);
  EXPECT_EQ(report.Prepare(), 2);
  EXPECT_EQ(report.LayoutPage(1).bands.size(), 3u + 27u);
}

TEST_F(QuickRepTest, EveryPageCarriesTheBandsInPageOrder) {
  Refill(85);
  ASSERT_EQ(report.Prepare(), 4);
  int nextRecord = 0;
  for (int number = 1; number <= 4; ++number) {
    SCOPED_TRACE(number);
    const TQRPage page = report.LayoutPage(number);
    EXPECT_EQ(page.number, number);
    // Every page but the last holds 28 records, and page 4 holds the one left of 85. Record
    // numbers start at 0 and run on from page to page.
    const int details = number < 4 ? 28 : 1;
    std::vector<TQRBandType> expected = {rbPageHeader, rbColumnHeader};
    expected.insert(expected.end(), details, rbDetail);
    expected.push_back(rbPageFooter);
    ASSERT_EQ(BandTypes(page), expected);

    EXPECT_DOUBLE_EQ(page.bands[0].box.top(), headerTop);
    EXPECT_DOUBLE_EQ(page.bands[1].box.top(), columnHeaderTop);
    for (int i = 0; i < details; ++i) {
      const TQRPage::Band& detail = page.bands[2 + i];
      EXPECT_EQ(detail.record, nextRecord++);
      // Details stack 5 apart with no gap from 44.6, and none may reach past the footer's top.
      EXPECT_DOUBLE_EQ(detail.box.top(), firstDetailTop + i * 5.0);
      EXPECT_LE(detail.box.bottom(), footerTop);
    }
    EXPECT_DOUBLE_EQ(page.bands.back().box.top(), footerTop);
    EXPECT_DOUBLE_EQ(page.bands.back().box.bottom(), pageHeight - 10);
    for (const TQRPage::Band& band : page.bands) {
      // Every band spans the same 277 from the left margin of 10, so all right edges lie at 287.
      EXPECT_DOUBLE_EQ(band.box.left(), 10);
      EXPECT_DOUBLE_EQ(band.box.width(), 277);
    }
    EXPECT_EQ(TextsOf(page, QStringLiteral("QRLabel1")), QStringList{"谐波功率测试报告"});
  }
  EXPECT_EQ(nextRecord, 85);
}

TEST_F(QuickRepTest, AnEmptyDataSetPrintsTheHeadersAndTheFooter) {
  // The fixture starts with an empty power table.
  ASSERT_EQ(ADOTable1.RecordCount(), 0);
  ASSERT_EQ(report.Prepare(), 1);
  const TQRPage page = report.LayoutPage(1);
  EXPECT_EQ(BandTypes(page), (std::vector{rbPageHeader, rbColumnHeader, rbPageFooter}));
  // QRExpr1 prints the page number, here 1. The detail text QRDBText1 prints nothing because no
  // detail band is laid out.
  EXPECT_EQ(TextsOf(page, QStringLiteral("QRExpr1")), QStringList{"1"});
  EXPECT_EQ(TextsOf(page, QStringLiteral("QRLabel31")), QStringList{"Approval by："});
  EXPECT_TRUE(TextsOf(page, QStringLiteral("QRDBText1")).isEmpty());
  // Pages are numbered from 1, and a number past PageCount throws out_of_range.
  EXPECT_THROW(report.LayoutPage(2), std::out_of_range);
}

TEST_F(QuickRepTest, LabelsWrittenAfterPreparationPrintWithEachPageNumber) {
  Refill(60);
  const int pages = report.Prepare();
  ASSERT_EQ(pages, 3);
  // Both captions change after Prepare, and LayoutPage reads them again, so every page shows them
  // beside its own number.
  report.QRLabel9->SetCaption(QStringLiteral("Total %1   Page").arg(pages));
  report.QRLabel4->SetCaption(QStringLiteral("Operator： Wang"));
  for (int number = 1; number <= pages; ++number) {
    const TQRPage page = report.LayoutPage(number);
    EXPECT_EQ(
        TextLine(page, headerTop + 12),
        (QStringList{"Mode：", "kW/1phase", QString::number(number), "Page", "Total 3   Page"}));
    EXPECT_EQ(TextsOf(page, QStringLiteral("QRLabel4")), QStringList{"Operator： Wang"});
  }
}

TEST_F(QuickRepTest, DataTextsAreTheDisplayTextsOfTheirRecords) {
  Refill(40);
  // A handler that throws leaves its text empty for that record alone.
  ADOTable1.FieldByName(QStringLiteral("voltage"))->OnGetText = [](TField* Sender, QString& Text,
                                                                   bool) {
    // Records whose voltage range index is 1 throw from the text handler. The others print the
    // stored value behind a V.
    if (Sender->DataSet()->FieldByName(QStringLiteral("volt_amp_real_index"))->AsInteger() == 1) {
      throw ConversionError("no voltage");
    }
    Text = QStringLiteral("V") + Sender->AsString();
  };
  // The cursor is moved before Prepare. The RecNo check at the end then shows that layout starts
  // from the first record and leaves the cursor where MoveBy(5) put it, on 1-based record 6.
  ADOTable1.MoveBy(5);
  ASSERT_EQ(report.Prepare(), 2);

  const TQRPage page = report.LayoutPage(2);
  const QStringList truePower = TextsOf(page, QStringLiteral("QRDBText6"));
  // 40 records put 28 on page 1, so page 2 holds records 28 to 39: twelve true-power texts.
  ASSERT_EQ(truePower.size(), 12);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(truePower[i], PowerRowText(28 + i));
  // Records 29, 33 and 37 have the voltage range 1.
  EXPECT_EQ(TextsOf(page, QStringLiteral("QRDBText1")).size(), 9);
  // The first voltage on page 2 belongs to record 28. It passes through the handler and is
  // formatted with 15 significant digits.
  EXPECT_EQ(TextsOf(page, QStringLiteral("QRDBText1")).front(),
            QStringLiteral("V") + QString::number((1028 + 0.56789) / 7, 'g', 15));

  // A data text starts at its bounds, is as wide as its text and is cut off at the band's edges.
  for (const TQRPage::Text& text : page.texts) {
    if (text.name != QStringLiteral("QRDBText21")) continue;
    // 10 + 20 × 277 / 21 + 0.5 is about 274.31. The clip's right edge is the band's, 10 + 277 =
    // 287.
    EXPECT_DOUBLE_EQ(text.box.left(), 10 + 20 * 277.0 / 21 + 0.5);
    EXPECT_EQ(text.box.width(), ReportTextMetrics(text.font).Width(text.text));
    EXPECT_DOUBLE_EQ(text.clip.right(), 287);
  }
  // Laying out pages leaves the data set on its record, and its listeners hear nothing.
  EXPECT_EQ(ADOTable1.RecNo(), 6);
}

TEST_F(QuickRepTest, DataTextsBindToTheirFieldsByNameWithoutRegardToCase) {
  Refill(3);
  report.findChild<TQRDBText*>(QStringLiteral("QRDBText6"))
      ->SetDataField(QStringLiteral("TRUE_Power"));
  ASSERT_EQ(report.Prepare(), 1);
  EXPECT_EQ(TextsOf(report.LayoutPage(1), QStringLiteral("QRDBText6")),
            (QStringList{PowerRowText(0), PowerRowText(1), PowerRowText(2)}));

  report.findChild<TQRDBText*>(QStringLiteral("QRDBText6"))
      ->SetDataField(QStringLiteral("truepower"));
  // A name that matches no field, even ignoring case, makes Prepare throw DatabaseError.
  EXPECT_THROW(report.Prepare(), DatabaseError);
}

TEST_F(QuickRepTest, MistakesInTheLayoutAreReported) {
  // A second detail band is refused when it is built. PAGECOUNT is refused as an expression. Each
  // throws its own exception type.
  EXPECT_THROW(TQRBand(&report, rbDetail, QStringLiteral("DetailBand2")), std::logic_error);
  EXPECT_THROW(report.QRExpr1->SetExpression(QStringLiteral("PAGECOUNT")), std::invalid_argument);

  // A detail band taller than a page fails only when there are records to print.
  report.DetailBand1->SetHeight(150);
  // A 150-high band exceeds the 144.6 between column header and footer, yet with no records
  // Prepare still returns one page.
  EXPECT_EQ(report.Prepare(), 1);
  Refill(1);
  EXPECT_THROW(report.Prepare(), std::logic_error);
}

TEST(WrapText, BlanksKeepTheirWidthAndPushTheUnitDown) {
  const ReportTextMetrics metrics(ReportFont(QStringLiteral("Arial"), 10));
  const double blank = metrics.Width(QStringLiteral(" "));
  // The width holds the word plus two and a half blanks, so exactly two blanks fit behind it.
  // perLine is how many blanks fill a line on their own.
  const double width = metrics.Width(QStringLiteral("voltage")) + 2.5 * blank;

  // Two blanks fit behind the word; the third breaks the line and goes; the other blanks fill
  // lines of their own, as many as fit in a line.
  const int perLine = static_cast<int>(width / blank);
  const QString caption = QStringLiteral("voltage") + QString(3 + perLine + 2, ' ') + 'V';
  const QStringList lines = WrapText(caption, width, metrics);
  EXPECT_EQ(lines, (QStringList{"voltage  ", QString(perLine, ' '), QStringLiteral(" V")}));
  // The 1e-6 allows for floating-point rounding in the measured widths.
  for (const QString& line : lines) EXPECT_LE(metrics.Width(line), width + 1e-6);

  // Fewer blanks leave the unit on the first line.
  EXPECT_EQ(WrapText(QStringLiteral("power kW"), 100, metrics), QStringList{"power kW"});
  // A line breaks before a word that does not fit behind the blank.
  EXPECT_EQ(WrapText(QStringLiteral("voltage peak"), width, metrics),
            (QStringList{"voltage ", "peak"}));
  // Runs of full-width blanks count as blanks.
  EXPECT_EQ(WrapText(QStringLiteral("voltage　　　　　　　　V"), width, metrics).last().right(1),
            "V");
  // An empty caption gives no lines at all, not one empty line.
  EXPECT_TRUE(WrapText(QString(), width, metrics).isEmpty());
}

TEST(WrapText, AWordWiderThanTheLineBreaksInsideTheWord) {
  const ReportTextMetrics metrics(ReportFont(QStringLiteral("宋体"), 9));
  // The 0.01 slack keeps three m's inside the width despite rounding, so seven m's break as 3, 3,
  // 1.
  const double width = metrics.Width(QStringLiteral("mmm")) + 0.01;
  EXPECT_EQ(WrapText(QStringLiteral("mmmmmmm"), width, metrics), (QStringList{"mmm", "mmm", "m"}));
  // A short word before a long one keeps its blank on a line of its own, and the long word then
  // breaks as before.
  EXPECT_EQ(WrapText(QStringLiteral("a mmmmmmm"), width, metrics),
            (QStringList{"a ", "mmm", "mmm", "m"}));
  const double twoCharacters = metrics.Width(QStringLiteral("电压")) + 0.01;
  // Text without blanks breaks between characters, two per line here.
  EXPECT_EQ(WrapText(QStringLiteral("电压峰值最小"), twoCharacters, metrics),
            (QStringList{"电压", "峰值", "最小"}));
  // Every line holds a character, however narrow the label.
  EXPECT_EQ(WrapText(QStringLiteral("ab"), 0, metrics), (QStringList{"a", "b"}));
}

TEST_F(QuickRepTest, WrappedCaptionsPrintLineUnderLineInsideTheirBounds) {
  auto* caption = report.findChild<TQRLabel*>(QStringLiteral("QRLabel101"));
  const QString text = QStringLiteral("voltage") + QString(60, ' ') + QStringLiteral("V");
  caption->SetCaption(text);
  report.Prepare();
  const TQRPage page = report.LayoutPage(1);
  const ReportTextMetrics metrics(report.Font());
  const QStringList lines = WrapText(text, caption->Bounds().width(), metrics);
  // ceil counts a last, partly fitting line as printed. Its clip then cuts it at the band's
  // bottom.
  const int fitting =
      static_cast<int>(std::ceil(caption->Bounds().height() / metrics.LineHeight()));
  // The 60 blanks must wrap into more lines than fit, otherwise no line would be dropped.
  ASSERT_GT(lines.size(), fitting);

  std::vector<const TQRPage::Text*> printed;
  for (const TQRPage::Text& line : page.texts) {
    if (line.name == caption->objectName()) printed.push_back(&line);
  }
  // Lines past the fitting count are dropped, not printed outside the bounds.
  ASSERT_EQ(static_cast<int>(printed.size()), fitting);
  for (int i = 0; i < fitting; ++i) {
    EXPECT_EQ(printed[i]->text, lines[i]);
    // The label lies 0.5 below the column header's top, and each next line is one line height
    // lower.
    EXPECT_DOUBLE_EQ(printed[i]->box.top(), columnHeaderTop + 0.5 + i * metrics.LineHeight());
    // Clipping stops at the column header's bottom, 16.1 below its top.
    EXPECT_DOUBLE_EQ(printed[i]->clip.bottom(), columnHeaderTop + 16.1);
  }
}

TEST_F(QuickRepTest, AFittedCaptionShrinksWrapsAndElidesToStayInsideItsBounds) {
  // The operator's label, 60 mm wide, in the report's 宋体 9 pt.
  TQRLabel* label = report.QRLabel4;
  label->SetFitToBounds(true);
  const double oneLine = ReportTextMetrics(report.Font()).LineHeight();
  QFont smallest = report.Font();
  smallest.setPointSizeF(5);
  const double smallLine = ReportTextMetrics(smallest).LineHeight();
  const QString words = QStringLiteral("Induction motor M3, feeder B, north hall; ");
  struct Case {
    QString caption;
    double height;
    int lines;
    double smallest;  // the font's size lies between these
    double largest;
  };
  // The short caption fits at full size, and one run of words shrinks onto one line. Two runs wrap
  // onto two lines in a box 2.2 lines high. Twenty runs do not fit even at 5 pt, so as many 5 pt
  // lines as fit in 8 print.
  const Case cases[] = {
      {QStringLiteral("Operator： Wang"), oneLine, 1, 9, 9},
      {QStringLiteral("Operator： ") + words, oneLine, 1, 5.5, 8.5},
      {QStringLiteral("Operator： ") + words.repeated(2), 2.2 * oneLine, 2, 5.5, 8.5},
      {QStringLiteral("Operator： ") + words.repeated(20), 8,
       static_cast<int>(std::floor(8 / smallLine)), 5, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption.toStdString());
    label->SetBounds(0, 2, 60, c.height);
    label->SetCaption(c.caption);
    // The label's bounds are relative to the footer band, so on the page they shift by its left of
    // 10 and its top at footerTop.
    const QRectF bounds(10, footerTop + 2, 60, c.height);
    report.Prepare();
    const TQRPage page = report.LayoutPage(1);
    std::vector<const TQRPage::Text*> printed;
    for (const TQRPage::Text& text : page.texts) {
      if (text.name == label->objectName()) printed.push_back(&text);
    }
    ASSERT_EQ(static_cast<int>(printed.size()), c.lines);
    QStringList lines;
    for (const TQRPage::Text* text : printed) {
      lines << text->text;
      EXPECT_TRUE(bounds.contains(text->box)) << text->text.toStdString();
      EXPECT_EQ(text->clip, bounds);
      EXPECT_GE(text->font.pointSizeF(), c.smallest);
      EXPECT_LE(text->font.pointSizeF(), c.largest);
    }
    if (c.lines == 1) {
      // A lone line keeps the baseline of the report's full-size font even when its own font
      // shrank.
      EXPECT_DOUBLE_EQ(printed.front()->baseline,
                       bounds.top() + ReportTextMetrics(report.Font()).Ascent())
          << "on the line of its own font";
    }
    // Above 5 pt every word prints. At the 5 pt floor the tail is cut, and the last line ends with
    // U+2026.
    if (c.largest > 5) {
      EXPECT_EQ(lines.join(' ').simplified(), c.caption.simplified()) << "every word prints";
    } else {
      EXPECT_TRUE(lines.back().endsWith(QChar(0x2026))) << "the rest gives way to an ellipsis";
    }
  }
}

TEST_F(QuickRepTest, PagesAreWrittenToAPdfWithTheirChineseTexts) {
  // 30 records make two pages: record 27 is the last on page 1, and records 28 and 29 are on page
  // 2.
  Refill(30);
  report.Prepare();
  report.QRLabel9->SetCaption(QStringLiteral("Total 2   Page"));
  const QString path = output.filePath(QStringLiteral("report.pdf"));
  report.WritePdf(path);

  // PdfText separates pages with form feeds, and SkipEmptyParts drops empty pieces.
  const QStringList pages = PdfText(path).split('\f', Qt::SkipEmptyParts);
  ASSERT_EQ(pages.size(), 2);
  for (int number = 1; number <= 2; ++number) {
    const QString& page = pages[number - 1];
    EXPECT_TRUE(page.contains(QStringLiteral("谐波功率测试报告"))) << page.toStdString();
    // simplified folds the runs of blanks in the header line into single spaces.
    EXPECT_TRUE(page.simplified().contains(QStringLiteral("%1 Page Total 2 Page").arg(number)))
        << page.toStdString();
  }
  EXPECT_TRUE(pages[0].contains(PowerRowText(27)));
  EXPECT_TRUE(pages[1].contains(PowerRowText(29)));
}

TEST_F(QuickRepTest, APdfThatCannotBeWrittenFailsCleanly) {
  // A plain file stands where a folder is expected, so the target path cannot be created.
  const QString notAFolder = output.filePath(QStringLiteral("file"));
  QFile file(notAFolder);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  EXPECT_THROW(report.WritePdf(notAFolder + QStringLiteral("/report.pdf")), FileOpenError);
  // The failed write leaves no file behind.
  EXPECT_FALSE(QFile::exists(notAFolder + QStringLiteral("/report.pdf")));
}

TEST_F(QuickRepTest, ThePreviewShowsThroughTheDialogsAndPrints) {
  Refill(60);
  report.Prepare();
  const QString path = output.filePath(QStringLiteral("printed.pdf"));
  RecordingDialogs dialogs;
  int previewPages = 0;
  bool drawn = false;
  // Every modal dialog passes through this handler. The print dialog is accepted with its output
  // sent to path. The preview checks its pages, prints, then closes, so two modal dialogs run in
  // all.
  dialogs.onModal = [&](QDialog& dialog) {
    if (auto* printDialog = qobject_cast<QPrintDialog*>(&dialog)) {
      printDialog->printer()->setOutputFileName(path);
      return int(QDialog::Accepted);
    }
    auto* preview = qobject_cast<TQRPreview*>(&dialog);
    if (preview == nullptr) return int(QDialog::Rejected);
    previewPages = report.PageCount();
    EXPECT_EQ(preview->PageNumber(), 1);
    // QRExpr1 prints the page number, so page 3 shows 3.
    preview->ShowPage(3);
    EXPECT_EQ(TextsOf(preview->Page(), QStringLiteral("QRExpr1")), QStringList{"3"});
    const QImage shown = preview->grab().toImage();
    // Any byte below 64 in the grabbed image means something dark was drawn, not just a blank
    // page.
    drawn = std::any_of(shown.constBits(), shown.constBits() + shown.sizeInBytes(),
                        [](uchar byte) { return byte < 64; });
    preview->PrintReport();
    return int(QDialog::Rejected);
  };
  report.Preview();
  EXPECT_EQ(dialogs.modalCount, 2);
  EXPECT_EQ(previewPages, 3);
  EXPECT_TRUE(drawn);
  EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join('\n').toStdString();
  // The printer accepted above wrote all three pages to path.
  EXPECT_EQ(PdfText(path).split('\f', Qt::SkipEmptyParts).size(), 3);
}

TEST_F(QuickRepTest, APageThatCannotBeLaidOutIsReportedAndThePreviewStays) {
  Refill(60);
  RecordingDialogs dialogs;
  int shown = 0;
  dialogs.onModal = [&](QDialog& dialog) {
    auto* preview = qobject_cast<TQRPreview*>(&dialog);
    // Closing the table inside the preview makes laying out page 2 fail. The failure goes to the
    // error dialog, and the preview stays on page 1.
    ADOTable1.Close();
    preview->ShowPage(2);
    shown = preview->PageNumber();
    return int(QDialog::Rejected);
  };
  report.Preview();
  EXPECT_EQ(shown, 1);
  ASSERT_EQ(dialogs.errors.size(), 1);
  EXPECT_TRUE(dialogs.errors[0].contains(QStringLiteral("closed dataset")))
      << dialogs.errors[0].toStdString();
}

}  // namespace
