#pragma once

#include "platform/adoquery.h"
#include "platform/quickrep.h"

class TADOConnection;

// The stored voltage harmonic report over dyxbmemo: A4 portrait, a block of 20 harmonic rows a
// record.
class Tqdyxbmemo : public TQuickRep {
 public:
  explicit Tqdyxbmemo(TADOConnection& connection);

  TADOQuery ADOQuery1{QStringLiteral("ADOQuery1")};
};

// The report form that the print dialog has created and not yet freed; empty otherwise.
extern Tqdyxbmemo* qdyxbmemo;
