#include "support/readoutface.h"

#include <QLabel>

#include "platform/sevensegment.h"

void AddReadoutControls(QWidget* parent) {
  for (int n = 1; n <= 12; ++n) {
    (new TiSevenSegmentCharacterX(parent))->setObjectName(QStringLiteral("s%1").arg(n));
  }
  for (int n :
       {5, 6, 8, 9, 10, 11, 14, 16, 21, 22, 23, 24, 25, 27, 28, 29, 30, 44, 46, 48, 53, 55, 57}) {
    (new QLabel(parent))->setObjectName(QStringLiteral("Image%1").arg(n));
  }
  for (int n : {22, 23, 24, 25, 26, 27, 28, 29, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 59, 60}) {
    (new QLabel(QStringLiteral("design"), parent))->setObjectName(QStringLiteral("Label%1").arg(n));
  }
}
