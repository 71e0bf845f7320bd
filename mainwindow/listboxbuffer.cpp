/*
 * Keeps buffer lines as the list box's rows, so each operation acts directly on the widget's item
 * list.
 */
#include "mainwindow/listboxbuffer.h"

#include <QListWidget>

void ListBoxLineBuffer::Clear() { listBox_->clear(); }

void ListBoxLineBuffer::Append(const QString& line) { listBox_->addItem(line); }

int ListBoxLineBuffer::Count() const { return listBox_->count(); }

QString ListBoxLineBuffer::Line(int index) const {
  const QListWidgetItem* item = listBox_->item(index);
  return item != nullptr ? item->text() : QString();
}
