#pragma once

#include "platform/adoquery.h"
#include "platform/quickrep.h"

class TADOConnection;

// The current harmonic report over dlxb: A4 portrait, a block of 20 harmonic rows a record.
class TQdlxb : public TQuickRep {
 public:
  explicit TQdlxb(TADOConnection& connection);

  TADOQuery ADOQuery1{QStringLiteral("ADOQuery1")};
};

// The report form that the print dialog has created and not yet freed; empty otherwise.
extern TQdlxb* Qdlxb;
