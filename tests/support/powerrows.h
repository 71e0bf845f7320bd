#pragma once

#include <QString>

class TADOConnection;

// Appends rows to power straight through the engine, in one statement: row i (counted from 0)
// has the voltage range i % 4 and the active power PowerRowValue(i); the other columns stay empty.
void FillPowerRows(TADOConnection& connection, int rows);
double PowerRowValue(int row);
// The active power of row i with as many decimals as its voltage range.
QString PowerRowText(int row);
