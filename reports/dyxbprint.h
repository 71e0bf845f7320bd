#pragma once

#include "platform/adoquery.h"
#include "platform/quickrep.h"

class TADOConnection;

// The voltage harmonic report over dyxb: A4 portrait, a block of 20 harmonic rows a record.
class TQdyxbprint : public TQuickRep {
 public:
  explicit TQdyxbprint(TADOConnection& connection);

  TADOQuery ADOQuery1{QStringLiteral("ADOQuery1")};
};

// The report form that the print dialog has created and not yet freed; empty otherwise.
extern TQdyxbprint* Qdyxbprint;
