#pragma once

#include <QColor>
#include <QComboBox>

// A colour picker: a drop-down list of the sixteen standard colours, each with a swatch and its
// name. A colour set from outside the list gets an entry of its own, named by its hex value.
class TFlatColorComboBox : public QComboBox {
  Q_OBJECT

 public:
  explicit TFlatColorComboBox(QWidget* parent = nullptr);

  QColor Color() const;
  void SetColor(const QColor& color);
};
