/*
 * Runs the export dialog: the constructor binds the scratch query to the connection, makes the ten
 * export tables, fixes the dialog's size for the edition and wires the buttons and the prefix edit
 * box. An Export click blocks re-entry and closing, rebuilds the five store tables through the
 * scratch query, then exports. The English edition writes one file per table and closes on
 * success. The Chinese edition writes one workbook and stays open, showing its outcome in the
 * status bar.
 */
#include "reports/outfrm.h"

#include <QEvent>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QScreen>
#include <exception>

#include "link/ajtfrm.h"
#include "link/edition.h"
#include "platform/dialogs.h"
#include "platform/handlererror.h"
#include "platform/programfolder.h"
#include "reports/memorebuild.h"
#include "reports/xlsexport.h"
#include "ui_outfrm.h"

Tfrmout* frmout = nullptr;

Tfrmout::Tfrmout(TADOConnection& connection, QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui_Tfrmout>()),
      qtemp(QStringLiteral("qtemp")),
      tables_(MakeExportTables(connection)) {
  // The memo rebuild takes the transaction's connection from this query and raises an error when
  // there is none.
  qtemp.SetConnection(&connection);
  ui_->setupUi(this);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  ApplyEdition();
  ui_->Edit1->installEventFilter(this);
  connect(ui_->SpeedButton1, &QToolButton::clicked, this, &Tfrmout::SpeedButton1Click);
  connect(ui_->BitBtn1, &QPushButton::clicked, this, &Tfrmout::BitBtn1Click);
  // This runs after setupUi, because it reparents the progress bar and fills the edit box, both of
  // which setupUi creates.
  FormCreate();
}

Tfrmout::~Tfrmout() = default;

void Tfrmout::ApplyEdition() {
  // The size is fixed before centring, so rect() already holds the final size when the centre is
  // computed.
  setFixedSize(CurrentEdition() == Edition::Chinese ? QSize(449, 153) : QSize(551, 163));
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - rect().center());
  }
}

void Tfrmout::FormCreate() {
  try {
    // Any failure to adjust the form is swallowed, so the dialog still opens.
    AdjustForm(this);
  } catch (const std::exception&) {
    // The dialog keeps its design size.
  }
  ui_->ProgressBar1->setParent(ui_->StatusBar1);
  ui_->ProgressBar1->move(CurrentEdition() == Edition::Chinese ? 145 : 200, 5);
  // The status bar's last panel reaches its right end, so a long status text is not cut at the
  // panel's width; the progress bar lies on top of it.
  ui_->StatusBar1Panel->resize(width(), ui_->StatusBar1Panel->height());
  ui_->ProgressBar1->raise();
  ui_->Edit1->setText(ProgramPath(QStringLiteral("\\dataout\\import")));
}

void Tfrmout::SetStatus(const QString& text) { ui_->StatusBar1Panel->setText(text); }

void Tfrmout::ResetState() {
  ui_->ProgressBar1->SetPosition(0);
  SetStatus(tr("      State"));
}

void Tfrmout::SpeedButton1Click() {
  const QString chosen = CurrentDialogs().SaveFileName(
      this, QString(), ProgramPath(QStringLiteral("\\dataout")), QStringLiteral("*.xls (*.xls)"));
  if (chosen.isEmpty()) return;
  const QFileInfo file(chosen);
  const QString folder = file.path();
  // A file in the root folder: the root's separator already ends the folder.
  ui_->Edit1->setText(folder.endsWith(u'/') ? folder + file.fileName()
                                            : folder + u'/' + file.fileName());
  ResetState();
}

void Tfrmout::Edit1Exit() { ResetState(); }

bool Tfrmout::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ui_->Edit1 && event->type() == QEvent::FocusOut) {
    // Switching to another window keeps the focus in the edit box.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) Edit1Exit();
  }
  return QDialog::eventFilter(watched, event);
}

void Tfrmout::reject() {
  // Escape and the close box do nothing while an export runs, because the rebuild processes
  // messages once per row.
  if (!exporting_) QDialog::reject();
}

void Tfrmout::BitBtn1Click() {
  // The rebuild handles UI messages on every row, so a second click can arrive mid-export; this
  // flag drops it.
  if (exporting_) return;
  exporting_ = true;
  ui_->BitBtn1->setEnabled(false);
  // The guard restores the flag and the button however the click ends, including when ExportClick
  // raises.
  const auto ended = qScopeGuard([this] {
    exporting_ = false;
    ui_->BitBtn1->setEnabled(true);
  });
  RunHandler([this] { ExportClick(); });
}

void Tfrmout::ExportClick() {
  SetStatus(tr("Export data..."));
  // The status is painted now, since the rebuild that follows can run for a long time before the
  // next paint.
  repaint();
  std::vector<MemoRebuildTarget> targets;
  for (const ExportTable& table : tables_) {
    // Only the store tables have a nonzero kind; the five live tables are exported as they stand.
    if (table.definition.memoKind != 0)
      targets.push_back({table.definition.memoKind, *table.query});
  }
  RebuildMemoTables(targets, qtemp, ui_->ProgressBar1);

  if (CurrentEdition() == Edition::English) {
    if (ExportAllTablesToXls(tables_, ui_->Edit1->text()).Ok()) {
      exporting_ = false;
      accept();
    } else {
      // On a failed export the dialog stays open with this status, so the user can retry.
      SetStatus(QStringLiteral("Export data anomalies occur!"));
    }
    return;
  }
  // A raised error and a failed result both end in the same status text; the success text is set
  // inside the workbook export.
  bool saved = false;
  try {
    saved = ExportTablesToExcelWorkbook().Ok();
  } catch (const std::exception&) {
    // Reported by the status below.
  }
  if (!saved) SetStatus(QStringLiteral("数据导出发生异常,请检查"));
}
