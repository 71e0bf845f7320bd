#pragma once

#include "platform/adoquery.h"
#include "platform/quickrep.h"

class TADOConnection;

// The single-phase power factor report over PowerYs: A4 landscape, one row of 16 columns a record.
class Tprintpowerys : public TQuickRep {
 public:
  explicit Tprintpowerys(TADOConnection& connection);

  TADOQuery ADOQuery1{QStringLiteral("ADOQuery1")};
};

// The report form that the print dialog has created and not yet freed; empty otherwise.
extern Tprintpowerys* printpowerys;
