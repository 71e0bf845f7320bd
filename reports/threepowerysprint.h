#pragma once

#include "platform/adoquery.h"
#include "platform/quickrep.h"

class TADOConnection;

// The three-phase power report over ThreePowerYs: A3 landscape, one row of 22 columns a record.
class Tqthreepower : public TQuickRep {
 public:
  explicit Tqthreepower(TADOConnection& connection);

  TADOQuery ADOQuery1{QStringLiteral("ADOQuery1")};
};

// The report form that the print dialog has created and not yet freed; empty otherwise.
extern Tqthreepower* qthreepower;
