// The ten reports as the print dialog prints them, in both editions: their frames, captions,
// page lines and the texts of the values that their display rules print.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <optional>

#include "platform/qrcontrols.h"
#include "platform/reporttext.h"
#include "reports/dlxbprint.h"
#include "reports/dyxbprint.h"
#include "reports/powermemoprint.h"
#include "reports/powerprint.h"
#include "reports/powerysprint.h"
#include "reports/qdlxbmemoprint.h"
#include "reports/qdyxbmemoprt.h"
#include "reports/qpowerysmemoprint.h"
#include "reports/qthreememoprt.h"
#include "reports/reportframe.h"
#include "reports/threepowerysprint.h"
#include "support/pagetexts.h"
#include "support/printfixture.h"

namespace {

// What a report's frame and captions read in each edition.
struct ReportTexts {
  // The report's class name, used only to label failures in SCOPED_TRACE.
  const char* report;
  // The title, the mode label, the mode caption, the page word, the censor and the approval.
  std::array<const char*, 6> english;
  // The Chinese edition's six texts, in the same order as english: index 0 is compared with
  // QRLabel1, 1 with the mode label, 2 with QRLabel3, then the page word, the censor and the
  // approval.
  std::array<const char*, 6> chinese;
  // The labels of the mode, the object, the serial number, the page word, the page total, the
  // operator, the censor, the approval, the date and the Chinese "第".
  std::array<const char*, 10> names;
  // The English column-header captions, compared in order with QRLabel101, QRLabel102 and so on.
  // The caption test also requires that no label exists one number past the last entry, so the
  // list must hold every caption on the form.
  std::vector<const char*> captions;
  // The Chinese edition's column-header captions, checked the same way against QRLabel101 upward
  // when the Chinese edition is set.
  std::vector<const char*> chineseCaptions;
};

// By the selector's index.
const ReportTexts reportTexts[] = {
    {"Tqpower",
     {"Test report of harmonic power clamp meter", "Mode：", "kW/1phase", "Page", "Censor：",
      "Approval by："},
     {"谐波功率测试报告", "测试模式 ：", "单相功率", "页", "审核：", "批准：  "},
     {"QRLabel2", "QRLabel33", "QRLabel7", "QRLabel32", "QRLabel9", "QRLabel4", "QRLabel5",
      "QRLabel31", "QRLabel6", "QRLabel8"},
     {"voltage    　　     V",
      "current                     A",
      "voltage peak            V",
      "current peak            A",
      " cosФ",
      "power               kW",
      "apparent power            kVA",
      "reactive  power            kar",
      "frequency                      Hz",
      "power  min         kW",
      "apparent  power   Min     kVA",
      "current   min               A",
      "voltage  min            V",
      "current  peak   min     A",
      "voltage  peak    min     V",
      "power  max         kW",
      "apparent  power    max     kVA",
      "current  max             A",
      "voltage   max            V",
      "current  peak   max     A",
      "voltage  peak   max     V"},
     {"电压          V",         "电流        A",           "电压 峰值      V",
      "电流 峰值       A",       "功率 因数   cosФ",        "有功 功率      kW",
      "视在 功率    kVA",        "无功 功率    kW",         "频率          Hz",
      " 有功  功率 最小值   kW", " 视在  功率 最小值  kVA", " 电流 最小值        A",
      " 电压 最小值        V",   " 电流  峰值 最小值   A",  " 电压  峰值 最小值   V",
      " 有功  功率 最大值   kW", " 视在  功率 最大值  kVA", " 电流 最大值        A",
      " 电压 最大值        V",   " 电流  峰值 最大值   A",  " 电压  峰值 最大值   V"}},
    {"Tprintpowerys",
     {"Test report of harmonic power clamp meter", "Mode：", "Ф/1phase", "page", "Censor：",
      "Approval by： "},
     {"谐波功率测试报告", "测试模式：", "单相功率因数", "页", "审核", "批准 "},
     {"QRLabel2", "QRLabel25", "QRLabel7", "QRLabel20", "QRLabel19", "QRLabel5", "QRLabel4",
      "QRLabel9", "QRLabel6", "QRLabel8"},
     {"voltage                   　v", "current  　　        　     A",
      "voltag peak              V", "current peak                A", "      cosФ",
      "              sinФ", "phase angle               。",
      "frequency                                 Hz", "current    min      　　      A",
      "voltage   min                  V", "current   peak      min        A",
      "voltage   peak     min        V", "current   max                    A",
      "voltage    max                    V", "current   peak     max        A",
      " voltage    peak      max         V"},
     {"电压                      V", "电流                    A", "电压 峰值            V",
      "电流 峰值             A", "功率 因数      cosФ", "反功率   因数                sinФ",
      "相角                  。", "频率                   Hz", "  电流  最小值                 A",
      " 电压   最小值                 V", "  电流    峰值 最小值      A",
      "  电压     峰值 最小值      V", " 电流   最大值                  A",
      "  电压  最大值                  V", " 电流    峰值 最大值      A",
      "  电压     峰值 最大值      V"}},
    {"Tqthreepower",
     {"Test report of harmonic power clamp meter", "MODE： ", "kW/Ф/3phase", "Page", "Censor：",
      "Approval by："},
     {"谐波功率测试报告", "测试模式： ", "三相功率", "页", "审核：", "批准："},
     {"QRLabel2", "QRLabel34", "QRLabel7", "QRLabel33", "QRLabel9", "QRLabel5", "QRLabel19",
      "QRLabel4", "QRLabel6", "QRLabel8"},
     {"voltage                           V",
      "current                           A",
      "voltage peak                   V",
      "current peak                A",
      "         cosФ",
      "        sinФ",
      "phase angle      Ф        o",
      " power                         kW",
      "apparent power             kVA",
      "frequency                                    Hz",
      "  power     min                     kW",
      "apparent  power      min       kVA",
      "current     min                      A",
      "voltage      min                       V",
      "current  peak      min          A",
      "voltage  peak     min          V",
      " power     max                    kW",
      "apparent power       max       kVA",
      "current     max                      A",
      "voltage     max                      V",
      "current  peak      max          A",
      "voltage peak       max         V"},
     {"电压                      V",
      "电流                      A",
      "电压 峰值             V",
      "电流 峰值             A",
      "功率 因数         CosФ",
      "反功率 因数           SinФ",
      "相角             Ф       o",
      "有功 功率            kW",
      "视在 功率           kVA",
      "频率                      Hz",
      "  有功     功率 最小值    kW",
      "  视在     功率 最小值    kVA",
      "  电流 最小值                   A",
      "  电压 最小值                    V",
      "  电流     峰值 最小值      A",
      "  电压     峰值 最小值      V",
      "  有功     功率 最大值     kW",
      "  视在     功率 最大值    kVA",
      "  电流  最大值                   A",
      "  电压 最大值                   V",
      "  电流     峰值 最大值      A",
      "  电压     峰值 最大值      V"}},
    {"TQdlxb",
     {"Test report of harmonic power clamp meter", "Mode：", "current harmonic", "Page", "Censor：",
      "Approval by："},
     {"谐波功率测试报告    ", "测试模式：", "电流谐波", "页", "审核：", "批准："},
     {"QRLabel8", "QRLabel2", "QRLabel4", "QRLabel41", "QRLabel9", "QRLabel5", "QRLabel35",
      "QRLabel36", "QRLabel6", "QRLabel40"},
     {"numer of harmonic", "current", "harmonic　％", "F THD　％", "R THD　％"},
     {"谐波次数", "电流", "谐波　％", "F THD　％", "R THD　％"}},
    {"TQdyxbprint",
     {"Test report of harmonic power clamp meter", "Mode：", "voltage harmonic", "Page", "Censor：",
      "Approval by："},
     {"谐波功率测试报告", "测试模式：", "电压谐波", "页", "审核：", "批准："},
     {"QRLabel8", "QRLabel2", "QRLabel4", "QRLabel41", "QRLabel9", "QRLabel35", "QRLabel5",
      "QRLabel36", "QRLabel6", "QRLabel40"},
     {"numer of harmonic", "voltage", "harmonic　％", "F THD　％", "R THD　％"},
     {"谐波次数", "电压", "谐波　％", "F THD　％", "R THD　％"}},
    {"Tqpoowermemo",
     {"Test report of harmonic power clamp meter", "Mode ： ", "kW/1phase", "Page", "Censor：",
      "Approval by："},
     {"谐波功率测试报告", "测试模式 ： ", "单相功率", "页", "审核：", "批准："},
     {"QRLabel2", "QRLabel33", "QRLabel7", "QRLabel32", "QRLabel9", "QRLabel5", "QRLabel4",
      "QRLabel31", "QRLabel6", "QRLabel8"},
     {"Id",
      "voltage                  V",
      "current                     A",
      "voltage  peak                    V",
      "current    peak                       A",
      "                cosФ",
      "power                              kW",
      "apparent power                    kVA",
      "reactive power                   kar",
      "frequency                                       Hz",
      " power    min                  kW",
      "apparent   power        Min          kVA",
      "Current        Min                          A",
      "Voltage      Min                           V",
      "  current       peak         min            A",
      "  voltage     peak        min           V",
      "    power        max                           kW",
      "apparent    power       max        kVA",
      "   current      max                           A",
      "voltage    max                      V",
      "current  peak    max           A",
      "voltage  peak    max         V"},
     {"编        号",
      "电压                    V",
      "电流                    A",
      "电压 峰值             V",
      "电流 峰值             A",
      "功率 因数     cosФ",
      "有功 功率           kW",
      "视在 功率           kVA",
      "无功 功率           kW",
      "频率                      Hz",
      "  有功    功率 最小值     kW",
      "  视在    功率 最小值   kVA",
      "  电流 最小值                  A",
      "  电压 最小值                  V",
      "  电流    峰值 最小值      A",
      "  电压    峰值 最小值      V",
      "  有功    功率 最大值    kW",
      "   视在    功率 最大值   kVA",
      "  电流 最大值                  A",
      "  电压 最大值                 V",
      "  电流    峰值 最大值     A",
      "  电压    峰值 最大值      V"}},
    {"Tqpowerysmemoprf",
     {"Test report of harmonic power clamp meter", "MODE： ", "Ф/1phase", "Page", "Censor：",
      "Approval by："},
     {"谐波功率测试报告", "测试模式： ", "单相功率因数", "页", "审核：", "批准："},
     {"QRLabel2", "QRLabel19", "QRLabel7", "QRLabel8", "QRLabel9", "QRLabel5", "QRLabel20",
      "QRLabel25", "QRLabel6", "QRLabel4"},
     {"        Id", "voltage                           V", "current                           A",
      "voltage peak                 V", "current   peak                 A", "      cosФ",
      "              sinФ", "phase angle      Ф        。",
      "frequency                                 Hz", "current    min                  A",
      "voltage   min                    V", "current  peak      min          A",
      "voltage  peak       min          V", "current   max                    A",
      "voltage     max                   V", "current  peak     max        A",
      "voltage  peak     max         V"},
     {"编           号", "电压                      V", "电流                    A",
      "电压 峰值            V", "电流 峰值             A", "功率 因数      cosФ",
      "反功率   因数               sinФ", "相角            Ф      。", "频率                   Hz",
      "  电流 最小值                 A", "  电压 最小值                  V",
      "  电流     峰值 最小值      A", "  电压     峰值 最小值      V",
      "  电流 最大值                  A", "  电压 最大值                  V",
      "  电流     峰值 最大值      A", "  电压     峰值 最大值      V"}},
    {"Tqthreememo",
     {"Test report of harmonic power clamp meter", "Mode：", "kW/Ф /3phase", "Page", "Cerson：",
      "Approval by："},
     {"谐波功率测试报告", "测试模式：", "三相功率", "页", "审核：", "批准："},
     {"QRLabel2", "QRLabel35", "QRLabel7", "QRLabel34", "QRLabel19", "QRLabel5", "QRLabel4",
      "QRLabel33", "QRLabel6", "QRLabel9"},
     {"  　Id",
      "voltage                           V",
      "current                           A",
      "voltage peak                 V",
      "current peak                A",
      "         cosФ",
      "          sinФ",
      "phase angle      Ф       o",
      "power                     kW",
      "apparent power               kVA",
      "reactive  power                    kar",
      "frequency                                 Hz",
      " power    min                  kW",
      "apparent power     min       kVA",
      "current     min                     A",
      "voltage      min                      V",
      "current   peak       min         A",
      "voltage  peak      min         V",
      "  power      max                    kW",
      "apparent power      max      kVA",
      "current     max                      A",
      "voltage     max                      V",
      "current   peak      max         A",
      "voltage  peak      max        V"},
     {"编         号",
      "电压                      V",
      "电流                      A",
      "电压 峰值             V",
      "电流 峰值             A",
      "功率 因数         CosФ",
      "反功率 因数           SinФ",
      "相角             Ф       o",
      "有功 功率            kW",
      "视在 功率           kVA",
      "无功 功率           kVA",
      "频率                      Hz",
      " 有功    功率 最小值    kW",
      "  视在    功率 最小值    kVA",
      "  电流 最小值                  A",
      "  电压 最小值                   V",
      "  电流     峰值 最小值      A",
      "  电压     峰值 最小值      V",
      "  有功     功率 最大值    kW",
      "  视在     功率 最大值    kVA",
      "  电流  最大值                   A",
      "  电压 最大值                   V",
      "  电流     峰值 最大值      A",
      "  电压     峰值 最大值      V"}},
    {"Tqdlxbmemoprt",
     {"Test report of harmonic power clamp meter", "Mode：", "current harmonic", "Page", "Censor：",
      "Approval by："},
     {"谐波功率测试报告    ", "测试模式：", "电流谐波", "页", "审核：", "批准："},
     {"QRLabel8", "QRLabel2", "QRLabel4", "QRLabel41", "QRLabel9", "QRLabel5", "QRLabel35",
      "QRLabel36", "QRLabel6", "QRLabel40"},
     {"Id", "numer of harmonic", "current", "harmonic　％", "F THD　％", "R THD　％"},
     {"编号", "谐波次数", "电流", "谐波　％", "F THD　％", "R THD　％"}},
    {"Tqdyxbmemo",
     {"Test report of harmonic power clamp meter", "Mode：", "voltage harmonic", "Page", "Censor：",
      "Approval by："},
     {"谐波功率测试报告", "测试模式：", "电压谐波", "页", "审核：", "批准："},
     {"QRLabel8", "QRLabel2", "QRLabel4", "QRLabel41", "QRLabel9", "QRLabel5", "QRLabel36",
      "QRLabel35", "QRLabel6", "QRLabel40"},
     {"Id", "numer of harmonic", "voltage", "harmonic　％", "F THD　％", "R THD　％"},
     {"编号", "谐波次数", "电压", "谐波　％", "F THD　％", "R THD　％"}},
};

// The index of each report in reportTexts, which follows the selector.
constexpr int powerReports[] = {0, 1, 2, 5, 6, 7};

// The tables hold UTF-8 literals with Chinese text and full-width colons, so they are converted
// with fromUtf8 to compare equal to the QString captions and printed texts. QLatin1String would
// turn each multi-byte character into several wrong ones.
QString Utf8(const char* text) { return QString::fromUtf8(text); }

// The texts joined by "|", readable in a failure.
std::string Joined(const QStringList& texts) { return texts.join('|').toStdString(); }

// The words of a text, between blanks of any width.
QStringList Words(const QString& text) {
  // The list starts with one empty word so that words.last() is always valid. A new empty word is
  // opened only when a blank follows a non-empty word, so runs of blanks of any kind count as one
  // break. For " a  b ", the result grows from "" to "a", then "a","", then "a","b", and finally
  // "a","b","".
  QStringList words{QString()};
  for (const QChar c : text) {
    if (!c.isSpace()) {
      words.last() += c;
    } else if (!words.last().isEmpty()) {
      words << QString();
    }
  }
  // This drops the empty word left by a trailing blank, or by an empty or all-blank text, so the
  // example above gives "a","b" and "" gives an empty list.
  if (words.last().isEmpty()) words.removeLast();
  return words;
}

// Returns the first text on the page with that object name, or nullptr. A label that prints over
// several lines yields only its first line here, which is enough for the position checks that use
// it.
const TQRPage::Text* TextOf(const TQRPage& page, const QString& name) {
  for (const TQRPage::Text& text : page.texts) {
    if (text.name == name) return &text;
  }
  return nullptr;
}

// The band that prints the record on one of the pages, and its page.
std::optional<std::pair<const TQRPage*, QRectF>> RecordBand(const std::vector<TQRPage>& pages,
                                                            int record) {
  // Pages and bands are scanned in order, and the first band printed for the record wins; the pair
  // holds that band's page and its box.
  for (const TQRPage& page : pages) {
    for (const TQRPage::Band& band : page.bands) {
      if (band.record == record) return std::make_pair(&page, band.box);
    }
  }
  // The record printed in no band, for example because fewer records were written than the
  // expectation names.
  return std::nullopt;
}

// What each data text bound to the field prints for the record, in the order the texts were
// made ("" for a text that prints nothing).
QStringList Printed(const TQuickRep& report, const std::vector<TQRPage>& pages, int record,
                    const QString& field) {
  // When the record has no band, a one-entry message list is returned instead of an empty one. The
  // caller's comparison then fails and shows "no record N", rather than stopping at the emptiness
  // check.
  const auto band = RecordBand(pages, record);
  if (!band) return {QStringLiteral("no record %1").arg(record)};
  QStringList printed;
  // Every data text on the form is tried, and only those whose DataField matches ignoring case are
  // kept. The expectations spell one field as "COS", "Cos" or "cos" depending on the report, and
  // keep names such as "voltage_max;" exactly as the forms bind them.
  for (const TQRDBText* text : report.findChildren<TQRDBText*>()) {
    if (text->DataField().compare(field, Qt::CaseInsensitive) != 0) continue;
    QString shown;
    // A data text prints once per record band, so a match on the name alone would find every
    // record on the page. Only the line whose box centre lies inside this record's band counts; if
    // several do, the last one found wins.
    for (const TQRPage::Text& line : band->first->texts) {
      if (line.name == text->objectName() && band->second.contains(line.box.center())) {
        shown = line.text;
      }
    }
    // One entry is added per bound text even when nothing matched. The caller then sees an empty
    // string for a text that printed nothing, and the count equals the number of texts bound to
    // the field.
    printed << shown;
  }
  return printed;
}

// One value a report prints: the record (in the report's order), the field and its text on every
// data text bound to it; the Chinese edition's text where it differs.
struct PrintedValue {
  // The position of the record in the report's print order, not its rq or mode value.
  int record;
  // The data field as the form binds it; it is matched ignoring case.
  const char* field;
  // The text that every data text bound to the field must print for this record.
  const char* text;
  // The Chinese edition's text when it differs. nullptr means the Chinese edition prints the same
  // text as the English one.
  const char* chineseText = nullptr;
};

// Records written into a report's table, or into MEMOs as stored records of the kind, and what
// the report prints of them.
struct TrickyValues {
  // The index selects the entry in reportTexts, the form through FormOf, and the report the dialog
  // prints.
  int index;  // the selector's
  // This table is emptied before the rows are written. When kind is 0 it is also the table the
  // rows go into; otherwise the rows go to the memos.
  const char* table;
  // A value of 0 means the rows are inserted into the table. Any other value is passed to
  // InsertMemo as the kind of stored record, 1 to 5 for the selector's indexes 5 to 9.
  int kind;
  // Rows are written in order, and the report's print order decides which record each PrintedValue
  // refers to.
  std::vector<TableRow> rows;
  // Expected texts, possibly several per record; a field that is not written, such as
  // app_power_max, checks what an unset column prints.
  std::vector<PrintedValue> printed;
};

// Puts the voltage and current range indexes in front of the row's own columns, so every tricky
// row carries both ranges. For example, Ranges(1, 2, row) sets volt_amp_real_index to 1 and
// current_amp_real_index1 to 2.
TableRow Ranges(int voltageRange, int currentRange, TableRow row) {
  row.insert(row.begin(), {{QStringLiteral("volt_amp_real_index"), voltageRange},
                           {QStringLiteral("current_amp_real_index1"), currentRange}});
  return row;
}

// Harmonics 1 to 8 over a fundamental of 10: 5 %, 5.3 %, above it, 99.996 %, outside the value
// window above and below, and 600; none from 9 on.
TableRow HarmonicBlock(const QString& stem, double outside, TableRow row) {
  // values[n - 1] goes to harmonic n. Harmonic 1, at 10, is the fundamental that every percentage
  // is taken of. For example, harmonic 2 is 0.5 / 10 = 5 %, and harmonic 7 is -5 / 10 = -50 %,
  // which prints as "-50.0" in the current report. The sixth value lies outside the value window,
  // so the value prints "----", while its percentage still prints "100".
  const double values[] = {10, 0.5, 0.53, 12, 9.9996, outside, -5, 600};
  // Only columns stem1 to stem8 are set; from stem9 on the column is left unset, and the
  // expectations show what an unset harmonic prints, such as " 0.0" for current9.
  for (int n = 1; n <= 8; ++n) row.emplace_back(stem + QString::number(n), values[n - 1]);
  return row;
}

// The report form of the selector's index while the dialog prints it.
const TQuickRep* FormOf(int index) {
  // The globals are read on every call, so the result is the form pointer as it stands now. It
  // points to the form only while the dialog has it open, and after the preview closes it is
  // expected to be nullptr. The order must match reportTexts and the selector's indexes.
  const TQuickRep* forms[] = {qpower,      printpowerys,    qthreepower, Qdlxb,        Qdyxbprint,
                              qpoowermemo, qpowerysmemoprf, qthreememo,  qdlxbmemoprt, qdyxbmemo};
  return forms[index];
}

// Adds printing through the print dialog, with access to the preview's pages, and the filling of
// the report tables to the shared print fixture.
class ReportsTest : public PrintTest {
 protected:
  using Inspect = std::function<void(const TQuickRep&, const std::vector<TQRPage>&)>;

  // Prints the report of the index through the dialog and returns the preview's pages; inspect
  // sees the report form and the pages while the preview is open.
  std::vector<TQRPage> PrintThrough(int index, const Inspect& inspect = {}) {
    // The dialog works on the fixture's database connection, so the rows that Insert and
    // InsertMemo write are the ones it prints.
    Tfrmprint dialog(ADOConnection1);
    std::vector<TQRPage> pages;
    // The preview is shown modally, so the hook runs while the report form still exists. It copies
    // the pages, lets inspect look at the form, and returns Rejected to close the preview.
    // Rejected is also returned after a failed cast, so a wrong dialog does not hang the test.
    dialogs.onModal = [&](QDialog& shown) {
      auto* preview = qobject_cast<TQRPreview*>(&shown);
      EXPECT_NE(preview, nullptr);
      if (preview == nullptr) return int(QDialog::Rejected);
      // The pages are copied out because the preview and its form are gone once the hook returns.
      pages = Pages(*preview);
      // inspect must run here and not after PrintThrough returns: FormOf(index) is only non-null
      // while the preview is open.
      if (inspect) inspect(*FormOf(index), pages);
      return int(QDialog::Rejected);
    };
    // The preview, and with it the hook above, is expected to open during this call, so pages are
    // filled by the time it returns.
    Click(dialog, index);
    // Any error collected by the fixture while printing fails the test, with all of its messages
    // joined one per line.
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join('\n').toStdString();
    EXPECT_EQ(FormOf(index), nullptr) << "the form is freed when its preview closes";
    // The pages are empty when no preview was shown.
    return pages;
  }

  // One record in the report's table, or as a stored record.
  void Fill(int index, int records) {
    // Indexes 5 to 9 print stored records. index - 4 turns them into memo kinds 1 to 5, so index 5
    // gives kind 1 and index 9 gives kind 5. The tables array is used only for indexes 0 to 4.
    const bool stored = index >= 5;
    const char* tables[] = {"power", "PowerYs", "ThreePowerYs", "dlxb", "dyxb"};
    for (int record = 0; record < records; ++record) {
      if (stored) {
        // Each stored record gets mode 1, 2, 3 and so on, and no other column.
        InsertMemo(index - 4, {{QStringLiteral("mode"), record + 1}});
      } else {
        // Each table row gets a different rq, 45000 plus its number, so a report that orders by rq
        // prints the records in the order they were written.
        Insert(QString::fromLatin1(tables[index]), {{QStringLiteral("rq"), 45000.0 + record}});
      }
    }
  }
};

}  // namespace

namespace {

// For both editions and all ten reports, checks that both pages carry the title, the mode texts,
// the header fields, the censor and approval labels, and a page line placed left to right on the
// mode's line.
TEST_F(ReportsTest, EveryPageCarriesTheFrameAndThePageLineWithTheTotal) {
  for (const Edition edition : {Edition::English, Edition::Chinese}) {
    const bool chinese = edition == Edition::Chinese;
    for (int index = 0; index < 10; ++index) {
      const ReportTexts& expected = reportTexts[index];
      SCOPED_TRACE(QStringLiteral("%1 %2")
                       .arg(expected.report, chinese ? "Chinese" : "English")
                       .toStdString());
      // The edition is set before the dialog is made, so every caption and label text comes from
      // that edition.
      SetEdition(edition);
      // These four header values are the ones expected after each prefix below.
      TestHeader = {QStringLiteral("Wang"), QStringLiteral("Pump 3"), QStringLiteral("SN-17"),
                    QStringLiteral("2024-05-01")};
      // The memos and all five tables are emptied, so each report sees only the records Fill
      // writes for it in this round.
      Exec(QStringLiteral("delete from memos"));
      for (const char* table : {"power", "PowerYs", "ThreePowerYs", "dlxb", "dyxb"}) {
        Exec(QStringLiteral("delete from %1").arg(QLatin1String(table)));
      }
      // The power reports, indexes 0 to 2 and 5 to 7 (index % 5 below 3), get 40 records. The
      // harmonic reports, indexes 3, 4, 8 and 9, get 3. Each count is expected to fill exactly two
      // pages, as the assertion after printing requires.
      Fill(index, index % 5 < 3 ? 40 : 3);

      // Six texts of the current edition, in the order given at ReportTexts.
      const std::array<const char*, 6>& texts = chinese ? expected.chinese : expected.english;
      // The ten object names, unpacked in the order listed at ReportTexts.
      const auto [modeLabel, object, serialNumber, pageWord, pageTotal, operatorLabel, censor,
                  approval, date, pageNumberWord] = expected.names;
      // Captions are labels on the form, not texts found by page, so they are checked inside the
      // hook while the form exists.
      const std::vector<TQRPage> pages = PrintThrough(index, [&](const TQuickRep& report,
                                                                 const std::vector<TQRPage>&) {
        const std::vector<const char*>& captions =
            chinese ? expected.chineseCaptions : expected.captions;
        // Caption i is expected on QRLabel(101 + i); the message counts columns from 1.
        for (int i = 0; i < static_cast<int>(captions.size()); ++i) {
          const TQRLabel* caption = ReportLabel(report, QStringLiteral("QRLabel%1").arg(101 + i));
          EXPECT_EQ(caption->Caption(), Utf8(captions[i])) << "column " << i + 1;
        }
        // The label one past the last caption must not exist, so a caption missing from the list
        // is caught.
        EXPECT_EQ(
            report.findChild<TQRLabel*>(QStringLiteral("QRLabel%1").arg(101 + captions.size())),
            nullptr);
        // The form holds the "第" label only in the Chinese edition.
        EXPECT_EQ(report.findChild<TQRLabel*>(QLatin1String(pageNumberWord)) != nullptr, chinese);
      });
      // Both the record counts and the page total written below assume exactly two pages.
      ASSERT_EQ(pages.size(), 2u);

      // The blanks are part of the expected text, so a change in their count fails the check.
      const QString total =
          chinese ? QStringLiteral("共 2   页") : QStringLiteral("Total 2   Page");
      for (const TQRPage& page : pages) {
        SCOPED_TRACE(page.number);
        // All lines a named text prints on this page are joined with "|", so a wrapped text is
        // compared line by line.
        const auto shows = [&](const char* name, const QString& text) {
          EXPECT_EQ(Joined(TextsOf(page, QLatin1String(name))), text.toStdString()) << name;
        };
        shows("QRLabel1", Utf8(texts[0]));
        shows(modeLabel, Utf8(texts[1]));
        shows("QRLabel3", Utf8(texts[2]));
        shows(pageWord, Utf8(texts[3]));
        shows(censor, Utf8(texts[4]));
        shows(approval, Utf8(texts[5]));
        shows(serialNumber, chinese ? QStringLiteral("仪器编号： SN-17")
                                    : QStringLiteral("Instrument S/N： SN-17"));
        shows(object,
              chinese ? QStringLiteral("测试对象： Pump 3") : QStringLiteral("Object： Pump 3"));
        shows(operatorLabel,
              chinese ? QStringLiteral("测试人： Wang") : QStringLiteral("Operator： Wang"));
        shows(date, chinese ? QStringLiteral("测试日期： 2024-05-01")
                            : QStringLiteral("Date： 2024-05-01"));
        shows(pageTotal, total);
        // The expression prints the number of the page it is on, 1 and then 2.
        shows("QRExpr1", QString::number(page.number));

        // The page line reads ["第"], page number, page word, page total from left to right, on
        // the line of the mode.
        QStringList line = {QStringLiteral("QRExpr1"), QLatin1String(pageWord),
                            QLatin1String(pageTotal)};
        // In the Chinese edition the line begins with "第", so it reads 第, number, page word,
        // total; in English it reads number, page word, total.
        if (chinese) {
          shows(pageNumberWord, QStringLiteral("第"));
          line.prepend(QLatin1String(pageNumberWord));
        }
        // mode is used without a null check, so the mode label must print on every page.
        const TQRPage::Text* mode = TextOf(page, QLatin1String(modeLabel));
        for (int i = 0; i < line.size(); ++i) {
          const TQRPage::Text* text = TextOf(page, line[i]);
          ASSERT_NE(text, nullptr);
          // Each text of the page line shares the mode label's top edge, so they stand on one
          // line.
          EXPECT_DOUBLE_EQ(text->box.top(), mode->box.top());
          if (i > 0) {
            // Each text must start right of the previous one's right edge, which gives both the
            // left-to-right order and the absence of overlap.
            EXPECT_GT(text->box.left(), TextOf(page, line[i - 1])->box.right());
          }
        }
      }
    }
  }
}

// For both editions, checks on the first page that every column-header caption prints with the
// same lines as its wrapping gives, keeps its words whole, and is not clipped.
TEST_F(ReportsTest, EveryCaptionPrintsWholeInsideItsColumn) {
  for (const Edition edition : {Edition::English, Edition::Chinese}) {
    SetEdition(edition);
    for (int index = 0; index < 10; ++index) {
      SCOPED_TRACE(reportTexts[index].report);
      SCOPED_TRACE(edition == Edition::Chinese ? "Chinese" : "English");
      // One record is enough to print a page with the column headers; only the first page is
      // inspected.
      Fill(index, 1);
      PrintThrough(index, [&](const TQuickRep& report, const std::vector<TQRPage>& pages) {
        const TQRPage& page = pages.front();
        // Every label in the column-header band is checked, whether or not it is named in
        // reportTexts.
        for (const TQRLabel* caption : report.Band(rbColumnHeader)->findChildren<TQRLabel*>()) {
          // A word-wrapped caption is expected to print the lines that WrapText makes at the
          // label's width with the report's metrics for its font. Any other caption is expected as
          // a single line.
          const QStringList lines = caption->WordWrap()
                                        ? WrapText(caption->Caption(), caption->Bounds().width(),
                                                   ReportTextMetrics(caption->Font()))
                                        : QStringList{caption->Caption()};
          const QStringList printed = TextsOf(page, caption->objectName());
          EXPECT_EQ(Joined(printed), Joined(lines));
          // No word breaks between its letters.
          EXPECT_EQ(Joined(Words(printed.join(' '))), Joined(Words(caption->Caption())));
          for (const TQRPage::Text& text : page.texts) {
            if (text.name != caption->objectName()) continue;
            // Each printed line's box must lie wholly inside its clip rectangle; a line that
            // reaches outside it would be cut when drawn.
            EXPECT_TRUE(text.clip.contains(text.box))
                << caption->Caption().toStdString() << " is cut off at " << text.text.toStdString();
          }
        }
      });
    }
  }
}

// Boxes that touch overlap by a rounding error at most.
bool Overlap(const QRectF& a, const QRectF& b) {
  // a & b is the common rectangle. It only counts as overlap when both sides exceed 1e-6, so two
  // boxes that share an edge, whose common part has zero width or height, do not fail.
  const QRectF common = a & b;
  return common.width() > 1e-6 && common.height() > 1e-6;
}

bool Inside(const QRectF& box, const QRectF& room) {
  // The room is grown by 1e-6 on every side before the test, so a box that equals the room up to
  // floating-point rounding still counts as inside.
  return room.adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(box);
}

// With long header texts, checks on the last page that no text is clipped, no two texts overlap,
// and every header text the dialog writes prints all of its words.
TEST_F(ReportsTest, LongHeaderAndFooterTextsPrintWholeWithoutOverlap) {
  // The four members are the operator, the object, the serial number and the date, in the order
  // the written table below reads them.
  const TTestHeader longTexts{QStringLiteral("Wang Xiaoming, quality assurance department"),
                              QStringLiteral("Induction motor M3, feeder B, north hall"),
                              QStringLiteral("K4410-2026-000123456"), QStringLiteral("2026-12-31")};
  for (const Edition edition : {Edition::English, Edition::Chinese}) {
    const bool chinese = edition == Edition::Chinese;
    SetEdition(edition);
    for (int index = 0; index < 10; ++index) {
      SCOPED_TRACE(QStringLiteral("%1 %2")
                       .arg(reportTexts[index].report, chinese ? "Chinese" : "English")
                       .toStdString());
      TestHeader = longTexts;
      Exec(QStringLiteral("delete from memos"));
      for (const char* table : {"power", "PowerYs", "ThreePowerYs", "dlxb", "dyxb"}) {
        Exec(QStringLiteral("delete from %1").arg(QLatin1String(table)));
      }
      // The same record counts as the first test, so two pages are expected, and the last page is
      // checked.
      Fill(index, index % 5 < 3 ? 40 : 3);
      const std::vector<TQRPage> pages = PrintThrough(index);
      ASSERT_EQ(pages.size(), 2u);
      const TQRPage& page = pages.back();
      // Each text is checked against its own clip and then against every later text once, so each
      // pair is compared a single time.
      for (auto a = page.texts.begin(); a != page.texts.end(); ++a) {
        EXPECT_TRUE(Inside(a->box, a->clip))
            << a->name.toStdString() << " is cut off at " << a->text.toStdString();
        for (auto b = a + 1; b != page.texts.end(); ++b) {
          EXPECT_FALSE(Overlap(a->box, b->box))
              << a->name.toStdString() << " \"" << a->text.toStdString() << "\" overlaps "
              << b->name.toStdString() << " \"" << b->text.toStdString() << "\"";
        }
      }
      // Each text that the print dialog wrote prints every word of it.
      const auto [modeLabel, object, serialNumber, pageWord, pageTotal, operatorLabel, censor,
                  approval, date, pageNumberWord] = reportTexts[index].names;
      // The full texts the dialog is expected to write: each prefix ends with a full-width colon
      // and a blank, then the long value. The page total has no prefix.
      const std::pair<const char*, QString> written[] = {
          {object, (chinese ? QStringLiteral("测试对象： ") : QStringLiteral("Object： ")) +
                       longTexts.testobject},
          {serialNumber,
           (chinese ? QStringLiteral("仪器编号： ") : QStringLiteral("Instrument S/N： ")) +
               longTexts.testsn},
          {operatorLabel, (chinese ? QStringLiteral("测试人： ") : QStringLiteral("Operator： ")) +
                              longTexts.testname},
          {date, (chinese ? QStringLiteral("测试日期： ") : QStringLiteral("Date： ")) +
                     longTexts.testrq},
          {pageTotal, chinese ? QStringLiteral("共 2   页") : QStringLiteral("Total 2   Page")},
      };
      // Words ignores line breaks and blank widths, so a text that wraps onto several lines passes
      // as long as every word prints in order.
      for (const auto& [name, text] : written) {
        EXPECT_EQ(Joined(Words(TextsOf(page, QLatin1String(name)).join(' '))), Joined(Words(text)))
            << name;
      }
    }
  }
}

}  // namespace

namespace {

// One entry per report, with values at and beyond the edges of each display rule. In the power
// report, voltage_max 600 prints "600" but voltage_min 600.5 prints "----", and a negative voltage
// prints "----". In PowerYs, phase 180 gives cos "-1.000", phase 180.5 gives "----", and zero
// voltage and current give "0". In the harmonic reports, -5 / 10 prints "-50.0", the out-of-window
// harmonic prints "----" with percentage "100", and a record whose fundamental is 0 prints "0" for
// every percentage, xb20 included.
const TrickyValues trickyValues[] = {
    {0,
     "power",
     0,
     {Ranges(1, 2,
             {{"voltage", -5},
              {"voltage_max;", 600},
              {"voltage_min", 600.5},
              {"current", -0.1},
              {"current_max", 1000},
              {"current_min", 12.345},
              {"frequency", 999.9},
              {"true_power", 600},
              {"true_power_max", 600.01},
              {"true_power_min", -600},
              {"power_factor", -1},
              {"volt_peak", 1000},
              {"volt_peak_max", 1000.5},
              {"volt_peak_min", -1},
              {"current_peak", 1800},
              {"current_peak_max", 1800.5},
              {"reactive_powe", 1.25},
              {"rq", 45000.0}}),
      Ranges(
          0, 0,
          {{"frequency", 29.99}, {"voltage", 230.4}, {"power_factor", 1.0004}, {"rq", 45001.0}})},
     {{0, "voltage", "----"},          {0, "voltage_max;", "600"},    {0, "voltage_min", "----"},
      {0, "current", "----"},          {0, "current_max", "1000."},   {0, "current_min", "12.3"},
      {0, "frequency", "999.9"},       {0, "true_power", "600.0"},    {0, "true_power_max", "----"},
      {0, "true_power_min", "-600.0"}, {0, "power_factor", "-1.000"}, {0, "volt_peak", "1000"},
      {0, "volt_peak_max", "----"},    {0, "volt_peak_min", "----"},  {0, "current_peak", "1800"},
      {0, "current_peak_max", "----"}, {0, "reactive_powe", "1.25"},  {0, "app_power_max", "0.00"},
      {1, "frequency", "----"},        {1, "voltage", "230"},         {1, "power_factor", "----"}}},
    {1,
     "PowerYs",
     0,
     {Ranges(0, 0,
             {{"voltage", -5},
              {"voltage_max", 600},
              {"voltage_min", 600.5},
              {"current", 1},
              {"frequency", 50},
              {"phase_angle", 60},
              {"rq", 45000.0}}),
      Ranges(3, 5,
             {{"voltage", 0},
              {"current", 0.1},
              {"frequency", 200},
              {"phase_angle", 180},
              {"rq", 45001.0}}),
      Ranges(
          0, 0,
          {{"voltage", 0}, {"current", 0}, {"frequency", 0}, {"phase_angle", 45}, {"rq", 45002.0}}),
      Ranges(0, 0, {{"voltage", 0}, {"current", 0}, {"phase_angle", 180.5}, {"rq", 45003.0}})},
     {{0, "voltage", "-5"},
      {0, "voltage_max", "600"},
      {0, "voltage_min", "----"},
      {0, "frequency", "50.0"},
      {0, "phase_angle", "60.0"},
      {0, "COS", "0.500"},
      {0, "sina", "0.866"},
      {1, "frequency", "----"},
      {1, "phase_angle", "180.00"},
      {1, "COS", "-1.000"},
      {1, "sina", "0.000"},
      {1, "current", "0.10"},
      {2, "frequency", " 0.0"},
      {2, "COS", "0"},
      {2, "sina", "0"},
      {3, "phase_angle", "----"},
      {3, "COS", "----"},
      {3, "sina", "----"}}},
    {2,
     "ThreePowerYs",
     0,
     {Ranges(0, 0,
             {{"frequency", 999.9},
              {"voltage", -5},
              {"current", 2},
              {"true_power", 999.9},
              {"true_power_max", 999.95},
              {"appear_power", -999.9},
              {"phase_angle", 180},
              {"rq", 45000.0}}),
      Ranges(0, 0,
             {{"frequency", 999},
              {"voltage", 0},
              {"current", 0},
              {"phase_angle", 180.5},
              {"rq", 45001.0}}),
      Ranges(0, 0, {{"voltage", 0}, {"current", 0}, {"phase_angle", 60}, {"rq", 45002.0}}),
      Ranges(0, 0, {{"voltage", 0}, {"current", 0.1}, {"phase_angle", 60}, {"rq", 45003.0}})},
     {{0, "frequency", "----"},
      {0, "voltage", "-5"},
      {0, "current", "2"},
      {0, "true_power", "999.9"},
      {0, "true_power_max", "----"},
      {0, "appear_power", "-999.9"},
      {0, "phase_angle", "180.0"},
      {0, "cos", "-1.000"},
      {0, "sin", "0.000"},
      {1, "frequency", "999.0"},
      {1, "phase_angle", "----"},
      {1, "cos", "----"},
      {1, "sin", "----"},
      {2, "cos", "0"},
      {2, "sin", "0"},
      {3, "cos", "0.500"},
      {3, "sin", "0.866"},
      {3, "current", "0"}}},
    {3,
     "dlxb",
     0,
     {Ranges(0, 2,
             HarmonicBlock(QStringLiteral("current"), 1200,
                           {{"thr_f", 4.5}, {"thr_r", 100.5}, {"rq", 45000.0}})),
      Ranges(0, 2, {{"current1", 0}, {"current2", 5}, {"rq", 45001.0}})},
     {{0, "current1", "10.0"}, {0, "current2", " 0.5"}, {0, "current3", " 0.5"},
      {0, "current4", "12.0"}, {0, "current5", "10.0"}, {0, "current6", "----"},
      {0, "current7", "----"}, {0, "current9", " 0.0"}, {0, "xb1", "100"},
      {0, "xb2", " 5.0"},      {0, "xb3", " 5.3"},      {0, "xb4", "100"},
      {0, "xb5", "100"},       {0, "xb6", "100"},       {0, "xb7", "-50.0"},
      {0, "xb9", " 0.0"},      {0, "thr_f", " 4.5"},    {0, "thr_r", "----"},
      {1, "xb1", "0"},         {1, "xb2", "0"},         {1, "xb20", "0"}}},
    {4,
     "dyxb",
     0,
     {Ranges(1, 0,
             HarmonicBlock(QStringLiteral("volt"), 600.5,
                           {{"thr_f", 0}, {"thr_r", 100}, {"rq", 45000.0}})),
      Ranges(1, 0, {{"volt1", 0}, {"volt2", 5}, {"rq", 45001.0}})},
     {{0, "volt1", "10"}, {0, "volt2", "1"},    {0, "volt3", "1"},     {0, "volt4", "12"},
      {0, "volt5", "10"}, {0, "volt6", "----"}, {0, "volt7", "----"},  {0, "volt8", "600"},
      {0, "xb1", "100"},  {0, "xb2", "5"},      {0, "xb3", "5.3"},     {0, "xb4", "100"},
      {0, "xb5", "100"},  {0, "xb6", "100"},    {0, "xb7", "-50"},     {0, "xb8", "100"},
      {0, "xb9", "0"},    {0, "thr_f", " 0.0"}, {0, "thr_r", "100.0"}, {1, "xb1", "0"},
      {1, "xb2", "0"}}},
    {5,
     "powermemo",
     1,
     {Ranges(1, 2,
             {{"mode", 3},
              {"voltage", -5},
              {"voltage_max;", 600},
              {"frequency", 999.9},
              {"reactive_powe", 1.25},
              {"power_factor", -1}}),
      Ranges(0, 0, {{"mode", 17}, {"voltage", 600.5}, {"true_power", 700}})},
     {{0, "mode", "3"},
      {0, "voltage", "----"},
      {0, "voltage_max;", "600"},
      {0, "frequency", "999.9"},
      {0, "reactive_powe", "1.25"},
      {0, "power_factor", "-1.000"},
      {1, "mode", "17"},
      {1, "voltage", "----"},
      {1, "true_power", "----"}}},
    {6,
     "powerysmemo",
     2,
     {Ranges(0, 0,
             {{"mode", 1},
              {"voltage", -5},
              {"voltage_max", 600},
              {"voltage_min", 600.5},
              {"current", 1},
              {"phase_angle", 12.3456},
              {"frequency", 999.9}}),
      Ranges(0, 0, {{"mode", 2}, {"voltage", 0}, {"current", 0}, {"phase_angle", 60}})},
     {{0, "mode", "1"},
      {0, "voltage", "----"},
      {0, "voltage_max", "600"},
      {0, "voltage_min", "----"},
      {0, "phase_angle", "12.34", "12.3"},
      {0, "frequency", "999.9"},
      {0, "Cos", "0.977"},
      {0, "sina", "0.214"},
      {1, "phase_angle", "60.00", "60.0"},
      {1, "Cos", "0"},
      {1, "sina", "0"}}},
    {7,
     "ThreePowerysmemo",
     3,
     {Ranges(0, 0,
             {{"mode", 1},
              {"voltage", 750},
              {"voltage_max", 750.5},
              {"voltage_min", -5},
              {"current", 1},
              {"reactive_power", 999.9},
              {"frequency", 999.9},
              {"true_power", 700},
              {"phase_angle", 180}}),
      Ranges(0, 0, {{"mode", 2}, {"voltage", 0}, {"current", 0}, {"phase_angle", 90}})},
     {{0, "voltage", "750"},
      {0, "voltage_max", "----"},
      {0, "voltage_min", "----"},
      {0, "reactive_power", "999.9"},
      {0, "frequency", "999.9"},
      {0, "true_power", "700.0"},
      {0, "phase_angle", "180.0"},
      {0, "cos", "-1.000"},
      {1, "cos", "0"},
      {1, "sin", "0"}}},
    {8,
     "dlxbmemo",
     4,
     {Ranges(0, 2,
             HarmonicBlock(QStringLiteral("current"), 1200,
                           {{"mode", 5}, {"THD_F", 4.5}, {"THD_R", 100.5}})),
      Ranges(0, 2, {{"mode", 6}, {"current1", 0}, {"current2", 5}})},
     {{0, "mode", "5"},
      {0, "current1", "10.0"},
      {0, "current6", "----"},
      {0, "xb1", "100"},
      {0, "xb2", " 5.0"},
      {0, "xb3", " 5.3"},
      {0, "xb5", "100"},
      {0, "xb7", "-50.0"},
      {0, "THD_F", " 4.5"},
      {0, "THD_R", "----"},
      {1, "mode", "6"},
      {1, "xb1", "0"},
      {1, "xb2", "0"}}},
    {9,
     "dyxbmemo",
     5,
     {Ranges(1, 0, HarmonicBlock(QStringLiteral("vol"), 600.5, {{"mode", 9}, {"THD_F", 100}})),
      Ranges(1, 0, {{"mode", 10}, {"vol1", 0}, {"vol2", 5}})},
     {{0, "mode", "9"},
      {0, "vol1", "10"},
      {0, "vol6", "----"},
      {0, "vol7", "----"},
      {0, "vol8", "600"},
      {0, "xb2", " 5.0"},
      {0, "xb3", " 5.3"},
      {0, "xb7", "-50.0"},
      {0, "THD_F", "100.0"},
      {1, "xb1", "0"},
      {1, "xb2", "0"}}},
};

// For both editions and every entry of trickyValues, writes the rows, prints the report through
// the dialog, and compares what each bound data text prints for each expected record and field.
TEST_F(ReportsTest, TheDisplayRulesPrintTheirTextsInEveryReport) {
  for (const Edition edition : {Edition::English, Edition::Chinese}) {
    for (const TrickyValues& values : trickyValues) {
      const bool chinese = edition == Edition::Chinese;
      SCOPED_TRACE(QStringLiteral("%1 %2")
                       .arg(reportTexts[values.index].report, chinese ? "Chinese" : "English")
                       .toStdString());
      SetEdition(edition);
      // Only the memos and this entry's table are emptied, which is enough because the report
      // reads only from one of them.
      Exec(QStringLiteral("delete from memos"));
      Exec(QStringLiteral("delete from %1").arg(QLatin1String(values.table)));
      for (const TableRow& row : values.rows) {
        // Rows are written in the entry's order; kind 0 puts them into the table, and any other
        // kind stores them as memos of that kind.
        if (values.kind == 0) {
          Insert(QLatin1String(values.table), row);
        } else {
          InsertMemo(values.kind, row);
        }
      }
      // Printed needs both the form, to find the data texts bound to a field, and the pages, so it
      // runs inside the hook.
      PrintThrough(values.index, [&](const TQuickRep& report, const std::vector<TQRPage>& pages) {
        for (const PrintedValue& value : values.printed) {
          const QString expected =
              Utf8(chinese && value.chineseText != nullptr ? value.chineseText : value.text);
          const QStringList printed = Printed(report, pages, value.record, Utf8(value.field));
          // An empty list means no data text on the form is bound to the field, which would make
          // the comparison below pass vacuously.
          ASSERT_FALSE(printed.isEmpty()) << value.field;
          // The expectation is repeated once per bound text, so every copy of the field on the
          // form must print the same text.
          EXPECT_EQ(Joined(printed), Joined(QStringList(printed.size(), expected)))
              << "record " << value.record << " " << value.field;
        }
      });
    }
  }
}

}  // namespace

namespace {

// Prints the voltage harmonic report straight to PDF in each edition, without the dialog, and
// checks each page's title, page line, column caption and some harmonic rows in the PDF's text.
TEST_F(ReportsTest, AReportWritesItsPagesToAPdfInEitherEdition) {
  QTemporaryDir output;
  for (int record = 0; record < 5; ++record) {
    // Five equal records, each with 230 at harmonic 1 and 11.5 at harmonic 2, so every page prints
    // the same row texts; 11.5 / 230 is 5 %.
    Insert(QStringLiteral("dyxb"), {{QStringLiteral("volt1"), 230},
                                    {QStringLiteral("volt2"), 11.5},
                                    {QStringLiteral("rq"), 45000.0 + record}});
  }
  for (const Edition edition : {Edition::English, Edition::Chinese}) {
    const bool chinese = edition == Edition::Chinese;
    SetEdition(edition);
    // The report is built directly on the connection, so its query and page total are set here by
    // hand.
    TQdyxbprint report(ADOConnection1);
    report.ADOQuery1.SQL() = QStringList{QStringLiteral("select * from dyxb  order by rq")};
    report.ADOQuery1.Open();
    // Prepare lays out the pages and returns their count; the five records are expected to fill
    // three.
    const int pages = report.Prepare();
    ASSERT_EQ(pages, 3);
    // QRLabel9 is this report's page-total label, as listed in reportTexts. Without the dialog,
    // nothing else sets it to the three pages Prepare made.
    ReportLabel(report, QStringLiteral("QRLabel9"))
        ->SetCaption(chinese ? QStringLiteral("共 3   页") : QStringLiteral("Total 3   Page"));
    const QString path =
        output.filePath(chinese ? QStringLiteral("zh.pdf") : QStringLiteral("en.pdf"));
    report.WritePdf(path);

    // The PDF's text separates pages with form feeds, and empty parts are skipped, so three
    // entries mean three pages.
    const QStringList printed = PdfText(path).split('\f', Qt::SkipEmptyParts);
    ASSERT_EQ(printed.size(), 3);
    for (int number = 1; number <= 3; ++number) {
      // The text without its blanks, whose widths the PDF's text does not keep.
      const QString page = printed[number - 1].simplified().remove(' ');
      SCOPED_TRACE(page.toStdString());
      const QStringList expected =
          chinese ? QStringList{"谐波功率测试报告", QStringLiteral("第%1页共3页").arg(number),
                                "谐波次数"}
                  : QStringList{"Testreportofharmonicpowerclampmeter",
                                QStringLiteral("%1PageTotal3Page").arg(number), "numerofharmonic"};
      // Besides the edition's title, page line and first caption, each page must hold harmonic 1
      // printing 230 and 100 %, the row of harmonic 2, and the row label of harmonic 20.
      for (const QString& text : expected + QStringList{"H01230100", "H02125", "H20"}) {
        EXPECT_TRUE(page.contains(text)) << text.toStdString();
      }
    }
  }
}

}  // namespace
