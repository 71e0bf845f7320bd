#include "platform/sqldialect.h"

#include <QRegularExpression>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/errors.h"

namespace {

// An identifier as the program's statements write it: plain, [bracketed], `quoted` or "quoted".
const QString identifier = QStringLiteral(R"((?:\w+|\[[^\]]+\]|`(?:[^`]|``)+`|"(?:[^"]|"")+"))");

QString Unquote(const QString& name) {
  if (name.size() < 2) return name;
  const QChar first = name.front();
  if (first == QLatin1Char('[')) return name.mid(1, name.size() - 2);
  if (first == QLatin1Char('`') || first == QLatin1Char('"')) {
    return name.mid(1, name.size() - 2).replace(QString(2, first), QString(first));
  }
  return name;
}

std::optional<EngineStatement> TranslateCounterReset(const QString& statement) {
  static const QRegularExpression pattern(
      QStringLiteral(R"(^\s*alter\s+table\s+(%1)\s+alter\s+column\s+(%1)\s+counter\s*)"
                     R"(\(\s*(\d+)\s*,\s*(\d+)\s*\)\s*$)")
          .arg(identifier),
      QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch match = pattern.match(statement);
  if (!match.hasMatch()) return std::nullopt;
  if (match.captured(3).toLongLong() != 1 || match.captured(4).toLongLong() != 1) {
    throw DatabaseError("A counter can only be restarted at 1 counting by 1: " +
                        statement.toStdString());
  }
  const QString table = Unquote(match.captured(1));
  const QString column = Unquote(match.captured(2));
  // The counter of an AUTOINCREMENT table lives in sqlite_sequence; without its entry the next
  // row of an empty table gets 1. The subquery only makes the engine check the names.
  return EngineStatement{QStringLiteral("DELETE FROM sqlite_sequence WHERE name = ? COLLATE NOCASE "
                                        "AND NOT EXISTS (SELECT %1 FROM %2 WHERE 0)")
                             .arg(QuoteIdentifier(column), QuoteIdentifier(table)),
                         {table}};
}

// A number literal of a statement, which is ASCII.
double LiteralValue(QStringView literal) {
  const QByteArray ascii = literal.toLatin1();
  const char* begin = ascii.constData();
  if (*begin == '+') ++begin;
  double value = 0;
  std::from_chars(begin, ascii.constData() + ascii.size(), value);
  return value;
}

// The smallest and largest doubles that read the same as value with 15 significant digits.
std::pair<double, double> SameTextRange(double value) {
  const auto text = [](double d) { return QString::number(d, 'g', 15); };
  const QString wanted = text(value);
  constexpr double infinity = std::numeric_limits<double>::infinity();
  // The ends lie about half a unit of the 15th digit from the text's value; from there a walk of
  // a few doubles finds them exactly, where a walk from the value itself would take a dozen.
  double low = value;
  double high = value;
  const double shown = LiteralValue(wanted);
  if (std::isfinite(shown) && shown != 0) {
    const double half = 0.5 * std::pow(10.0, std::floor(std::log10(std::abs(shown))) - 14);
    low = shown - half;
    high = shown + half;
    while (text(low) != wanted) low = std::nextafter(low, infinity);
    while (text(high) != wanted) high = std::nextafter(high, -infinity);
  }
  while (text(std::nextafter(low, -infinity)) == wanted) low = std::nextafter(low, -infinity);
  while (text(std::nextafter(high, infinity)) == wanted) high = std::nextafter(high, infinity);
  return {low, high};
}

}  // namespace

QString QuoteIdentifier(const QString& name) {
  QString quoted = name;
  quoted.replace(QLatin1Char('`'), QStringLiteral("``"));
  return QLatin1Char('`') + quoted + QLatin1Char('`');
}

EngineStatement TranslateStatement(const QString& statement) {
  if (std::optional<EngineStatement> reset = TranslateCounterReset(statement)) return *reset;

  static const QRegularExpression lookup(
      QStringLiteral(R"(\b(rq)\s*=\s*([-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?)(?![\w.]))"),
      QRegularExpression::CaseInsensitiveOption);
  EngineStatement translated;
  qsizetype copied = 0;
  for (const QRegularExpressionMatch& match : lookup.globalMatch(statement)) {
    const auto [low, high] = SameTextRange(LiteralValue(match.capturedView(2)));
    translated.sql += statement.mid(copied, match.capturedStart() - copied);
    translated.sql += match.captured(1) + QStringLiteral(" BETWEEN ? AND ?");
    translated.bindings << low << high;
    copied = match.capturedEnd();
  }
  translated.sql += statement.mid(copied);
  return translated;
}

std::optional<SingleTableSelect> ParseSingleTableSelect(const QString& statement) {
  static const QRegularExpression pattern(
      QStringLiteral(R"(^\s*select\s+(\*|%1(?:\s*,\s*%1)*)\s+from\s+(%1)\s*)"
                     R"(((?:where|order\s+by)\b.*)?$)")
          .arg(identifier),
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
  const QRegularExpressionMatch match = pattern.match(statement);
  if (!match.hasMatch()) return std::nullopt;
  SingleTableSelect select{match.captured(1), Unquote(match.captured(2)), {}, {}, {}, false};
  if (select.columns != QLatin1String("*")) {
    static const QRegularExpression name(identifier);
    for (const QRegularExpressionMatch& column : name.globalMatch(select.columns)) {
      select.columnNames << Unquote(column.captured());
    }
  }

  static const QRegularExpression clauses(
      QStringLiteral(R"(^(?:where\b(.*?))?(?:\border\s+by\b(.*?))?\s*$)"),
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
  const QRegularExpressionMatch rest = clauses.match(match.captured(3));
  if (!rest.hasMatch()) return select;
  select.condition = rest.captured(1).trimmed();
  select.order = rest.captured(2).trimmed();
  // Words that would give the condition a clause or a statement of its own.
  static const QRegularExpression clauseWord(
      QStringLiteral(
          R"(\b(?:select|from|group|having|window|order|limit|offset|union|intersect|except)\b)"),
      QRegularExpression::CaseInsensitiveOption);
  // Column names, each perhaps with its direction; a number would name a column of the result.
  static const QRegularExpression terms(
      QStringLiteral(
          R"(^(?:(?!\d+\b)%1(?:\s+(?:asc|desc))?)(?:\s*,\s*(?!\d+\b)%1(?:\s+(?:asc|desc))?)*$)")
          .arg(identifier),
      QRegularExpression::CaseInsensitiveOption);
  select.plain = (rest.capturedStart(1) < 0 || !select.condition.isEmpty()) &&
                 !clauseWord.match(select.condition).hasMatch() &&
                 (rest.capturedStart(2) < 0 ||
                  (!select.order.isEmpty() && terms.match(select.order).hasMatch()));
  return select;
}
