#pragma once

#include <QMap>
#include <QString>

// The pairs of a connection string: "Key=Value" separated by ";", a value optionally in double
// quotes ("" being the empty value). Keys are stored in lower case, since they match without
// regard to case.
QMap<QString, QString> ParseConnectionString(const QString& connectionString);
