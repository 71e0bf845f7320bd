#pragma once

#include "platform/adoquery.h"
#include "platform/quickrep.h"

class TADOConnection;

// The stored single-phase power factor report over powerysmemo: A4 landscape, one row of 17 columns
// a record.
class Tqpowerysmemoprf : public TQuickRep {
 public:
  explicit Tqpowerysmemoprf(TADOConnection& connection);

  TADOQuery ADOQuery1{QStringLiteral("ADOQuery1")};
};

// The report form that the print dialog has created and not yet freed; empty otherwise.
extern Tqpowerysmemoprf* qpowerysmemoprf;
