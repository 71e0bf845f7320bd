#pragma once

#include "link/fielddisplay.h"
#include "platform/field.h"

class TCustomADODataSet;

// The tables that the main window shows, each through its own data set: power (ADOTable1),
// PowerYs (ADOTable2), ThreePowerYs (ADOTable3), dlxb (ADOTable4), dyxb (ADOTable5) and the
// stored records MEMOs (ADOTable11).
enum class RecordTable { power, PowerYs, ThreePowerYs, dlxb, dyxb, MEMOs };

// Binds the display-text handlers of the table's measured columns, its time stamp rq and its
// calculated fields sin and cos to the data set's fields of those names, which must be declared
// (a missing one throws DatabaseError). The grids and edit boxes then read the texts as the
// fields' DisplayText(); the readout calls a field's OnGetText itself. A handler that assigns no
// text leaves the caller's text as it was. The handlers of power and every rq handler leave it
// too when the text cannot be made; the others throw the data set's error then.
void BindFieldDisplayTexts(TCustomADODataSet& dataSet, RecordTable table);

// The handler of a field with one rule for every record: the rule applied to the field's value
// with its record's range indexes, volt_amp_real_index and current_amp_real_index1, read by name.
// Throws the data set's error when a value cannot be read.
TFieldGetTextEvent WindowHandler(QuantityRule rule);

// The handler, leaving the caller's text as it was when the text cannot be made.
TFieldGetTextEvent KeepingTextOnFailure(TFieldGetTextEvent handler);
