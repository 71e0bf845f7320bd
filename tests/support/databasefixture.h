#pragma once

#include <gtest/gtest.h>

#include <QVariant>
#include <memory>

#include "platform/adoconnection.h"
#include "platform/adoquery.h"
#include "platform/adotable.h"
#include "support/programfolderfixture.h"

// A program folder with a fresh database file and the connection on it.
class DatabaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ADOConnection1.SetConnectionString(ConnectionStringFor(file));
    ADOConnection1.Open();
    qtemp.SetConnection(&ADOConnection1);
  }

  std::unique_ptr<TADOTable> OpenTable(const QString& tableName) {
    auto table = std::make_unique<TADOTable>(QStringLiteral("ADOTable"));
    table->SetConnection(&ADOConnection1);
    table->SetTableName(tableName);
    table->Open();
    return table;
  }

  // Runs one statement on the scratch query as the program does: close, clear, add, execute.
  void Exec(const QString& statement) {
    qtemp.Close();
    qtemp.SQL().clear();
    qtemp.SQL().append(statement);
    qtemp.ExecSQL();
  }

  // Opens one select statement on the scratch query.
  TADOQuery& Select(const QString& statement) {
    qtemp.Close();
    qtemp.SQL().clear();
    qtemp.SQL().append(statement);
    qtemp.Open();
    return qtemp;
  }

  // The first value of a statement, read from the engine directly.
  QVariant EngineValue(const QString& sql) {
    QSqlQuery query = ADOConnection1.Execute({sql, {}});
    return query.next() ? query.value(0) : QVariant();
  }

  // The first value of a statement as another connection to the file reads it: what is committed.
  QVariant CommittedValue(const QString& sql) {
    TADOConnection other;
    other.SetConnectionString(ConnectionStringFor(file));
    QSqlQuery query = other.Execute({sql, {}});
    return query.next() ? query.value(0) : QVariant();
  }

  ProgramFolderFixture folder;
  const QString file = folder.InstallDatabase();
  TADOConnection ADOConnection1;
  TADOQuery qtemp{QStringLiteral("qtemp")};
};
