#include "link/ajtfrm.h"

#include <QCoreApplication>
#include <QFile>
#include <QMainWindow>
#include <QProcess>
#include <QWidget>

#include "link/datastruct.h"
#include "link/programfolder.h"
#include "mainwindow/main.h"
#include "platform/dialogs.h"
#include "platform/inifile.h"
#include "platform/mscomm.h"
#include "platform/screen.h"

std::int32_t LastScreenWidth = 0;
std::int32_t LastScreenHeight = 0;
std::uint8_t FormsScaled = 0;

namespace {

constexpr int designWidth = 800;

int Scaled(int value, int multiplier, int divisor) {
  return qRound(static_cast<double>(value) * multiplier / divisor);
}

// A font of the size asked for, in the unit the font was given in (pixels or points), at least 1.
QFont Resized(QFont font, const std::function<double(double)>& size) {
  if (font.pixelSize() > 0) {
    font.setPixelSize(std::max(1, qRound(size(font.pixelSize()))));
  } else {
    font.setPointSizeF(std::max(1.0, size(font.pointSizeF())));
  }
  return font;
}

// The controls laid on the form: a main window's central widget holds them.
QWidget* Content(QWidget* form) {
  auto* window = qobject_cast<QMainWindow*>(form);
  return window != nullptr && window->centralWidget() != nullptr ? window->centralWidget() : form;
}

void Restart() {
  TIniFile(ProgramPath(QStringLiteral("\\screen.ini")))
      .WriteString(QStringLiteral("a"), QStringLiteral("a"),
                   DataReceived == 1 ? QStringLiteral("data") : QStringLiteral("nodata"));
  if (frmmain != nullptr && frmmain->MSComm2->PortOpen()) frmmain->MSComm2->SetPortOpen(false);
  StopRequested = 1;
  if (frmmain != nullptr) frmmain->hide();
  QCoreApplication::quit();
  const QString program = ProgramPath(QStringLiteral("\\K4410.exe"));
  if (!QFile::exists(program))
    CurrentDialogs().ShowMessage(QStringLiteral("Not Founded K4410.exe "));
  QProcess::startDetached(program, {}, ProgramFolder());
}

}  // namespace

void ScaleBy(QWidget* form, int multiplier, int divisor) {
  const auto scale = [&](double size) { return size * multiplier / divisor; };
  for (QWidget* control : form->findChildren<QWidget*>()) {
    if (control->testAttribute(Qt::WA_SetFont)) control->setFont(Resized(control->font(), scale));
    if (control->minimumSize() == control->maximumSize()) {
      control->setFixedSize(Scaled(control->width(), multiplier, divisor),
                            Scaled(control->height(), multiplier, divisor));
    }
    // Controls placed by a layout follow it; the others keep their place in proportion.
    const QWidget* parent = control->parentWidget();
    if (parent != nullptr && parent->layout() == nullptr && !control->isWindow()) {
      const QRect place = control->geometry();
      control->setGeometry(
          Scaled(place.x(), multiplier, divisor), Scaled(place.y(), multiplier, divisor),
          Scaled(place.width(), multiplier, divisor), Scaled(place.height(), multiplier, divisor));
    }
  }
  form->setFont(Resized(form->font(), scale));
  const QSize size(Scaled(form->width(), multiplier, divisor),
                   Scaled(form->height(), multiplier, divisor));
  if (form->minimumSize() == form->maximumSize()) {
    form->setFixedSize(size);
  } else {
    form->resize(size);
  }
}

void AdjustForm(QWidget* form) {
  form->setProperty("Scaled", true);
  const QSize screen = ScreenSize();
  if (screen.width() == LastScreenWidth && screen.height() == LastScreenHeight) return;
  LastScreenWidth = screen.width();
  LastScreenHeight = screen.height();
  if (FormsScaled == 0) {
    FormsScaled = 1;
    const int factor = screen.width() / designWidth;
    const QObjectList& children = Content(form)->children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
      if (auto* control = qobject_cast<QWidget*>(*child)) {
        control->setFont(
            Resized(control->font(), [factor](double size) { return size * factor - 2; }));
      }
    }
    ScaleBy(form, screen.width(), designWidth);
    return;
  }
  Restart();
}
