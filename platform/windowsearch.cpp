#include "platform/windowsearch.h"

#include <QCryptographicHash>
#include <QLocalServer>
#include <QLocalSocket>

namespace {

// One local socket per title and user; titles are hashed since socket names are short and plain.
QString ServerName(const QString& title) {
  const QByteArray hash =
      QCryptographicHash::hash(title.toUtf8(), QCryptographicHash::Sha1).toHex().left(24);
  return QStringLiteral("K4410-window-") + QString::fromLatin1(hash);
}

}  // namespace

WindowTitleRegistration::WindowTitleRegistration() = default;
WindowTitleRegistration::~WindowTitleRegistration() = default;

bool WindowTitleRegistration::Register(const QString& title) {
  server_.reset();
  title_.clear();
  if (title.isEmpty()) return true;
  if (FindWindowTitle(title)) return false;
  auto server = std::make_unique<QLocalServer>();
  server->setSocketOptions(QLocalServer::UserAccessOption);
  // A socket file left by an instance that crashed answers no one; it is removed before listening.
  QLocalServer::removeServer(ServerName(title));
  if (!server->listen(ServerName(title))) return false;
  server_ = std::move(server);
  title_ = title;
  return true;
}

bool FindWindowTitle(const QString& title) {
  QLocalSocket socket;
  socket.connectToServer(ServerName(title));
  const bool found = socket.waitForConnected(500);
  socket.abort();
  return found;
}
