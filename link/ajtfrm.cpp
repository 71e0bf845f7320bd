#include "link/ajtfrm.h"

#include <QCoreApplication>
#include <QFile>
#include <QLayout>
#include <QMainWindow>
#include <QProcess>
#include <QWidget>

#include "link/datastruct.h"
#include "platform/dialogs.h"
#include "platform/inifile.h"
#include "platform/programfolder.h"
#include "platform/screen.h"

std::int32_t LastScreenWidth = 0;
std::int32_t LastScreenHeight = 0;
std::uint8_t FormsScaled = 0;

namespace {

RestartingWindow* restartingWindow = nullptr;

constexpr int designWidth = 800;
constexpr int designHeight = 600;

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
  if (restartingWindow != nullptr && !restartingWindow->ConfirmClosing()) return;
  TIniFile(ScreenIniPath())
      .WriteString(QStringLiteral("a"), QStringLiteral("a"),
                   DataReceived == 1 ? QStringLiteral("data") : QStringLiteral("nodata"));
  if (restartingWindow != nullptr) restartingWindow->CloseSerialPort();
  StopRequested = 1;
  if (restartingWindow != nullptr) restartingWindow->HideWindow();
  // The box is shown, and waits for the user, before the program is asked to end: from then on
  // no event loop runs, the box's own neither, and it would never show.
  const QString program = ProgramPath(QStringLiteral("\\K4410.exe"));
  if (!QFile::exists(program))
    CurrentDialogs().ShowMessage(QStringLiteral("Not Founded K4410.exe "));
  QCoreApplication::quit();
  QProcess::startDetached(program, {}, ProgramFolder());
}

}  // namespace

QString ScreenIniPath() { return ProgramPath(QStringLiteral("\\screen.ini")); }

bool RestartMarkerSaysData() {
  return TIniFile(ScreenIniPath())
             .ReadString(QStringLiteral("a"), QStringLiteral("a"), QString())
             .trimmed() == QLatin1String("data");
}

void SetRestartingWindow(RestartingWindow* window) { restartingWindow = window; }

RestartingWindow* InstalledRestartingWindow() { return restartingWindow; }

void ScaleBy(QWidget* form, int multiplier, int divisor) {
  const auto scale = [&](double size) { return size * multiplier / divisor; };
  const auto scaled = [&](int value) { return Scaled(value, multiplier, divisor); };
  // Size limits that are set (not 0 below, not unbounded above) scale with the control.
  const auto scaleLimits = [&](QWidget* control) {
    const QSize low = control->minimumSize();
    const QSize high = control->maximumSize();
    control->setMinimumSize(scaled(low.width()), scaled(low.height()));
    control->setMaximumSize(
        high.width() >= QWIDGETSIZE_MAX ? QWIDGETSIZE_MAX : scaled(high.width()),
        high.height() >= QWIDGETSIZE_MAX ? QWIDGETSIZE_MAX : scaled(high.height()));
  };
  for (QWidget* control : form->findChildren<QWidget*>()) {
    if (control->isWindow()) continue;
    if (control->testAttribute(Qt::WA_SetFont)) control->setFont(Resized(control->font(), scale));
    scaleLimits(control);
    // Controls that a layout places follow it; the others keep their place in proportion.
    const QWidget* parent = control->parentWidget();
    const bool laidOut = parent->layout() != nullptr && parent->layout()->indexOf(control) >= 0;
    if (!laidOut) {
      const QRect place = control->geometry();
      control->setGeometry(scaled(place.x()), scaled(place.y()), scaled(place.width()),
                           scaled(place.height()));
    }
  }
  form->setFont(Resized(form->font(), scale));
  const QSize size(scaled(form->width()), scaled(form->height()));
  scaleLimits(form);
  form->resize(size);
}

void AdjustForm(QWidget* form) {
  form->setProperty("Scaled", true);
  const QSize screen = ScreenSize();
  if (screen.width() == LastScreenWidth && screen.height() == LastScreenHeight) return;
  LastScreenWidth = screen.width();
  LastScreenHeight = screen.height();
  if (FormsScaled == 0) {
    FormsScaled = 1;
    // The form is laid out for an 800 × 600 screen and grows with the screen's width; on a screen
    // wider than 4:3 it grows with the height instead, so that it still fits on the screen.
    const bool wide = screen.height() * designWidth < screen.width() * designHeight;
    const int multiplier = wide ? screen.height() : screen.width();
    const int divisor = wide ? designHeight : designWidth;
    const int factor = multiplier / divisor;
    const QObjectList& children = Content(form)->children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
      if (auto* control = qobject_cast<QWidget*>(*child)) {
        control->setFont(
            Resized(control->font(), [factor](double size) { return size * factor - 2; }));
      }
    }
    ScaleBy(form, multiplier, divisor);
    return;
  }
  Restart();
}
