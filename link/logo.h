#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// The logo picture shown on the main window: a JPEG file (".jpg", ".jpeg") or a bitmap (".bmp"),
// chosen by the file's extension in any letter case. A null image when the file cannot be read,
// has another extension or cannot be decoded, and when it is larger than 64 MiB or its picture
// would take more than 256 MiB.
QImage LoadLogoPicture(const QString& path);

// Decodes JPEG bytes with libjpeg into an RGB image; a null image when they are no JPEG picture
// that libjpeg can turn into RGB of at most 256 MiB.
QImage DecodeJpeg(const QByteArray& bytes);
