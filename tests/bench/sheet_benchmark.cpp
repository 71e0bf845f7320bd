// Rows per second and peak memory of the two spreadsheet writers, for 30 columns and a growing
// row count up to the 65535 rows that a worksheet stream holds, each beside the library or plain
// file writing underneath. Run by hand:
//   build/english/tests/k4410_benchmarks --benchmark_filter="Sheet"
#include <benchmark/benchmark.h>
#include <xlsxwriter.h>

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QStringList>
#include <QTemporaryDir>
#include <QtEndian>
#include <bit>
#include <cstdio>
#include <cstring>
#include <variant>
#include <vector>

#include "benchsizes.h"
#include "platform/biffwriter.h"
#include "platform/excelapplication.h"
#include "support/processmemory.h"

namespace {

// Record, PastedTable and the libxlsxwriter loop all build 30 cells a row from this: one number
// cell, 28 value cells (27 in Record, which adds an empty one), and a time stamp.
constexpr int columns = 30;

// Measures the peak memory above the use at the start of the benchmark.
struct PeakMemory {
  // The peak is reset before the baseline is read, so the counter shows the growth during this
  // benchmark.
  PeakMemory() {
    ResetPeakResident();
    start = PeakResidentKilobytes();
  }
  void Report(benchmark::State& state, int rows) const {
    state.counters["peak_kB"] = static_cast<double>(PeakResidentKilobytes() - start);
    // kIsRate divides rows times iterations by the elapsed time: 10000 rows over 3 iterations in
    // 1.5 s gives 20000 rows/s.
    state.counters["rows/s"] = benchmark::Counter(static_cast<double>(rows) * state.iterations(),
                                                  benchmark::Counter::kIsRate);
  }
  long start;
};

// A record of the export: a record number, 27 measured values, the empty cos, a time stamp.
std::vector<SheetCell> Record(int row) {
  // Cell 0 holds the row as qint64, which the plain fwrite path picks out with get_if<qint64>.
  std::vector<SheetCell> cells{qint64{row}};
  for (int column = 1; column < columns - 2; ++column)
    cells.emplace_back((row + column) % 6000 * 0.1);
  // The empty cell takes the third variant, which the plain fwrite path writes with no tail bytes.
  cells.emplace_back(std::monostate{});
  // Each row adds 1/86400 to the stamp, so row 86400 lies exactly 1.0 above the base.
  cells.emplace_back(45356.5 + row / 86400.0);
  return cells;
}

QStringList Titles() {
  QStringList titles;
  for (int column = 0; column < columns; ++column) titles << QStringLiteral("TITLE_%1").arg(column);
  return titles;
}

void BM_SheetBiffWriter(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  QTemporaryDir folder;
  const QStringList titles = Titles();
  PeakMemory peak;
  for (auto _ : state) {
    // A new writer each iteration writes the same path again, so every iteration times a whole
    // file.
    BiffWriter writer(folder.filePath(QStringLiteral("import_power.xls")));
    bool ok = writer.Open(titles, rows).Ok();
    // ok stops the loop at the first failing row, and Finish is then not called.
    for (int row = 1; ok && row <= rows; ++row) ok = writer.WriteRow(Record(row)).Ok();
    if (!ok || !writer.Finish().Ok()) state.SkipWithError("writing failed");
  }
  peak.Report(state, rows);
}
BENCHMARK(BM_SheetBiffWriter)
    ->ArgsProduct({RecordCounts({1000, 10000, 65535})})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Apply(OnceInSmallRun);

// The same records as plain fwrite calls of hand-packed bytes, one call per record.
void BM_SheetPlainFwrite(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  QTemporaryDir folder;
  const QByteArray path = QFile::encodeName(folder.filePath(QStringLiteral("plain.xls")));
  const QStringList titles = Titles();
  PeakMemory peak;
  // The words go in little-endian, then the tail. The largest record is 6 words (12 bytes) plus an
  // 8-byte title, which fits in the 64-byte buffer.
  auto put = [](FILE* file, std::initializer_list<quint16> words, const void* tail, size_t size) {
    char record[64];
    size_t at = 0;
    for (quint16 word : words) {
      qToLittleEndian(word, record + at);
      at += 2;
    }
    std::memcpy(record + at, tail, size);
    std::fwrite(record, 1, at + size, file);
  };
  for (auto _ : state) {
    FILE* file = std::fopen(path.constData(), "wb");
    put(file, {0x0809, 8, 0, 0x10, 0, 0}, nullptr, 0);
    for (int column = 0; column < columns; ++column) {
      const QByteArray title = titles[column].toLatin1();
      put(file,
          {0x0204, static_cast<quint16>(8 + title.size()), 0, static_cast<quint16>(column), 0,
           static_cast<quint16>(title.size())},
          title.constData(), title.size());
    }
    for (int row = 1; row <= rows; ++row) {
      const std::vector<SheetCell> cells = Record(row);
      for (int column = 0; column < columns; ++column) {
        // Rows reach 65535 at most, the highest value a quint16 holds, and columns reach 29.
        const auto r = static_cast<quint16>(row);
        const auto c = static_cast<quint16>(column);
        if (const auto* integer = std::get_if<qint64>(&cells[column])) {
          // The integer is shifted left by two and its low bits set to 2: row 5 becomes 5 << 2 | 2
          // = 22.
          const quint32 encoded = qToLittleEndian(static_cast<quint32>(*integer) << 2 | 2u);
          put(file, {0x027E, 10, r, c, 0}, &encoded, 4);
        } else if (const auto* number = std::get_if<double>(&cells[column])) {
          // The double's bits are copied unchanged and stored little-endian.
          const quint64 bits = qToLittleEndian(std::bit_cast<quint64>(*number));
          put(file, {0x0203, 14, r, c, 0}, &bits, 8);
        } else {
          put(file, {0x0201, 6, r, c, 0}, nullptr, 0);
        }
      }
    }
    put(file, {0x000A, 0}, nullptr, 0);
    std::fclose(file);
  }
  peak.Report(state, rows);
}
BENCHMARK(BM_SheetPlainFwrite)
    ->ArgsProduct({RecordCounts({1000, 10000, 65535})})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Apply(OnceInSmallRun);

// The display texts of the export as the workbook's paste receives them: a running number,
// formatted values with a leading blank, the out-of-window text, a time stamp.
QString PastedTable(int rows) {
  QString text = QStringLiteral("编号\t");
  for (int column = 1; column < columns; ++column) text += QStringLiteral("标题%1\t").arg(column);
  text += QStringLiteral("\r\n");
  for (int row = 1; row <= rows; ++row) {
    text += QString::number(row) + u'\t';
    for (int column = 1; column < columns - 1; ++column) {
      // Columns 7, 14, 21 and 28 take "----". The others get a blank and two decimals: row 1,
      // column 1 gives " 0.20".
      text += column % 7 == 0 ? QStringLiteral("----")
                              : QStringLiteral(" %1").arg((row + column) % 6000 * 0.1, 0, 'f', 2);
      text += u'\t';
    }
    // The stamp closes each row with a tab before the line break, so each row holds 30 cells.
    text += QStringLiteral("24-03-05 14:07:09:123\t\r\n");
  }
  return text;
}

void BM_SheetExcelApplication(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  QTemporaryDir folder;
  // The clipboard is filled once, before timing, so every iteration pastes the same text and
  // building it is not measured.
  QGuiApplication::clipboard()->setText(PastedTable(rows));
  PeakMemory peak;
  for (auto _ : state) {
    ExcelApplication excel;
    // The && chain skips the later steps after the first failing one.
    bool ok = excel.WorkbooksAdd().Ok() && excel.SheetsAdd(9).Ok();
    excel.SetDisplayAlerts(false);
    ok = ok && excel.Paste(1).Ok() &&
         excel.SaveAs(folder.filePath(QStringLiteral("import.xls"))).Ok();
    if (!ok) state.SkipWithError("the workbook failed");
    // Quit runs whether or not a step failed, so no iteration leaves its application behind.
    excel.Quit();
  }
  peak.Report(state, rows);
  QGuiApplication::clipboard()->clear();
}
BENCHMARK(BM_SheetExcelApplication)
    ->ArgsProduct({RecordCounts({1000, 10000, 65535})})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Apply(OnceInSmallRun);

// The same cells straight through libxlsxwriter in constant-memory mode: numbers and texts
// already told apart.
void BM_SheetPlainXlsxwriter(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  QTemporaryDir folder;
  const QByteArray path = QFile::encodeName(folder.filePath(QStringLiteral("plain.xlsx")));
  QByteArray temporaryFolder = QFile::encodeName(folder.path());
  PeakMemory peak;
  for (auto _ : state) {
    // Value-initialising the options zeroes every field except the two set next.
    lxw_workbook_options options{};
    // In constant-memory mode libxlsxwriter writes each row out as it goes, so cells must be
    // written in row order, as the loops below do.
    options.constant_memory = LXW_TRUE;
    // temporaryFolder lives until the end of the function, so the pointer stays valid while the
    // workbook uses it.
    options.tmpdir = temporaryFolder.data();
    lxw_workbook* workbook = workbook_new_opt(path.constData(), &options);
    lxw_worksheet* worksheet = workbook_add_worksheet(workbook, "单相功率");
    // A null name gives each of the nine further sheets a default name.
    for (int i = 0; i < 9; ++i) workbook_add_worksheet(workbook, nullptr);
    for (int column = 0; column < columns; ++column) {
      worksheet_write_string(worksheet, 0, column,
                             QStringLiteral("标题%1").arg(column).toUtf8().constData(), nullptr);
    }
    // Row 0 holds the titles, so the records fill rows 1 to rows.
    for (int row = 1; row <= rows; ++row) {
      worksheet_write_number(worksheet, row, 0, row, nullptr);
      for (int column = 1; column < columns - 1; ++column) {
        if (column % 7 == 0) {
          worksheet_write_string(worksheet, row, column, "----", nullptr);
        } else {
          worksheet_write_number(worksheet, row, column, (row + column) % 6000 * 0.1, nullptr);
        }
      }
      worksheet_write_string(worksheet, row, columns - 1, "24-03-05 14:07:09:123", nullptr);
    }
    // Closing writes the file and frees the workbook, so a failed close also ends this iteration's
    // workbook.
    if (workbook_close(workbook) != LXW_NO_ERROR) state.SkipWithError("the workbook failed");
  }
  peak.Report(state, rows);
}
BENCHMARK(BM_SheetPlainXlsxwriter)
    ->ArgsProduct({RecordCounts({1000, 10000, 65535})})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Apply(OnceInSmallRun);

}  // namespace
