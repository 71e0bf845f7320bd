#pragma once

#include "platform/adoquery.h"
#include "platform/quickrep.h"

class TADOConnection;

// The stored three-phase power report over ThreePowerysmemo: A3 landscape, one row of 24 columns a
// record.
class Tqthreememo : public TQuickRep {
 public:
  explicit Tqthreememo(TADOConnection& connection);

  TADOQuery ADOQuery1{QStringLiteral("ADOQuery1")};
};

// The report form that the print dialog has created and not yet freed; empty otherwise.
extern Tqthreememo* qthreememo;
