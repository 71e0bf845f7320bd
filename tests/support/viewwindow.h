#pragma once

#include <QPushButton>
#include <QTabWidget>
#include <memory>

#include "link/datastruct.h"
#include "link/edition.h"
#include "link/framescanner.h"
#include "mainwindow/main.h"
#include "platform/dbgrid.h"
#include "support/control.h"
#include "support/fastclock.h"
#include "support/framebuilder.h"
#include "support/programfolderfixture.h"
#include "support/programglobals.h"
#include "support/recordingdialogs.h"

// The main window after its creation on a temporary program folder with a fresh database, in one
// edition, with a clock whose pauses cost no time and recorded dialogs. The globals start as at
// program start.
class ViewWindow {
 public:
  explicit ViewWindow(Edition edition) {
    ResetProgramGlobals();
    SetEdition(edition);
    folder.InstallDatabase();
    window = std::make_unique<Tfrmmain>();
    window->FormCreate();
  }
  ~ViewWindow() {
    window.reset();
    ResetProgramGlobals();
  }
  ViewWindow(const ViewWindow&) = delete;
  ViewWindow& operator=(const ViewWindow&) = delete;

  // Decodes the bytes as one receive batch, through a staging file and the scanner, a second
  // after the batch before; then clears ModeUnchanged as Stop does, so that the next preset
  // clears the readout.
  void Feed(const Bytes& bytes) {
    clock.Sleep(1000);
    MemoTableCleared = 0;
    WriteStagingFile(StagingFile(0), bytes);
    DecodeReplayFile(StagingFile(0));
    ModeUnchanged = 0;
  }

  template <typename T>
  T* Find(const char* name) const {
    return Control<T>(*window, name);
  }

  // Makes a tab active as the user does, which runs the page control's change handler.
  void ChoosePage(const char* pageControl, int tab) const {
    Find<QTabWidget>(pageControl)->setCurrentIndex(tab);
  }

  // Clicks a row of a grid (counted from 0): the row becomes its table's current record, then
  // the grid's cell click runs.
  void ClickRow(const char* grid, int row) const {
    TDBGrid* dbGrid = Find<TDBGrid>(grid);
    TCustomADODataSet* table = dbGrid->DataSource()->DataSet();
    table->First();
    table->MoveBy(row);
    emit dbGrid->CellClick(0);
  }

  void Press(const char* button) const { Find<QPushButton>(button)->click(); }

  ProgramFolderFixture folder;
  FastClock clock;
  RecordingDialogs dialogs;
  std::unique_ptr<Tfrmmain> window;
};
