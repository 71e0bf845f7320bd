#pragma once

// The main window with a meter on a pseudo-terminal, for the tests of the receive batch in both
// editions: the link's texts of each edition and the controls the tests look at.
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/lamp.h"
#include "support/batchwindow.h"
#include "support/control.h"

struct EditionTexts {
  Edition edition;
  const char* monitoring;
  const char* monitorStopped;
  const char* startPortFailed;
  const char* batchStart;
  const char* batchEnd;
  const char* stopped;
  const char* closingQuestionEnd;  // the end of the question before closing loses frames
};

inline const EditionTexts English{
    Edition::English,
    "Monitoring...",
    "Monitor stoped",
    "Serial initialization has not yet been completed or serial port settings are not "
    "correct，please check!",
    "Accept data",
    "No data, please check!",
    "Stoped",
    "Close anyway?"};
inline const EditionTexts Chinese{
    Edition::Chinese,        "接收中...", "接收已停止",  "串口设置不正确!", "接到数据",
    "没有接到数据，请检查!", "停止",      "仍要关闭吗？"};

inline QString Text(const char* text) { return QString::fromUtf8(text); }

// The numbers that numbered frames carried, in the column of their table, in row order.
inline std::vector<int> NumbersIn(TADOTable& table, const char* column) {
  std::vector<int> numbers;
  for (table.First(); !table.Eof(); table.Next()) {
    numbers.push_back(qRound(table.FieldByName(QLatin1String(column))->AsString().toDouble()));
  }
  return numbers;
}

// first, first + 1, ..., last.
inline std::vector<int> Numbered(int first, int last) {
  std::vector<int> numbers;
  for (int n = first; n <= last; ++n) numbers.push_back(n);
  return numbers;
}

inline void PrintTo(const EditionTexts& texts, std::ostream* out) {
  *out << (texts.edition == Edition::English ? "English" : "Chinese");
}

class ReceiveBatchTest : public testing::TestWithParam<EditionTexts> {
 protected:
  const EditionTexts& texts = GetParam();
  BatchWindow w{GetParam().edition};
  Tfrmmain& window = *w.window;
  // The controls the tests look at.
  QLabel* Image12 = Control<QLabel>(window, "Image12");
  QLabel* Label75 = Control<QLabel>(window, "Label75");
  QLabel* Label83 = Control<QLabel>(window, "Label83");
  QLabel* Label84 = Control<QLabel>(window, "Label84");
  QListWidget* ListBox1 = Control<QListWidget>(window, "ListBox1");
  QListWidget* ListBox2 = Control<QListWidget>(window, "ListBox2");
  QPushButton* BitBtn10 = Control<QPushButton>(window, "BitBtn10");
  QPushButton* BitBtn11 = Control<QPushButton>(window, "BitBtn11");
  QPushButton* BitBtn12 = Control<QPushButton>(window, "BitBtn12");
  QPushButton* BitBtn13 = Control<QPushButton>(window, "BitBtn13");
  QPushButton* BitBtn14 = Control<QPushButton>(window, "BitBtn14");
  QPushButton* BitBtn2 = Control<QPushButton>(window, "BitBtn2");
  QPushButton* BitBtn27 = Control<QPushButton>(window, "BitBtn27");
  QPushButton* BitBtn32 = Control<QPushButton>(window, "BitBtn32");
  QPushButton* BitBtn5 = Control<QPushButton>(window, "BitBtn5");
  QPushButton* BitBtn6 = Control<QPushButton>(window, "BitBtn6");
  QPushButton* BitBtn7 = Control<QPushButton>(window, "BitBtn7");
  QPushButton* BitBtn9 = Control<QPushButton>(window, "BitBtn9");
  TiLedRoundX* Led1 = Control<TiLedRoundX>(window, "Led1");

  // Runs the action from inside the next pass of the batch that Start runs.
  void StartRunning(const std::function<void()>& duringBatch) {
    QTimer::singleShot(0, &window, duringBatch);
    w.Start();
  }
  std::vector<QPushButton*> SwitchedTools() const {
    return {BitBtn6, BitBtn32, BitBtn7, BitBtn10, BitBtn9};
  }
  std::vector<QPushButton*> ChartTools() const {
    return {BitBtn11, BitBtn13, BitBtn12, BitBtn14, BitBtn27};
  }
  static int Rows(const std::unique_ptr<TADOTable>& table) { return table->RecordCount(); }
};

// Names the instances of a suite of ReceiveBatchTest by their edition.
inline std::string EditionName(const testing::TestParamInfo<EditionTexts>& info) {
  return info.param.edition == Edition::English ? "English" : "Chinese";
}
