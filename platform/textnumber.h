#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>

// The number a text holds, read with "." as the decimal point and blanks around it allowed.
// Throws ConversionError when the text holds no finite number.
double TextToFloat(const QString& text);

// The 32-bit integer a text holds in decimal digits, after optional leading blanks (spaces, tabs)
// and an optional sign; nothing may follow the digits. Throws ConversionError "'<text>' is not a
// valid integer value" otherwise.
std::int32_t TextToInteger(QStringView text);

// The same for a text whose digits may also have white space after them: the text is read with
// white space removed from both ends.
std::int32_t TrimmedTextToInteger(QStringView text);
