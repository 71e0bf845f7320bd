#pragma once

#include <QString>

// Deletes the folder with all its contents, permanently; tells whether that succeeded.
bool DeleteDirectoryTree(const QString& folder);
