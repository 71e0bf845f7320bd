#pragma once

#include <QString>

// The connection string of the database file: the file, shared mode, no password, and the
// provider options the original driver took (accepted and ignored by the data-access layer).
QString ConnectionStringFor(const QString& databaseFile);

// The connection string of the program's own database, "\data\K441data.mdb" in its folder.
QString ProgramConnectionString();
