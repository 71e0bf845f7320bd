#pragma once

#include <QString>
#include <QStringList>
#include <span>
#include <vector>

#include "reports/reportrules.h"

class TADOConnection;
class TADOQuery;

// Sets a report's query on the connection with its stored statement, declares its persistent
// fields in order (the data fields, then the calculated ones, which hold no value and print only
// through their handlers) and binds its display handlers.
void DeclareReportQuery(TADOQuery& query, TADOConnection& connection, const QString& statement,
                        const QStringList& dataFields, const QStringList& calculatedFields,
                        std::span<const ReportHandler> handlers);

// volt_amp_index, volt_amp_real_index, current_amp_real_index, current_amp_real_index1 and
// measure_overflow_flag; the three-phase tables have three_phasevol_status before the flag.
QStringList RangeFields();
QStringList ThreePhaseRangeFields();
// The column with its companions ending in _max and _min.
QStringList WithExtremes(const QString& column);
// stem1 to stem20.
QStringList Numbered(const QString& stem);

// The fields of power and powermemo from volt_amp_index to rq, and their handlers.
QStringList SinglePhasePowerFields();
std::vector<ReportHandler> SinglePhasePowerHandlers();
// The fields of the power factor and three-phase tables from voltage to rq.
QStringList VoltageToTimeFields();
// The handlers followed by ADOQuery1volt_peakGetText, ADOQuery1currentGetText and
// ADOQuery1current_peakGetText, each serving its triple, as every report of one row a record has
// them.
std::vector<ReportHandler> WithPeakAndCurrentHandlers(std::vector<ReportHandler> handlers);
// The fields of dlxbmemo or dyxbmemo, whose harmonics have the stem.
QStringList StoredHarmonicFields(const QString& stem);
