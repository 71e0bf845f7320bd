/*
 * Tests the helpers that turn pasted text into worksheet cells: PastedNumber decides which value
 * texts become numbers, and ForEachPastedValue splits text into rows at line ends and columns at
 * tabs, handing each non-empty value to a visitor that can stop the walk.
 */
#include "platform/pastedtext.h"

#include <gtest/gtest.h>

#include <QString>
#include <vector>

namespace {

TEST(PastedText, PlainDecimalNumbersBecomeNumbersAndAllElseStaysText) {
  struct Case {
    const char16_t* text;
    std::optional<double> number;
  };
  // Only a plain decimal becomes a number: an optional sign, digits with an optional point on
  // either side, and outer spaces; exponents, hex, full-width digits and inner spaces stay text.
  for (const Case& c : {
           Case{u"1", 1.0},
           Case{u" 2.60", 2.6},
           Case{u"  -0.500", -0.5},
           Case{u"+5", 5.0},
           Case{u"12.", 12.0},
           Case{u".5", 0.5},
           Case{u"32568 ", 32568.0},
           Case{u"007", 7.0},
           Case{u"----", std::nullopt},
           Case{u"-", std::nullopt},
           Case{u".", std::nullopt},
           Case{u"24-03-05 14:07:09:123", std::nullopt},
           Case{u"1e5", std::nullopt},
           Case{u"1.2.3", std::nullopt},
           Case{u"1 2", std::nullopt},
           Case{u"  ", std::nullopt},
           Case{u"0x1A", std::nullopt},
           Case{u"１２", std::nullopt},
           Case{u"谐波1", std::nullopt},
       }) {
    SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
    EXPECT_EQ(PastedNumber(QStringView(c.text)), c.number);
  }
  // Four hundred nines overflow a double, so the text stays text.
  EXPECT_EQ(PastedNumber(QString(400, u'9')), std::nullopt);  // beyond a double
}

struct Value {
  int row;
  int column;
  QString text;
  bool operator==(const Value&) const = default;
};

std::vector<Value> Values(const QString& text) {
  std::vector<Value> values;
  ForEachPastedValue(text, [&](int row, int column, QStringView value) {
    values.push_back({row, column, value.toString()});
    return true;
  });
  return values;
}

TEST(PastedText, SplitsLinesAtLineEndsAndValuesAtTabs) {
  EXPECT_EQ(Values(QStringLiteral("编号\t有功\t\r\n1\t 2.60\t\r\n")),
            (std::vector<Value>{{0, 0, "编号"}, {0, 1, "有功"}, {1, 0, "1"}, {1, 1, " 2.60"}}));
  // "\r\n" is one line end, the blank line still takes row 1, and a lone "\n" or "\r" ends a line;
  // the empty value between the tabs is skipped but keeps its column.
  EXPECT_EQ(Values(QStringLiteral("a\t\tc\r\n\r\nd\ne\rf")),
            (std::vector<Value>{{0, 0, "a"}, {0, 2, "c"}, {2, 0, "d"}, {3, 0, "e"}, {4, 0, "f"}}));
  EXPECT_TRUE(Values(QString()).empty());
  EXPECT_TRUE(Values(QStringLiteral("\t\t\r\n")).empty());
}

TEST(PastedText, StopsWhenTheVisitorSaysSo) {
  int visited = 0;
  ForEachPastedValue(QStringLiteral("a\tb\tc"),
                     [&](int, int, QStringView) { return ++visited < 2; });
  EXPECT_EQ(visited, 2);
}

}  // namespace
