#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// The logo picture shown on the main window: a JPEG file (".jpg", ".jpeg") or a bitmap (".bmp"),
// chosen by the file's extension in any letter case. A null image when the file cannot be read,
// has another extension or cannot be decoded.
QImage LoadLogoPicture(const QString& path);

// Decodes JPEG bytes with libjpeg into an RGB image; a null image when they are no JPEG picture
// that libjpeg can turn into RGB.
QImage DecodeJpeg(const QByteArray& bytes);
