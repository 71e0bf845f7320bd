#include "link/logo.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <algorithm>
#include <csetjmp>
#include <cstdio>

// jpeglib.h needs size_t and FILE declared before it.
#include <jpeglib.h>

namespace {

// A logo file larger than this counts as no picture, as does a picture that would take more than
// Qt's own limit for reading images when decoded.
constexpr qint64 MaxFileBytes = qint64{64} << 20;
constexpr qint64 MaxPictureBytes = qint64{256} << 20;

// libjpeg reports a fatal error through error_exit, which must not return; it jumps back to the
// decoding routine, which then releases the decompressor.
struct JpegErrorManager {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

[[noreturn]] void JumpOnError(j_common_ptr info) {
  std::longjmp(reinterpret_cast<JpegErrorManager*>(info->err)->jump, 1);
}

// Warnings of a damaged but readable file are not shown.
void IgnoreMessage(j_common_ptr) {}

// Every scan of a progressive picture passes over the whole picture, and nothing limits their
// number: a crafted file of a few kilobytes that repeats its scans would keep the decoder busy for
// minutes, and start-up with it. Encoders write a dozen scans or so.
constexpr int MaxScans = 100;

void StopEndlessScans(j_common_ptr info) {
  if (reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > MaxScans) {
    info->err->error_exit(info);
  }
}

// Nothing with a destructor lives in this frame between setjmp and a jump back to it; the image
// belongs to the caller.
bool Decompress(jpeg_decompress_struct& info, jpeg_progress_mgr& progress, const QByteArray& bytes,
                QImage& image) {
  if (setjmp(reinterpret_cast<JpegErrorManager*>(info.err)->jump) != 0) return false;
  jpeg_create_decompress(&info);
  info.progress = &progress;
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.constData()),
               static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  info.out_color_space = JCS_RGB;
  jpeg_calc_output_dimensions(&info);
  if (qint64{info.output_width} * info.output_height * 3 > MaxPictureBytes) return false;
  jpeg_start_decompress(&info);
  image = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                 QImage::Format_RGB888);
  if (image.isNull()) return false;  // too large to hold
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = image.scanLine(static_cast<int>(info.output_scanline));
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  return true;
}

}  // namespace

QImage DecodeJpeg(const QByteArray& bytes) {
  if (bytes.isEmpty()) return {};
  jpeg_decompress_struct info{};
  JpegErrorManager error{};
  info.err = jpeg_std_error(&error.manager);
  error.manager.error_exit = JumpOnError;
  error.manager.output_message = IgnoreMessage;
  jpeg_progress_mgr progress{};
  progress.progress_monitor = StopEndlessScans;
  QImage image;
  const bool decoded = Decompress(info, progress, bytes, image);
  jpeg_destroy_decompress(&info);
  return decoded ? image : QImage();
}

QImage LoadLogoPicture(const QString& path) {
  const QFileInfo info(path);
  if (info.size() > MaxFileBytes) return {};
  const QString suffix = info.suffix().toLower();
  if (suffix == QLatin1String("bmp")) {
    QImageReader reader(path, "BMP");
    reader.setAllocationLimit(static_cast<int>(MaxPictureBytes >> 20));
    return reader.read();
  }
  if (suffix != QLatin1String("jpg") && suffix != QLatin1String("jpeg")) return {};
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  // Reading the bound itself would take 64 MiB for every logo, whatever its size.
  return DecodeJpeg(file.read(std::min(file.size(), MaxFileBytes)));
}
