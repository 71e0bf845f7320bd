#pragma once

#include "link/ajtfrm.h"
#include "platform/screen.h"
#include "support/databasefixture.h"
#include "support/programglobals.h"

// A fresh database with the program's globals as at program start, and the screen seen at the
// last check, so that the export dialog is not scaled.
class ExportTest : public DatabaseTest {
 protected:
  void SetUp() override {
    DatabaseTest::SetUp();
    ResetProgramGlobals();
    LastScreenWidth = ScreenSize().width();
    LastScreenHeight = ScreenSize().height();
    FormsScaled = 1;
  }
  void TearDown() override { ResetProgramGlobals(); }
};
