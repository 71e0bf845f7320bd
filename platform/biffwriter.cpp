/*
 * Encodes worksheet cells as little-endian BIFF records into buffer_ and writes them through a
 * QSaveFile. Open checks the limits, then writes the beginning-of-file record and the title row in
 * row 0. WriteRow appends cells and flushes once the buffer reaches bufferedBytes. Finish appends
 * the end record, flushes and commits. Every failing path goes through Fail, which records
 * failure_ so later calls return it; state_ enforces the order New, Open, Finished.
 */
#include "platform/biffwriter.h"

#include <QtEndian>
#include <bit>
#include <cstring>

namespace {

constexpr quint16 beginOfFileRecord = 0x0809;
constexpr quint16 textCellRecord = 0x0204;
constexpr quint16 numberCellRecord = 0x0203;
constexpr quint16 integerCellRecord = 0x027E;
constexpr quint16 emptyCellRecord = 0x0201;
constexpr quint16 endOfFileRecord = 0x000A;
constexpr quint16 worksheetSubstream = 0x0010;

// The integer encoding keeps 30 bits of the value above two flag bits.
constexpr qint64 smallestEncodedInteger = -(qint64{1} << 29);
// The encodable range is therefore -536870912 to 536870911.
constexpr qint64 largestEncodedInteger = (qint64{1} << 29) - 1;

// Row, column and format index (always 0) that begin every cell record.
constexpr quint16 cellHeaderLength = 6;

// Rows are handed to the file in blocks of about this size.
constexpr qsizetype bufferedBytes = 64 * 1024;

// Writes value in little-endian byte order whatever the host's order.
template <typename T>
void Append(QByteArray& bytes, T value) {
  char little[sizeof(T)];
  qToLittleEndian(value, little);
  bytes.append(little, sizeof(T));
}

void AppendRecordHeader(QByteArray& bytes, quint16 identifier, quint16 contentLength) {
  Append(bytes, identifier);
  Append(bytes, contentLength);
}

// Appends a cell record: its header, with the row, the column and format index 0, and room for
// its value, whose place it returns.
char* AppendCellRecord(QByteArray& bytes, quint16 identifier, quint16 valueLength, quint16 row,
                       quint16 column) {
  const qsizetype at = bytes.size();
  // The record is a 4-byte header (identifier and length), a 6-byte cell header and the value; a
  // number cell takes 4+6+8 = 18 bytes.
  bytes.resize(at + 4 + cellHeaderLength + valueLength);
  char* const header = bytes.data() + at;
  qToLittleEndian(identifier, header);
  // The length counts the cell header and the value, not the 4-byte record header: 14 for a number
  // cell.
  qToLittleEndian<quint16>(cellHeaderLength + valueLength, header + 2);
  qToLittleEndian(row, header + 4);
  qToLittleEndian(column, header + 6);
  qToLittleEndian(quint16{0}, header + 8);
  // The pointer is into buffer_, so it must be filled before buffer_ grows again; AppendCell fills
  // it at once.
  return header + 4 + cellHeaderLength;
}

QByteArray SingleByteText(const QString& text) {
  QByteArray bytes;
  // toUcs4 makes a surrogate pair one character, so it becomes a single '?'.
  for (const char32_t character : text.toUcs4()) {
    if (bytes.size() == BiffWriter::maxTextLength) break;
    const bool latin1 = character < 0x80 || (character >= 0xA0 && character <= 0xFF);
    bytes.append(latin1 ? static_cast<char>(character) : '?');
  }
  return bytes;
}

}  // namespace

BiffWriter::BiffWriter(const QString& fileName) : fileName_(fileName), file_(fileName) {}

SheetResult BiffWriter::Open(const QStringList& titles, qint64 dataRows) {
  if (failure_) return SheetResult::Failed(*failure_);
  // A second Open goes through Fail, which, while the file is open, discards it.
  if (state_ != State::New) return Fail(QStringLiteral("%1 is already open").arg(fileName_));
  // The state is still New here, so Fail leaves the file alone and nothing is created.
  if (dataRows > maxDataRows) {
    return Fail(QStringLiteral("%1: %2 rows do not fit in a worksheet of at most %3 rows")
                    .arg(fileName_)
                    .arg(dataRows)
                    .arg(maxDataRows));
  }
  if (titles.size() > maxColumns) {
    return Fail(QStringLiteral("%1: %2 columns do not fit in a worksheet of at most %3 columns")
                    .arg(fileName_)
                    .arg(titles.size())
                    .arg(maxColumns));
  }
  if (!file_.open(QIODevice::WriteOnly)) {
    return Fail(QStringLiteral("Cannot create %1: %2").arg(fileName_, file_.errorString()));
  }
  state_ = State::Open;
  AppendRecordHeader(buffer_, beginOfFileRecord, 8);
  Append(buffer_, quint16{0});
  Append(buffer_, worksheetSubstream);
  Append(buffer_, quint16{0});
  Append(buffer_, quint16{0});
  // The titles become text cells in row 0, since row_ is still 0.
  for (int column = 0; column < titles.size(); ++column) AppendCell(column, titles[column]);
  row_ = 1;
  // Open flushes at once, so a failure to write shows up here.
  return WriteBuffered();
}

SheetResult BiffWriter::WriteRow(std::span<const SheetCell> cells) {
  if (failure_) return SheetResult::Failed(*failure_);
  if (state_ != State::Open) return Fail(QStringLiteral("%1 is not open").arg(fileName_));
  // row_ counts from 1, so the last accepted row is 65535, the largest 16-bit row number.
  if (row_ > maxDataRows) {
    return Fail(QStringLiteral("%1: more than %2 rows do not fit in a worksheet")
                    .arg(fileName_)
                    .arg(maxDataRows));
  }
  if (static_cast<qsizetype>(cells.size()) > maxColumns) {
    return Fail(QStringLiteral("%1: %2 columns do not fit in a worksheet of at most %3 columns")
                    .arg(fileName_)
                    .arg(cells.size())
                    .arg(maxColumns));
  }
  for (std::size_t column = 0; column < cells.size(); ++column) {
    AppendCell(static_cast<int>(column), cells[column]);
  }
  ++row_;
  // The buffer is written only once it holds 64 KiB or more.
  return buffer_.size() < bufferedBytes ? SheetResult::Done() : WriteBuffered();
}

SheetResult BiffWriter::Finish() {
  if (failure_) return SheetResult::Failed(*failure_);
  if (state_ != State::Open) return Fail(QStringLiteral("%1 is not open").arg(fileName_));
  AppendRecordHeader(buffer_, endOfFileRecord, 0);
  // If the flush fails, Fail has already discarded the file, so commit is not reached.
  if (SheetResult written = WriteBuffered(); !written.Ok()) return written;
  // commit gives the finished file its final name.
  if (!file_.commit()) {
    return Fail(QStringLiteral("Cannot write %1: %2").arg(fileName_, file_.errorString()));
  }
  state_ = State::Finished;
  return SheetResult::Done();
}

SheetResult BiffWriter::Fail(const QString& reason) {
  if (state_ == State::Open) {
    file_.cancelWriting();
    (void)file_.commit();  // removes the unfinished file at once
  }
  // After a failure the state is Finished, so a later Open is refused as well.
  state_ = State::Finished;
  failure_ = reason;
  return SheetResult::Failed(reason);
}

SheetResult BiffWriter::WriteBuffered() {
  const bool written = file_.write(buffer_) == buffer_.size();
  // The buffer is emptied whether or not the write succeeded.
  buffer_.truncate(0);
  if (written) return SheetResult::Done();
  return Fail(QStringLiteral("Cannot write %1: %2").arg(fileName_, file_.errorString()));
}

void BiffWriter::AppendCell(int column, const SheetCell& cell) {
  // The narrowing casts hold because row_ and column are checked against the 16-bit limits first.
  const auto row = static_cast<quint16>(row_);
  const auto at = static_cast<quint16>(column);
  const auto appendNumber = [&](double number) {
    // The number is stored as the 64-bit IEEE bit pattern of the double.
    qToLittleEndian(std::bit_cast<quint64>(number),
                    AppendCellRecord(buffer_, numberCellRecord, 8, row, at));
  };
  if (const auto* integer = std::get_if<qint64>(&cell)) {
    if (*integer < smallestEncodedInteger || *integer > largestEncodedInteger) {
      appendNumber(static_cast<double>(*integer));
      return;
    }
    // The value goes above the two flag bits with flag value 2 set: 5 becomes 22, and -1 becomes
    // 0xFFFFFFFE, dropping the top sign bits.
    qToLittleEndian(static_cast<quint32>(*integer) << 2 | 2u,
                    AppendCellRecord(buffer_, integerCellRecord, 4, row, at));
  } else if (const auto* number = std::get_if<double>(&cell)) {
    appendNumber(*number);
  } else if (const auto* text = std::get_if<QString>(&cell)) {
    const QByteArray bytes = SingleByteText(*text);
    char* const value =
        AppendCellRecord(buffer_, textCellRecord, static_cast<quint16>(2 + bytes.size()), row, at);
    qToLittleEndian(static_cast<quint16>(bytes.size()), value);
    std::memcpy(value + 2, bytes.constData(), static_cast<std::size_t>(bytes.size()));
  } else {
    // std::monostate writes an empty cell record with no value.
    AppendCellRecord(buffer_, emptyCellRecord, 0, row, at);
  }
}
