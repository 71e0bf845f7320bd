/*
 * Tests the SQL translation and parsing in platform/sqldialect. TranslateStatement must turn
 * counter resets into deletes from sqlite_sequence with the table bound as a parameter, and leave
 * other statements as they are. It must also turn an rq equality against a number into a BETWEEN
 * range with two bound doubles. ParseSingleTableSelect must split a select into columns, table,
 * condition and order, and say whether it is plain. The checks look at the returned fields and
 * bindings, not at the exact rewritten text.
 */
#include "platform/sqldialect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "platform/errors.h"

namespace {

// Fifteen significant digits in 'g' form: 45123.5 prints as "45123.5".
QString FifteenDigits(double value) { return QString::number(value, 'g', 15); }

// Table names vary in case, column quotes vary between brackets and backticks, and spacing varies;
// each result must name the column in backticks and bind the table name.
TEST(SqlDialect, CounterResetsBecomeSequenceDeletes) {
  struct Case {
    const char* statement;
    const char* table;
    const char* checkedColumn;
  };
  for (const Case& c : {
           Case{"ALTER TABLE power ALTER COLUMN [max] COUNTER (1,1)", "power", "`max`"},
           Case{"ALTER TABLE powerys ALTER COLUMN [bh] COUNTER (1,1)", "powerys", "`bh`"},
           Case{"  alter table DyXB alter column `max` counter( 1 , 1 ) ", "DyXB", "`max`"},
       }) {
    SCOPED_TRACE(c.statement);
    const EngineStatement translated = TranslateStatement(QString::fromLatin1(c.statement));
    EXPECT_TRUE(translated.sql.startsWith(QLatin1String("DELETE FROM sqlite_sequence")));
    EXPECT_TRUE(translated.sql.contains(QLatin1String(c.checkedColumn)));
    EXPECT_EQ(translated.bindings, QVariantList{QString::fromLatin1(c.table)});
  }
  // Only a reset to COUNTER (1,1) is translated; another seed or step must throw DatabaseError.
  for (const char* other : {"ALTER TABLE power ALTER COLUMN [max] COUNTER (5,1)",
                            "ALTER TABLE power ALTER COLUMN [max] COUNTER (1,2)"}) {
    EXPECT_THROW(TranslateStatement(QString::fromLatin1(other)), DatabaseError) << other;
  }
}

// These include near misses the rq rewrite must leave alone: ">=" instead of "=", a column xrq, a
// non-numeric right side and a constant condition.
TEST(SqlDialect, OtherStatementsPassUnchanged) {
  for (const char* statement : {
           "delete from power",
           "select * from memos where mode=1",
           "select * from threepowerys  order by rq",
           "select * from temp where 1=2",
           "select * from power where rq>=45000.5",
           "select * from power where xrq=45000.5",
           "select * from power where rq=abc",
       }) {
    const EngineStatement translated = TranslateStatement(QString::fromLatin1(statement));
    EXPECT_EQ(translated.sql, QString::fromLatin1(statement));
    EXPECT_TRUE(translated.bindings.isEmpty()) << statement;
  }
}

// The same stamp written with an exponent, with a trailing zero and with a qualified column must
// all become the same kind of range around 45123.5.
TEST(SqlDialect, TimeStampLookupsBecomeRanges) {
  for (const char* statement :
       {"select max from power where rq=45123.5", "select max from power where RQ = 4.51235e4",
        "select max from power where power.rq=45123.50"}) {
    const EngineStatement translated = TranslateStatement(QString::fromLatin1(statement));
    EXPECT_TRUE(translated.sql.endsWith(QLatin1String("rq BETWEEN ? AND ?"), Qt::CaseInsensitive))
        << translated.sql.toStdString();
    ASSERT_EQ(translated.bindings.size(), 2);
    EXPECT_LE(translated.bindings[0].toDouble(), 45123.5);
    EXPECT_GE(translated.bindings[1].toDouble(), 45123.5);
  }
}

// The range holds exactly the doubles whose 15-digit text is the looked-up text: every time
// stamp written that way is found again, and its neighbours outside the range read otherwise.
TEST(SqlDialect, TimeStampRangeIsExactlyTheDoublesWithTheSameText) {
  // The fixed seed makes the 2000 draws the same on every run.
  std::mt19937_64 random(11);
  std::uniform_real_distribution<double> days(1.0, 80000.0);
  constexpr double infinity = std::numeric_limits<double>::infinity();
  int textsThatMissTheStoredValue = 0;
  for (int i = 0; i < 2000; ++i) {
    const double stored = days(random);
    const QString text = FifteenDigits(stored);
    // A double can need up to 17 digits, so the 15-digit text often parses back to a neighbouring
    // double rather than the stored one.
    if (text.toDouble() != stored) ++textsThatMissTheStoredValue;
    const EngineStatement translated =
        TranslateStatement(QStringLiteral("select max from power where rq=") + text);
    const double low = translated.bindings.at(0).toDouble();
    const double high = translated.bindings.at(1).toDouble();
    ASSERT_LE(low, stored);
    ASSERT_GE(high, stored);
    // Both ends print as the looked-up text, and the next double beyond each end prints otherwise,
    // so the range is neither too narrow nor too wide.
    ASSERT_EQ(FifteenDigits(low), text);
    ASSERT_EQ(FifteenDigits(high), text);
    ASSERT_NE(FifteenDigits(std::nextafter(low, -infinity)), text);
    ASSERT_NE(FifteenDigits(std::nextafter(high, infinity)), text);
  }
  // Plain equality would have missed most of them.
  EXPECT_GT(textsThatMissTheStoredValue, 1000);
}

// Each case gives the expected parts, or nullptr columns where the parse must fail; plain is false
// where a parse succeeds but the condition or order holds more than simple terms.
TEST(SqlDialect, SelectsFromOneTableAreRecognised) {
  struct Case {
    const char* statement;
    const char* columns;  // nullptr: not a select from one table
    const char* table;
    // Empty for "*"; brackets are stripped, so "[voltage_max;]" is expected as "voltage_max;".
    QStringList columnNames;
    const char* condition;
    const char* order;
    bool plain;
  };
  // "group by" right after the table gives no parse, while after a where it stays inside a
  // non-plain condition; "order by 1" and a collation parse but are not plain.
  for (const Case& c : {
           Case{"select * from powermemo", "*", "powermemo", {}, "", "", true},
           Case{"select *   from power", "*", "power", {}, "", "", true},
           Case{"select * from threepowerysmemo   order by mode",
                "*",
                "threepowerysmemo",
                {},
                "",
                "mode",
                true},
           Case{"select max from power where rq=45000",
                "max",
                "power",
                {"max"},
                "rq=45000",
                "",
                true},
           Case{"SELECT bh, [voltage_max;] FROM [MEMOs] WHERE mode=1",
                "bh, [voltage_max;]",
                "MEMOs",
                {"bh", "voltage_max;"},
                "mode=1",
                "",
                true},
           Case{"select * from dlxb order by rq ", "*", "dlxb", {}, "", "rq", true},
           Case{"select * from memos where mode=1 order by rq desc, `bh` ASC",
                "*",
                "memos",
                {},
                "mode=1",
                "rq desc, `bh` ASC",
                true},
           Case{"select * from power where", "*", "power", {}, "", "", false},
           Case{"select * from power order by 1", "*", "power", {}, "", "1", false},
           Case{"select * from power order by rq collate nocase",
                "*",
                "power",
                {},
                "",
                "rq collate nocase",
                false},
           Case{"select * from power where 1 limit 5", "*", "power", {}, "1 limit 5", "", false},
           Case{"select * from power where max in (select max from dlxb)",
                "*",
                "power",
                {},
                "max in (select max from dlxb)",
                "",
                false},
           Case{"select * from power where 1 group by rq",
                "*",
                "power",
                {},
                "1 group by rq",
                "",
                false},
           Case{"select count(*) from power", nullptr, nullptr, {}, "", "", false},
           Case{"select * from power, dlxb", nullptr, nullptr, {}, "", "", false},
           Case{"select * from power join dlxb on 1", nullptr, nullptr, {}, "", "", false},
           Case{"select * from power group by rq", nullptr, nullptr, {}, "", "", false},
           Case{"delete from power", nullptr, nullptr, {}, "", "", false},
       }) {
    SCOPED_TRACE(c.statement);
    const std::optional<SingleTableSelect> select =
        ParseSingleTableSelect(QString::fromLatin1(c.statement));
    // has_value must agree with whether the case gives columns; the field checks run only for
    // parsed cases.
    ASSERT_EQ(select.has_value(), c.columns != nullptr);
    if (!select) continue;
    EXPECT_EQ(select->columns, QString::fromLatin1(c.columns));
    EXPECT_EQ(select->table, QString::fromLatin1(c.table));
    EXPECT_EQ(select->columnNames, c.columnNames);
    EXPECT_EQ(select->condition, QString::fromLatin1(c.condition));
    EXPECT_EQ(select->order, QString::fromLatin1(c.order));
    EXPECT_EQ(select->plain, c.plain);
  }
}

}  // namespace
