#pragma once

#include <QString>

class TADOConnection;
class TADOTable;

// Appends rows to power straight through the engine, in one statement: row i (counted from 0)
// has the voltage range i % 4 and the active power PowerRowValue(i); the other columns stay empty.
void FillPowerRows(TADOConnection& connection, int rows);
double PowerRowValue(int row);
// The active power of row i with as many decimals as its voltage range.
QString PowerRowText(int row);

// Sets table on power with every column as a declared field, and a display handler on
// true_power that shows as many decimals as the voltage range of the record it is read for, so
// that a text read for the wrong record shows.
void DeclarePowerTable(TADOTable& table, TADOConnection& connection);
