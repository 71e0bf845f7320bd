#pragma once

#include "platform/adoquery.h"
#include "platform/quickrep.h"

class TADOConnection;

// The stored current harmonic report over dlxbmemo: A4 portrait, a block of 20 harmonic rows a
// record.
class Tqdlxbmemoprt : public TQuickRep {
 public:
  explicit Tqdlxbmemoprt(TADOConnection& connection);

  TADOQuery ADOQuery1{QStringLiteral("ADOQuery1")};
};

// The report form that the print dialog has created and not yet freed; empty otherwise.
extern Tqdlxbmemoprt* qdlxbmemoprt;
