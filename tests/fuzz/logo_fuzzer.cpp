// libFuzzer target for the logo picture named by iconpath; scripts/fuzz.sh builds and runs it.
// The first byte of the input picks the file's name, and with it the reader (JPEG through libjpeg
// or bitmap through Qt); the rest is the file, written into a temporary program folder.
#include <QFile>
#include <cstdint>
#include <cstdlib>

#include "link/logo.h"
#include "platform/programfolder.h"
#include "support/programfolderfixture.h"

namespace {

const char* const logoNames[] = {"\\icon\\logo.jpg", "\\icon\\LOGO.JPEG", "\\icon\\logo.bmp",
                                 "\\icon\\Logo.BMP"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static ProgramFolderFixture folder;
  if (size == 0) return 0;
  const QString path = ProgramPath(QString::fromLatin1(logoNames[data[0] % std::size(logoNames)]));
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
  file.write(reinterpret_cast<const char*>(data + 1), static_cast<qint64>(size - 1));
  file.close();

  const QImage logo = LoadLogoPicture(path);
  // A picture that would take more than 256 MiB is none.
  if (!logo.isNull() && logo.sizeInBytes() > (qsizetype{256} << 20)) std::abort();
  QFile::remove(path);
  return 0;
}
