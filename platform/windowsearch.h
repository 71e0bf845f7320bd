#pragma once

#include <QString>
#include <memory>

class QLocalServer;

// Top-level window search by title across the user's running programs: each running instance
// registers the title its main window shows, and a search asks whether any instance holds it.
class WindowTitleRegistration {
 public:
  WindowTitleRegistration();
  ~WindowTitleRegistration();

  // Registers title in place of the one registered before (an empty title registers nothing).
  // False when the title cannot be registered (another instance holds it).
  bool Register(const QString& title);
  const QString& Title() const { return title_; }

 private:
  std::unique_ptr<QLocalServer> server_;
  QString title_;
};

// Whether a running instance has registered a window with this title.
bool FindWindowTitle(const QString& title);
