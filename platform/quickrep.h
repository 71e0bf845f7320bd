#pragma once

#include <QFont>
#include <QMarginsF>
#include <QObject>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include "platform/reportpage.h"

class QPagedPaintDevice;
class QPrinter;
class TCustomADODataSet;
class TQuickRep;

// The lines of a band's frame, drawn along its edges.
struct TQRFrame {
  bool DrawTop = false;
  bool DrawBottom = false;
  bool DrawLeft = false;
  bool DrawRight = false;
};

// A band of a report, as wide as the page between its margins; one band of each type per
// report. Its controls are its children, printed in the order they were made.
class TQRBand : public QObject {
  Q_OBJECT

 public:
  // Throws std::logic_error when the report has a band of the type already.
  TQRBand(TQuickRep* report, TQRBandType type, const QString& name);

  TQuickRep* Report() const { return report_; }
  TQRBandType BandType() const { return type_; }
  // In millimetres.
  double Height() const { return height_; }
  void SetHeight(double height) { height_ = height; }

  TQRFrame Frame;

 private:
  TQuickRep* const report_;
  const TQRBandType type_;
  double height_ = 0;
};

// A banded report over the records of a data set, laid out in millimetres. Every page carries the
// page header at its top, the column header under it and the page footer at its bottom; between
// them the detail band prints once per record in the data set's order, as many as fit; the next
// record starts a new page. A report without records prints one page without detail bands.
//
// Pages are laid out when they are shown, printed or written, one at a time: each detail band
// makes its record the data set's current one while it prints (the data set's listeners hear
// nothing of it, and the record that was current comes back), so captions changed after
// preparation print on every page.
class TQuickRep : public QObject {
  Q_OBJECT

 public:
  explicit TQuickRep(QObject* parent = nullptr);

  QPageSize::PageSizeId PaperSize() const { return paperSize_; }
  QPageLayout::Orientation Orientation() const { return orientation_; }
  void SetPage(QPageSize::PageSizeId paperSize, QPageLayout::Orientation orientation);
  // In millimetres; 10 on every side unless set.
  QMarginsF Margins() const { return margins_; }
  void SetMargins(const QMarginsF& margins) { margins_ = margins; }
  // The paper's size in millimetres, turned for landscape.
  QSizeF PaperSizeMm() const;

  TCustomADODataSet* DataSet() const { return dataSet_; }
  void SetDataSet(TCustomADODataSet* dataSet) { dataSet_ = dataSet; }

  // The font of every text that has none of its own; Arial 10 pt unless set.
  const QFont& Font() const { return font_; }
  void SetFont(const QFont& font);

  // The band of the type; nullptr when the report has none.
  TQRBand* Band(TQRBandType type) const;

  // Counts the pages that the data set's records fill and returns the count. Throws
  // DatabaseError when a data text names no field of the data set, and std::logic_error when
  // the detail band is too tall for a page that has records to print.
  int Prepare();
  // The page count of the last preparation; 0 before the first.
  int PageCount() const { return pageCount_; }
  // Lays out the page (counted from 1) of the last preparation.
  TQRPage LayoutPage(int number);

  // Prepares the report again and shows it in a modal preview, from which the user prints.
  void Preview();
  // Prepares the report again and prints it on the printer, in the page range chosen there.
  void Print(QPrinter& printer);
  // Prepares the report again and writes all its pages to a PDF file. Throws FileOpenError when
  // the file cannot be written.
  void WritePdf(const QString& path);

 private:
  void BindControls();
  void PlaceBand(TQRPage& page, TQRBand* band, double top, int record);
  void PaintPages(QPagedPaintDevice& device, int first, int last, const QString& destination);

  QPageSize::PageSizeId paperSize_ = QPageSize::A4;
  QPageLayout::Orientation orientation_ = QPageLayout::Portrait;
  QMarginsF margins_{10, 10, 10, 10};
  TCustomADODataSet* dataSet_ = nullptr;
  QFont font_;

  int records_ = 0;
  int recordsPerPage_ = 0;
  int pageCount_ = 0;
};
