#pragma once

#include <QString>
#include <utility>

// The outcome of a step that builds or writes a spreadsheet file: done, or failed with the
// reason in words (what could not be done and why), which the caller turns into its own status.
class [[nodiscard]] SheetResult {
 public:
  static SheetResult Done() { return SheetResult(); }
  static SheetResult Failed(QString reason) { return SheetResult(std::move(reason)); }

  bool Ok() const { return ok_; }
  const QString& Reason() const { return reason_; }

 private:
  SheetResult() = default;
  explicit SheetResult(QString reason) : ok_(false), reason_(std::move(reason)) {}

  bool ok_ = true;
  QString reason_;
};
