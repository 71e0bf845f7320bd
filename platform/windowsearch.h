#pragma once

#include <QString>
#include <memory>

class QLockFile;

// The top-level window search by title, as a claim: a running instance holds the title its main
// window shows, and no other instance of the user's session can hold it meanwhile. A claim is a
// lock file in the user's runtime folder, taken atomically; one that an instance left behind when
// it crashed is taken over, since its process is gone.
class WindowTitleRegistration {
 public:
  WindowTitleRegistration();
  ~WindowTitleRegistration();
  WindowTitleRegistration(const WindowTitleRegistration&) = delete;
  WindowTitleRegistration& operator=(const WindowTitleRegistration&) = delete;

  // Claims title in place of the title claimed before; true also when this object holds it
  // already. False, holding nothing, when another instance holds it.
  bool Register(const QString& title);

 private:
  std::unique_ptr<QLockFile> lock_;
  QString title_;
};
