#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <stdexcept>

#include "platform/reportpage.h"

// The texts that the control prints on the page, in page order.
inline QStringList TextsOf(const TQRPage& page, const QString& name) {
  QStringList texts;
  for (const TQRPage::Text& text : page.texts) {
    if (text.name == name) texts << text.text;
  }
  return texts;
}

// The text of a PDF file, pages separated by form feeds.
inline QString PdfText(const QString& path) {
  QProcess pdftotext;
  pdftotext.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), path, QStringLiteral("-")});
  if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0) {
    throw std::runtime_error("pdftotext failed on " + path.toStdString());
  }
  return QString::fromUtf8(pdftotext.readAllStandardOutput());
}
