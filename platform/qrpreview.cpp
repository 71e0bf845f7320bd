/*
 * Shows a prepared TQuickRep in a dialog, one page at a time, with a toolbar of zoom, page and
 * print actions above a scroll area that holds a PageView. The dialog owns the shown TQRPage and
 * the zoom, and PageView holds references to both. So Show only replaces page_ and asks for a
 * repaint, while ApplyZoom only resizes the view. Toolbar navigation goes through ShowPage, which
 * runs Show inside RunHandler; the constructor calls Show directly. Resizes of the scroll area's
 * viewport reach ApplyZoom through the event filter, so the fit modes follow the window's size.
 */
#include "platform/qrpreview.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/dialogs.h"
#include "platform/handlererror.h"
#include "platform/quickrep.h"

namespace {

constexpr double zoomStep = 1.25;
// Grey shows around the page on every side, this many pixels at least.
constexpr int pageMargin = 10;

// The text must match a source text of Qt's print preview exactly, or no translation is found and
// the text shows as given.
QString PreviewText(const char* text) {
  return QCoreApplication::translate("QPrintPreviewDialog", text);
}

// Paints the page that the preview shows, at the preview's zoom.
class PageView : public QWidget {
 public:
  // Both references point at the dialog's members, so each paint reads the page and zoom as they
  // are then; the view must not outlive them.
  PageView(const TQRPage& page, const double& zoom) : page_(page), zoom_(zoom) {}

 protected:
  // The white fill comes before the scaling, so it covers the whole widget. PaintReportPage draws
  // at the widget's resolution, and the scale turns that into the zoomed size; at zoom 0.5
  // everything is drawn half as large.
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.scale(zoom_, zoom_);
    PaintReportPage(painter, page_);
  }

 private:
  const TQRPage& page_;
  const double& zoom_;
};

}  // namespace

TQRPreview::TQRPreview(TQuickRep& report, QWidget* parent)
    : QDialog(parent),
      report_(report),
      pageBox_(new QSpinBox),
      scrollArea_(new QScrollArea),
      pageView_(new PageView(page_, zoom_)) {
  setWindowTitle(PreviewText("Print Preview"));
  // Dialogs get no maximize button by default; the preview adds one.
  setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);

  auto* toolBar = new QToolBar;
  auto* layout = new QVBoxLayout(this);
  // With no margins or spacing, the toolbar and the scroll area meet each other and the dialog's
  // edges.
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(toolBar);
  layout->addWidget(scrollArea_);

  connect(AddAction(toolBar, "Fit width", "zoom-fit-width", {}), &QAction::triggered, this,
          [this] { SetFit(Fit::Width); });
  connect(AddAction(toolBar, "Fit page", "zoom-fit-page", {}), &QAction::triggered, this,
          [this] { SetFit(Fit::Page); });
  connect(AddAction(toolBar, "Zoom in", "zoom-in", QKeySequence::ZoomIn), &QAction::triggered, this,
          [this] { Zoom(zoomStep); });
  connect(AddAction(toolBar, "Zoom out", "zoom-out", QKeySequence::ZoomOut), &QAction::triggered,
          this, [this] { Zoom(1 / zoomStep); });
  toolBar->addSeparator();
  firstAction_ = AddAction(toolBar, "First page", "go-first", QKeySequence::MoveToStartOfDocument);
  previousAction_ =
      AddAction(toolBar, "Previous page", "go-previous", QKeySequence::MoveToPreviousPage);
  // The range stays valid when the report has no pages yet. A 12-page report shows "3 / 12" on its
  // third page.
  pageBox_->setRange(1, std::max(1, report_.PageCount()));
  pageBox_->setSuffix(QStringLiteral(" / %1").arg(report_.PageCount()));
  // The value is reported only on Enter or when focus leaves, so typing "12" does not first lay
  // out page 1.
  pageBox_->setKeyboardTracking(false);
  toolBar->addWidget(pageBox_);
  nextAction_ = AddAction(toolBar, "Next page", "go-next", QKeySequence::MoveToNextPage);
  lastAction_ = AddAction(toolBar, "Last page", "go-last", QKeySequence::MoveToEndOfDocument);
  toolBar->addSeparator();
  QAction* print = AddAction(toolBar, "Print", "printer", QKeySequence::Print);

  connect(firstAction_, &QAction::triggered, this, [this] { ShowPage(1); });
  // These actions are disabled at the first and last page, and Show clamps the number in any case.
  connect(previousAction_, &QAction::triggered, this, [this] { ShowPage(PageNumber() - 1); });
  connect(nextAction_, &QAction::triggered, this, [this] { ShowPage(PageNumber() + 1); });
  connect(lastAction_, &QAction::triggered, this, [this] { ShowPage(report_.PageCount()); });
  // Show sets the box's value with its signals blocked, so this connection does not call ShowPage
  // again.
  connect(pageBox_, &QSpinBox::valueChanged, this, [this](int number) { ShowPage(number); });
  connect(print, &QAction::triggered, this, &TQRPreview::PrintReport);

  scrollArea_->setBackgroundRole(QPalette::Dark);
  scrollArea_->setAlignment(Qt::AlignCenter);
  // A vertical scroll bar that is always shown keeps the viewport's width the same whether or not
  // the page is taller than it, so fitting the width does not change the width being fitted.
  scrollArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  scrollArea_->setWidget(pageView_);
  // The viewport's resize events, the first one included, reach eventFilter, which reapplies the
  // fit.
  scrollArea_->viewport()->installEventFilter(this);

  // There may be no primary screen; the dialog then keeps its default size.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    resize(screen->availableSize() * 3 / 4);
  }
  // The first page is shown through Show, not ShowPage, so a failure to lay it out leaves the
  // constructor.
  Show(1);
}

QAction* TQRPreview::AddAction(QToolBar* toolBar, const char* text, const char* icon,
                               const QKeySequence& shortcut) {
  // This resource path holds the images of Qt's own print preview.
  const QString images = QStringLiteral(":/qt-project.org/dialogs/qprintpreviewdialog/images/");
  // The theme's icon is asked for first; the images at 24 and 32 pixels are then added to the same
  // icon.
  QIcon picture = QIcon::fromTheme(QLatin1String(icon));
  picture.addFile(images + QLatin1String(icon) + QStringLiteral("-24.png"), QSize(24, 24));
  picture.addFile(images + QLatin1String(icon) + QStringLiteral("-32.png"), QSize(32, 32));
  QAction* action = toolBar->addAction(picture, PreviewText(text));
  // The fit actions pass an empty sequence, so they get no shortcut.
  action->setShortcut(shortcut);
  return action;
}

void TQRPreview::ShowPage(int number) {
  RunHandler([&] { Show(number); });
}

void TQRPreview::Show(int number) {
  // The number is clamped, so on a 7-page report 9 shows page 7 and 0 shows page 1. page_ is
  // replaced before the widgets are updated, because PageView reads it.
  page_ = report_.LayoutPage(std::clamp(number, 1, std::max(1, report_.PageCount())));
  // Without the blocker, setValue would emit valueChanged and call ShowPage again.
  const QSignalBlocker blocker(pageBox_);
  pageBox_->setValue(page_.number);
  firstAction_->setEnabled(page_.number > 1);
  previousAction_->setEnabled(page_.number > 1);
  nextAction_->setEnabled(page_.number < report_.PageCount());
  lastAction_->setEnabled(page_.number < report_.PageCount());
  // A new page is shown from its top.
  scrollArea_->verticalScrollBar()->setValue(0);
  // Only a repaint is needed, because the view's size depends on the zoom and the paper, not on
  // the page.
  pageView_->update();
}

void TQRPreview::PrintReport() {
  RunHandler([&] {
    QPrinter printer(QPrinter::HighResolution);
    // The printer starts with the report's paper and orientation, so the dialog opens with them.
    printer.setPageSize(QPageSize(report_.PaperSize()));
    printer.setPageOrientation(report_.Orientation());
    QPrintDialog dialog(&printer, this);
    // This limits the page range that the user can enter; TQuickRep::Print reads the chosen range.
    dialog.setMinMax(1, report_.PageCount());
    if (CurrentDialogs().ShowModal(dialog) != QDialog::Accepted) return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    try {
      report_.Print(printer);
    } catch (...) {
      QGuiApplication::restoreOverrideCursor();
      throw;
    }
    QGuiApplication::restoreOverrideCursor();
  });
}

bool TQRPreview::eventFilter(QObject* watched, QEvent* event) {
  if (watched == scrollArea_->viewport() && event->type() == QEvent::Resize) ApplyZoom();
  // The base class's result is returned, so the resize still reaches the viewport.
  return QDialog::eventFilter(watched, event);
}

// The fit mode is kept, so later resizes of the viewport refit the page.
void TQRPreview::SetFit(Fit fit) {
  fit_ = fit;
  ApplyZoom();
}

void TQRPreview::Zoom(double factor) {
  // Setting the fit to None keeps the chosen zoom across resizes. A fitted zoom of 0.8 becomes 1.0
  // after one zoom in and stays 1.0 when the window grows.
  fit_ = Fit::None;
  zoom_ *= factor;
  ApplyZoom();
}

void TQRPreview::ApplyZoom() {
  const QSizeF paper = report_.PaperSizeMm();
  // This is the page's size in pixels at zoom 1: A4 portrait at 96 dpi gives 210 × 96 / 25.4 ≈
  // 793.7 by 1122.5.
  const QSizeF unzoomed(paper.width() * pageView_->logicalDpiX() / mmPerInch,
                        paper.height() * pageView_->logicalDpiY() / mmPerInch);
  // An 820 by 620 viewport leaves room of 800 by 600, giving a width zoom of 800 / 793.7 ≈ 1.008
  // and a page zoom of min(1.008, 600 / 1122.5 ≈ 0.535) = 0.535.
  const QSize room = scrollArea_->viewport()->size() - QSize(2 * pageMargin, 2 * pageMargin);
  const double widthZoom = room.width() / unzoomed.width();
  if (fit_ == Fit::Width) zoom_ = widthZoom;
  if (fit_ == Fit::Page) zoom_ = std::min(widthZoom, room.height() / unzoomed.height());
  // The clamp also catches a room that goes negative in a tiny viewport, and repeated steps:
  // eleven zoom ins from 1 would give 11.6, which becomes 10.
  zoom_ = std::clamp(zoom_, 0.1, 10.0);
  // The size is rounded to whole pixels; the scroll area centres the page in any room left over.
  pageView_->setFixedSize((unzoomed * zoom_).toSize());
}
