#pragma once

#include "platform/adoquery.h"
#include "platform/quickrep.h"

class TADOConnection;

// The stored single-phase power report over powermemo: A4 landscape, one row of 22 columns a
// record.
class Tqpoowermemo : public TQuickRep {
 public:
  explicit Tqpoowermemo(TADOConnection& connection);

  TADOQuery ADOquery1{QStringLiteral("ADOquery1")};
};

// The report form that the print dialog has created and not yet freed; empty otherwise.
extern Tqpoowermemo* qpoowermemo;
