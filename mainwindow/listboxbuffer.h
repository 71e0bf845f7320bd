#pragma once

#include "link/linebuffer.h"

class QListWidget;

// A line buffer kept as the items of a list box, one item per line.
class ListBoxLineBuffer : public LineBuffer {
 public:
  explicit ListBoxLineBuffer(QListWidget* listBox) : listBox_(listBox) {}

  void Clear() override;
  void Append(const QString& line) override;
  int Count() const override;
  // Empty for an index without an item.
  QString Line(int index) const override;

 private:
  QListWidget* listBox_;
};
