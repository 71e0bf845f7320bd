#pragma once

class Tfrmmain;

// The stored-record view: the records of MEMOs, all five modes in one table, shown by the mode
// of the record that is shown.

// The stored-record display of MEMOs' current record: a record of mode 1 to 5 makes a page its
// mode offers active, sets the mode's title and panels and shows the tabs of its pages; then the
// page display runs for the active page. Errors reach the caller.
void ShowStoredRecord(Tfrmmain& frmmain);

// A cell click of DBGrid6, after its row became the current record; the end of a receive batch
// that brought stored records calls it on the first record.
void DBGrid6CellClick(Tfrmmain& frmmain);

// The page display of PageControl4's active page for the current record.
void PageControl4Change(Tfrmmain& frmmain);

// Bar clicks on the stored voltage (q4) and current (q5) harmonic bars, with the position of the
// clicked bar.
void q16ClickSeries(Tfrmmain& frmmain, int ValueIndex);
void q5ClickSeries(Tfrmmain& frmmain, int ValueIndex);
