#pragma once

#include <QString>

#include "link/quantitytext.h"
#include "link/recordtables.h"
#include "platform/field.h"

class TCustomADODataSet;

// Binds the display-text handlers that the table's description gives its columns and calculated
// fields to the data set's fields of those names, which must be declared (a missing one throws
// DatabaseError). The grids and edit boxes then read the texts as the fields' DisplayText(); the
// readout calls a field's OnGetText itself. A handler that assigns no text leaves the caller's
// text as it was. The handlers of power and every time-stamp handler leave it too when the text
// cannot be made; the others throw the data set's error then.
void BindFieldDisplayTexts(TCustomADODataSet& dataSet, RecordTable table);

// The handlers of single rules, which the main window's tables and the other forms' queries bind to
// their fields. Each reads the current record of the field's own data set, by the names that the
// table it reads has: the voltage and current range indexes in use, and for sin and cos the
// record's phase angle, voltage and current.

// The rule's window and kind applied to the field's value (a null reads 0). Throws the data set's
// error when a value cannot be read.
TFieldGetTextEvent WindowGetText(QuantityRule rule, const TableDescription& table);
// The handler, leaving the caller's text as it was when it cannot make the text.
TFieldGetTextEvent KeepingTextOnFailure(TFieldGetTextEvent handler);
// The time stamp; no text for a null, for a value that is no date and for one that cannot be read.
void rqGetText(TField* Sender, QString& Text, bool DisplayText);
// sin and cos of the record's phase angle (see SineText, CosineText).
TFieldGetTextEvent SinGetText(const TableDescription& table);
TFieldGetTextEvent CosGetText(const TableDescription& table);
