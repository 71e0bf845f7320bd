#include "platform/windowsearch.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

namespace {

// One lock file per title; titles are hashed since they may hold any character.
QString LockPath(const QString& title) {
  const QByteArray hash =
      QCryptographicHash::hash(title.toUtf8(), QCryptographicHash::Sha1).toHex().left(24);
  return QDir(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation))
      .filePath(QStringLiteral("K4410-window-%1.lock").arg(QString::fromLatin1(hash)));
}

}  // namespace

WindowTitleRegistration::WindowTitleRegistration() = default;
WindowTitleRegistration::~WindowTitleRegistration() = default;

bool WindowTitleRegistration::Register(const QString& title) {
  if (lock_ != nullptr && title == title_) return true;
  lock_.reset();
  title_.clear();
  auto lock = std::make_unique<QLockFile>(LockPath(title));
  // Only a lock whose process has ended is stale, however long it has been held.
  lock->setStaleLockTime(0);
  if (!lock->tryLock(0)) return false;
  lock_ = std::move(lock);
  title_ = title;
  return true;
}
