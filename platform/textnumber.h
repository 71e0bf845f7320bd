#pragma once

#include <QString>

// The number a text holds, read with "." as the decimal point and blanks around it allowed.
// Throws ConversionError when the text holds no finite number.
double TextToFloat(const QString& text);
