/*
 * Fills a combo box from a fixed table of named colours, each item holding a small swatch icon,
 * the name as its text and the QColor as its item data. Color and SetColor both work through that
 * item data.
 */
#include "platform/colorcombobox.h"

#include <QPixmap>

namespace {

struct NamedColor {
  const char* name;
  QRgb rgb;
};

constexpr NamedColor standardColors[] = {
    {"Black", 0x000000},  {"Maroon", 0x800000},  {"Green", 0x008000}, {"Olive", 0x808000},
    {"Navy", 0x000080},   {"Purple", 0x800080},  {"Teal", 0x008080},  {"Gray", 0x808080},
    {"Silver", 0xC0C0C0}, {"Red", 0xFF0000},     {"Lime", 0x00FF00},  {"Yellow", 0xFFFF00},
    {"Blue", 0x0000FF},   {"Fuchsia", 0xFF00FF}, {"Aqua", 0x00FFFF},  {"White", 0xFFFFFF},
};

void AddColor(QComboBox& box, const QColor& color, const QString& name) {
  QPixmap swatch(14, 14);
  swatch.fill(color);
  box.addItem(swatch, name, color);
}

}  // namespace

TFlatColorComboBox::TFlatColorComboBox(QWidget* parent) : QComboBox(parent) {
  for (const NamedColor& entry : standardColors) {
    AddColor(*this, QColor(entry.rgb), QString::fromLatin1(entry.name));
  }
}

QColor TFlatColorComboBox::Color() const { return currentData().value<QColor>(); }

void TFlatColorComboBox::SetColor(const QColor& color) {
  // Converting through rgb() drops the alpha channel, so a translucent colour matches the opaque
  // entry of the same colour instead of adding a new one.
  const QColor opaque = color.rgb();
  int index = findData(opaque);
  if (index < 0) {
    // An unknown colour is appended at the end, so its index is count() - 1. A later call with the
    // same colour then finds this entry through findData.
    AddColor(*this, opaque, opaque.name());
    index = count() - 1;
  }
  setCurrentIndex(index);
}
