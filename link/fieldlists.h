#pragma once

#include <QString>
#include <span>

#include "link/fielddisplayhandlers.h"

class TCustomADODataSet;

// One field of a main-window data set, in the persistent order the decoders write by: its column
// (or calculated field) name and the heading its grid shows in each edition (empty: the name).
struct FieldListEntry {
  const char* name;
  bool calculated;
  const char* heading;
  const char* chineseHeading;
};

// The persistent field list of a main-window data set.
std::span<const FieldListEntry> FieldList(RecordTable table);

// The heading of a field in the running edition.
QString FieldHeading(const FieldListEntry& field);

// Declares the table's field list on the data set, which must be closed.
void DeclareFieldList(TCustomADODataSet& dataSet, RecordTable table);
