#pragma once

#include <QString>

// The connection string of the database file: the Jet provider, the file, shared mode, no
// password and the provider's other options, which the data-access layer accepts and ignores.
QString ConnectionStringFor(const QString& databaseFile);

// The connection string of the program's own database, "\data\K441data.mdb" in its folder.
QString ProgramConnectionString();
