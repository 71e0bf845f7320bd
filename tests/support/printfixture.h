#pragma once

#include <QComboBox>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QStringList>
#include <QVariant>
#include <utility>
#include <vector>

#include "link/ajtfrm.h"
#include "link/edition.h"
#include "link/settings.h"
#include "platform/qrpreview.h"
#include "platform/sqldialect.h"
#include "reports/printfrm.h"
#include "support/control.h"
#include "support/databasefixture.h"
#include "support/programglobals.h"
#include "support/recordingdialogs.h"

// A row of a table: columns and their values.
using TableRow = std::vector<std::pair<QString, QVariant>>;

// The print dialog on a fresh database, its dialogs recorded. The main window is taken to be
// scaled already, so that the Chinese edition's dialog is not.
class PrintTest : public DatabaseTest {
 protected:
  void SetUp() override {
    DatabaseTest::SetUp();
    ResetProgramGlobals();
    const QSize screen = QGuiApplication::primaryScreen()->size();
    LastScreenWidth = screen.width();
    LastScreenHeight = screen.height();
    FormsScaled = 1;
  }
  void TearDown() override {
    ResetProgramGlobals();
    DatabaseTest::TearDown();
  }

  // Writes the row straight into the table.
  void Insert(const QString& table, const TableRow& row) {
    QStringList names;
    QStringList marks;
    QVariantList values;
    for (const auto& [name, value] : row) {
      names << QuoteIdentifier(name);
      marks << QStringLiteral("?");
      values << value;
    }
    ADOConnection1.Execute({QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                .arg(table, names.join(','), marks.join(',')),
                            values});
  }

  // Writes a stored record of the kind into MEMOs, its columns named as in the kind's store
  // table: mode is the record number, currentN and volN harmonic N.
  void InsertMemo(int kind, const TableRow& row) {
    static const QRegularExpression harmonic(QStringLiteral("^(?:current|vol)(\\d+)$"));
    TableRow memo{{QStringLiteral("mode"), kind},
                  {QStringLiteral("modename"), QStringLiteral("stored")}};
    for (const auto& [column, value] : row) {
      const QRegularExpressionMatch order = harmonic.match(column);
      const QString name =
          column == QStringLiteral("mode")            ? QStringLiteral("bh")
          : column == QStringLiteral("reactive_powe") ? QStringLiteral("reactive_power")
          : column == QStringLiteral("voltage_max;")  ? QStringLiteral("voltage_max")
          : order.hasMatch() ? QStringLiteral("harmonic") + order.captured(1)
                             : column;
      memo.emplace_back(name, value);
    }
    Insert(QStringLiteral("MEMOs"), memo);
  }

  // Clicks Print with the selector on the index.
  void Click(Tfrmprint& dialog, int index) {
    Control<QComboBox>(dialog, "ComboBox1")->setCurrentIndex(index);
    dialog.BitBtn1Click();
  }

  // The pages of the preview, laid out one after another.
  static std::vector<TQRPage> Pages(TQRPreview& preview) {
    std::vector<TQRPage> pages;
    for (int number = 1;; ++number) {
      preview.ShowPage(number);
      if (preview.PageNumber() != number) break;
      pages.push_back(preview.Page());
    }
    return pages;
  }

  // Collects the pages of every preview shown into previews.
  void RecordPreviews() {
    dialogs.onModal = [this](QDialog& shown) {
      if (auto* preview = qobject_cast<TQRPreview*>(&shown)) previews.push_back(Pages(*preview));
      return int(QDialog::Rejected);
    };
  }

  RecordingDialogs dialogs;
  std::vector<std::vector<TQRPage>> previews;
};
