#pragma once

#include <QDialog>

#include "platform/reportpage.h"

class QAction;
class QScrollArea;
class QSpinBox;
class QToolBar;
class TQuickRep;

// The preview of a prepared report, one page at a time: a page is laid out and painted only when
// it is shown, so the preview opens as fast on a long report as on a short one. Print opens the
// printer dialog, which also prints to a PDF file. Its texts and pictures are those of Qt's own
// print preview, so that Qt's translations serve it too.
class TQRPreview : public QDialog {
  Q_OBJECT

 public:
  // Shows the first page; throws what laying it out throws.
  explicit TQRPreview(TQuickRep& report, QWidget* parent = nullptr);

  int PageNumber() const { return page_.number; }
  const TQRPage& Page() const { return page_; }
  // Shows the page (counted from 1) of the report's last preparation; a failure to lay it out is
  // reported through the dialogs layer.
  void ShowPage(int number);
  // Prints the report on the printer the user picks, in the page range picked.
  void PrintReport();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  enum class Fit { Width, Page, None };
  void Show(int number);
  QAction* AddAction(QToolBar* toolBar, const char* text, const char* icon,
                     const QKeySequence& shortcut);
  void SetFit(Fit fit);
  void Zoom(double factor);
  void ApplyZoom();

  TQuickRep& report_;
  TQRPage page_;
  QSpinBox* pageBox_;
  QScrollArea* scrollArea_;
  QWidget* pageView_;
  QAction* firstAction_;
  QAction* previousAction_;
  QAction* nextAction_;
  QAction* lastAction_;
  Fit fit_ = Fit::Width;
  double zoom_ = 1;  // the page's size on the screen over its size at the screen's resolution
};
