/*
 * Splits a whole file into lines for a LineBuffer, and holds the staging buffer that
 * StagingLineBuffer returns, which falls back to a file-local plain list until another is set or
 * after nullptr is given.
 */
#include "link/linebuffer.h"

#include <QFile>

#include "platform/errors.h"

void LoadLinesFromFile(LineBuffer& buffer, const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    throw FileOpenError(
        QStringLiteral("Cannot open file \"%1\". %2").arg(path, file.errorString()).toStdString());
  }
  const QByteArray content = file.readAll();
  buffer.Clear();
  qsizetype start = 0;
  const qsizetype size = content.size();
  while (start < size) {
    qsizetype end = start;
    while (end < size && content[end] != '\r' && content[end] != '\n') ++end;
    buffer.Append(QString::fromLatin1(content.constData() + start, end - start));
    // CR LF counts as one ending; a blank line yields an empty item, but an ending at the very end
    // of the file adds no item.
    if (end + 1 < size && content[end] == '\r' && content[end + 1] == '\n') ++end;
    start = end + 1;
  }
}

namespace {
PlainLineBuffer plainBuffer;
LineBuffer* stagingBuffer = &plainBuffer;
}  // namespace

LineBuffer& StagingLineBuffer() { return *stagingBuffer; }

void SetStagingLineBuffer(LineBuffer* buffer) {
  stagingBuffer = buffer != nullptr ? buffer : &plainBuffer;
}
