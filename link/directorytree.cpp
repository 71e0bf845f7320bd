/*
 * Deletes a folder tree, giving false when the folder is absent.
 */
#include "link/directorytree.h"

#include <QDir>

bool DeleteDirectoryTree(const QString& folder) {
  QDir dir(folder);
  return dir.exists() && dir.removeRecursively();
}
