#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

class QWidget;

// The pictures of the meter face, drawn in the readout's ink on a transparent ground: the AC sign
// (Image24), the two halves of the DC sign (Image22, Image23), the words COS φ (Image10) and SIN φ
// (Image27), the minus bar (Image25), the decimal points and the annunciator marks. A null pixmap
// for a name that is no face picture.
QPixmap FacePicture(const QString& name, QSize size);

// Gives every face picture found below the window (a QLabel of that name) its pixmap, drawn at
// the label's size.
void PaintFacePictures(QWidget* window);
