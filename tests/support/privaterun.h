#pragma once

#include <QTemporaryDir>

// A temporary folder of the run's own, named as the temporary folder (TMPDIR) and the user's
// runtime folder (XDG_RUNTIME_DIR) of everything the run starts: temporary files and the
// program's window-title claims of other runs, and of other instances of the program, stay out
// of sight. Made before the application object; removed with everything in it at the end.
class PrivateRun {
 public:
  PrivateRun();
  PrivateRun(const PrivateRun&) = delete;
  PrivateRun& operator=(const PrivateRun&) = delete;

  // Whether the folders could be made; the run ends when not.
  bool IsValid() const { return valid_; }

 private:
  QTemporaryDir folder_;
  bool valid_ = false;
};
