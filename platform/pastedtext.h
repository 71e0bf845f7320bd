#pragma once

#include <QStringView>
#include <functional>
#include <optional>

// Text pasted into a worksheet, read as a spreadsheet's paste reads it: lines end with CR LF (or
// a lone CR or LF), values within a line are separated by TABs, and an empty value leaves its
// cell empty. Calls visit(row, column, value) for every value that is not empty, in row order,
// rows and columns counted from 0; stops early when visit returns false.
void ForEachPastedValue(QStringView text,
                        const std::function<bool(int row, int column, QStringView value)>& visit);

// The number that a pasted value becomes when it reads as a plain decimal number: blanks, an
// optional sign, digits with an optional decimal point and digits, blanks (" 2.60", "-5", "12.").
// Anything else ("----", time stamps, exponents, blanks alone) has no number and stays text.
std::optional<double> PastedNumber(QStringView value);
