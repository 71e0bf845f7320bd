#pragma once

#include <QString>
#include <cstdint>

class QWidget;

// The screen size at the last check, 0 × 0 until the first.
extern std::int32_t LastScreenWidth;
extern std::int32_t LastScreenHeight;
// The one-time scaling of the main window has been done.
extern std::uint8_t FormsScaled;

// The main window's part in a restart: asking first, when received frames could not be stored,
// whether to restart and lose them (false: the user goes back, and the restart is called off);
// closing its serial port once what the meter sent is stored; and hiding it. The main window
// installs itself while it lives; SetRestartingWindow(nullptr) removes it.
class RestartingWindow {
 public:
  virtual bool ConfirmClosing() = 0;
  virtual void CloseSerialPort() = 0;
  virtual void HideWindow() = 0;

 protected:
  ~RestartingWindow() = default;
};
void SetRestartingWindow(RestartingWindow* window);
RestartingWindow* InstalledRestartingWindow();

// The restart marker screen.ini in the program folder, which a restart writes and the next
// instance's main window reads and deletes.
QString ScreenIniPath();
// The marker says that the ending instance had received records.
bool RestartMarkerSaysData();

// Lays the form out for the screen: the first call after FormsScaled was cleared scales it from
// the 800-pixel-wide design to the screen's width; a later call that finds another screen size
// restarts the program so that the new instance lays itself out afresh.
void AdjustForm(QWidget* form);

// Scales every control of the form, its size and its fonts by multiplier : divisor.
void ScaleBy(QWidget* form, int multiplier, int divisor);
