/*
 * Builds the connection strings that open the program's database. The provider options are fixed,
 * and only the data source changes. ProgramConnectionString points this at the database file in
 * the program's folder.
 */
#include "link/databasefun.h"

#include "platform/programfolder.h"

QString ConnectionStringFor(const QString& databaseFile) {
  // The file path goes in at %1 exactly as given, without quotes.
  return QStringLiteral(
             "Provider=Microsoft.Jet.OLEDB.4.0;User ID=Admin;Data Source=%1;"
             "Mode=Share Deny None;Extended Properties=\"\";Jet OLEDB:System database=\"\";"
             "Jet OLEDB:Registry Path=\"\";Jet OLEDB:Database Password=\"\";"
             "Jet OLEDB:Engine Type=5;Jet OLEDB:Database Locking Mode=0;"
             "Jet OLEDB:Global Partial Bulk Ops=2;Jet OLEDB:Global Bulk Transactions=1;"
             "Jet OLEDB:New Database Password=\"\";Jet OLEDB:Create System Database=False;"
             "Jet OLEDB:Encrypt Database=False;Jet OLEDB:Don't Copy Locale on Compact=False;"
             "Jet OLEDB:Compact Without Replica Repair=False;Jet OLEDB:SFP=False")
      .arg(databaseFile);
}

QString ProgramConnectionString() {
  // ProgramFolder is joined to a backslash-led relative path, so it must not end in a separator
  // itself.
  return ConnectionStringFor(ProgramFolder() + QStringLiteral("\\data\\K441data.mdb"));
}
