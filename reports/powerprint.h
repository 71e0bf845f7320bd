#pragma once

#include "platform/adoquery.h"
#include "platform/quickrep.h"

class TADOConnection;

// The single-phase power report over power: A4 landscape, one row of 21 columns a record.
class Tqpower : public TQuickRep {
 public:
  explicit Tqpower(TADOConnection& connection);

  TADOQuery ADOQuery1{QStringLiteral("ADOQuery1")};
};

// The report form that the print dialog has created and not yet freed; empty otherwise.
extern Tqpower* qpower;
