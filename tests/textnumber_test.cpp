// Integers read from texts: the strict reading of the staging file and the reading with blanks
// around the digits of the options dialog and the data fields.
#include "platform/textnumber.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/errors.h"

namespace {

// Each case is a text with the value each reader should give for it: strict is for TextToInteger
// and trimmed is for TrimmedTextToInteger.
struct IntegerCase {
  const char* text;
  std::optional<std::int32_t> strict;   // nothing: ConversionError
  std::optional<std::int32_t> trimmed;  // nothing: ConversionError
};

// Both readers accept leading blanks and one sign, but only the trimmed reader accepts trailing
// blanks. Neither accepts a value outside 32 bits, an inner blank, a point, an exponent, a hex
// prefix, a separator or non-ASCII digits. The minimum is written as -2147483647 - 1 because
// 2147483648 is not an int literal.
const IntegerCase integerCases[] = {
    {"0", 0, 0},
    {"-0", 0, 0},
    {"+8", 8, 8},
    {"007", 7, 7},
    {" \t9", 9, 9},
    {"2147483647", 2147483647, 2147483647},
    {"-2147483648", -2147483647 - 1, -2147483647 - 1},
    {"9 ", std::nullopt, 9},
    {"\n 12 \r\n", std::nullopt, 12},
    {"2147483648", std::nullopt, std::nullopt},
    {"-2147483649", std::nullopt, std::nullopt},
    {"99999999999999999999", std::nullopt, std::nullopt},
    {"", std::nullopt, std::nullopt},
    {" ", std::nullopt, std::nullopt},
    {"-", std::nullopt, std::nullopt},
    {"+-5", std::nullopt, std::nullopt},
    {"- 5", std::nullopt, std::nullopt},
    {"1 2", std::nullopt, std::nullopt},
    {"1.5", std::nullopt, std::nullopt},
    {"1e3", std::nullopt, std::nullopt},
    {"0x10", std::nullopt, std::nullopt},
    {"1,000", std::nullopt, std::nullopt},
    {"abc", std::nullopt, std::nullopt},
    {"１２", std::nullopt, std::nullopt},  // full-width digits
};

TEST(TextToInteger, ReadsDecimalDigitsAfterBlanksAndASign) {
  for (const IntegerCase& c : integerCases) {
    const QString text = QString::fromUtf8(c.text);
    // Every failure in this pass names the text of its case.
    SCOPED_TRACE(c.text);
    if (c.strict) {
      EXPECT_EQ(TextToInteger(text), *c.strict);
    } else {
      EXPECT_THROW(TextToInteger(text), ConversionError);
    }
    if (c.trimmed) {
      EXPECT_EQ(TrimmedTextToInteger(text), *c.trimmed);
    } else {
      EXPECT_THROW(TrimmedTextToInteger(text), ConversionError);
    }
  }
}

TEST(TextToInteger, TheErrorQuotesTheTextAsGiven) {
  for (const auto& read : {TextToInteger, TrimmedTextToInteger}) {
    try {
      // The text has blanks on both sides, so an error message without them would show that the
      // reader changed the text before quoting it.
      read(QStringLiteral(" 4x "));
      ADD_FAILURE() << "no error";
    } catch (const ConversionError& error) {
      EXPECT_STREQ(error.what(), "' 4x ' is not a valid integer value");
    }
  }
}

}  // namespace
