#pragma once

#include "platform/adotable.h"
#include "platform/datasource.h"
#include "support/databasefixture.h"
#include "support/powerrows.h"

// power opened with its columns as declared fields and DataSource1 on it. The display handler of
// true_power shows as many decimals as the voltage range of the record it is read for, so a
// text read for the wrong record shows.
class DataAwareTest : public DatabaseTest {
 protected:
  void SetUp() override {
    DatabaseTest::SetUp();
    DeclarePowerTable(ADOTable1, ADOConnection1);
    ADOTable1.Open();
    DataSource1.SetDataSet(&ADOTable1);
  }

  // Appends row n of the FillPowerRows pattern through the data set, as a decoder does.
  void AppendPowerRow(int row) {
    ADOTable1.Append();
    ADOTable1.FieldByName(QStringLiteral("volt_amp_real_index"))->SetAsInteger(row % 4);
    ADOTable1.FieldByName(QStringLiteral("true_power"))->SetAsFloat(PowerRowValue(row));
    ADOTable1.Post();
  }

  // Fills power with rows and opens the data set again on them.
  void Reopen(int rows) {
    ADOTable1.Close();
    FillPowerRows(ADOConnection1, rows);
    ADOTable1.Open();
  }

  TADOTable ADOTable1{QStringLiteral("ADOTable1")};
  TDataSource DataSource1;
};
