/*
 * Builds a table's worksheet text block by block from the query's current position; number, kept
 * by the caller between calls, both numbers the lines and decides whether the header comes first.
 */
#include "reports/workbooktext.h"

#include <vector>

#include "platform/adoquery.h"
#include "platform/progressbar.h"
#include "reports/exporttexts.h"

QString WorkbookTableText(ExportTable& table, TProgressBar& progressBar, int& number, int records) {
  TADOQuery& query = *table.query;
  QString text;
  if (number == 0) {
    text = QStringLiteral("编号\t");
    for (const ExportColumn& column : ExportedColumns(table.definition))
      text += ExportTitle(column).trimmed() + u'\t';
    text += QStringLiteral("\r\n");
  }
  const std::vector<TField*> fields = ExportedFields(table);
  // The count and the query advance together, so the query's position after the loop is where the
  // next block starts.
  for (int taken = 0; taken < records && !query.Eof(); ++taken, query.Next()) {
    text += QString::number(++number) + u'\t';
    for (TField* field : fields) {
      text += field->DisplayText();
      text += u'\t';
    }
    text += QStringLiteral("\r\n");
    progressBar.StepIt();
  }
  return text;
}
