/*
 * Holds the field list of each main-window table as a constant array of entries, whose index in
 * the array is the field's position in the data set. DeclareFieldList adds the entries to a closed
 * data set in that order, as data or calculated fields as each entry marks, so inserting, dropping
 * or moving an entry shifts the positions that the frame decoders write by. FieldList chooses an
 * array by table, and FieldHeading turns an entry into the heading of the running edition, falling
 * back to the field name when that edition's heading is empty.
 */
#include "link/fieldlists.h"

#include "link/edition.h"
#include "platform/adodataset.h"

namespace {

// The grids' headings are per-table data: one English heading has several Chinese renderings
// across the tables, so both editions' texts stand here beside the fields.
constexpr FieldListEntry powerFields[] = {
    {"volt_amp_index", false, "", ""},
    {"volt_amp_real_index", false, "", ""},
    {"current_amp_real_index", false, "", ""},
    {"current_amp_real_index1", false, "", ""},
    {"measure_overflow_flag", false, "", ""},
    {"true_power", false, "active_power", "有功功率"},
    {"true_power_max", false, "active_power_max", "有功极大值"},
    {"true_power_min", false, "active_power_min", "有功极小值"},
    {"appear_power", false, "apparent_power", "视在功率"},
    {"app_power_max", false, "apparent_power_max", "视在功率极大值"},
    {"app_power_min", false, "apparent_power_min", "视在功率极小值"},
    {"power_factor", false, "", "功率因数"},
    {"reactive_powe", false, "reactive_power", "无功"},
    {"voltage", false, "", "电压"},
    {"voltage_max;", false, "voltage_max", "电压极大值"},
    {"voltage_min", false, "", "电压极小值"},
    {"volt_peak", false, "voltage_peak", "电压峰值"},
    {"volt_peak_max", false, "voltage_peak_max", "电压峰值极大值"},
    {"volt_peak_min", false, "voltage_peak_min", "电压峰值极小值"},
    {"current", false, "", "电流"},
    {"current_max", false, "", "电流极大值"},
    {"current_min", false, "", "电流极小值"},
    {"current_peak", false, "", "电流峰值"},
    {"current_peak_max", false, "", "电流峰值极大值"},
    {"current_peak_min", false, "", "电流峰值极小值"},
    {"frequency", false, "", "频率"},
    {"rq", false, "time", "时间"},
    {"max", false, "", ""},
};

// PowerYs has 23 fields: phase_angle stands at position 5, where power has true_power; rq is at
// 19, the calculated sin and cos are at 20 and 21, and bh closes the list where power,
// ThreePowerYs, dlxb and dyxb end with max.
constexpr FieldListEntry powerYsFields[] = {
    {"volt_amp_index", false, "", ""},
    {"volt_amp_real_index", false, "", ""},
    {"current_amp_real_index", false, "", ""},
    {"current_amp_real_index1", false, "", ""},
    {"measure_overflow_flag", false, "", ""},
    {"phase_angle", false, "", "相位"},
    {"voltage", false, "", "电压"},
    {"voltage_max", false, "", "电压极大值"},
    {"voltage_min", false, "", "电压极小值"},
    {"volt_peak", false, "voltage_peak", "电压峰值"},
    {"volt_peak_max", false, "voltage_peak_max", "电压峰值极大值"},
    {"volt_peak_min", false, "voltage_peak_min", "电压峰值极小值"},
    {"current", false, "", "电流"},
    {"current_max", false, "", "电流极大值"},
    {"current_min", false, "", "电流极小值"},
    {"current_peak", false, "", "电流峰值"},
    {"current_peak_max", false, "", "电流峰值极大值"},
    {"current_peak_min", false, "", "电流峰值极小值"},
    {"frequency", false, "", "频率"},
    {"rq", false, "time", "时间"},
    {"sin", true, "sinФ", "sinФ"},
    {"cos", true, "cosФ", "cosФ"},
    {"bh", false, "", ""},
};

// three_phasevol_status takes position 4, pushing measure_overflow_flag to 5 and phase_angle to 6;
// the power columns follow from 7, and rq, sin, cos and max close the 30 fields at positions 26 to
// 29.
constexpr FieldListEntry threePowerYsFields[] = {
    {"volt_amp_index", false, "", ""},
    {"volt_amp_real_index", false, "", ""},
    {"current_amp_real_index", false, "", ""},
    {"current_amp_real_index1", false, "", ""},
    {"three_phasevol_status", false, "", ""},
    {"measure_overflow_flag", false, "", ""},
    {"phase_angle", false, "", "相位"},
    {"true_power", false, "active_power", "有功功率"},
    {"true_power_max", false, "active_power_max", "有功极大值"},
    {"true_power_min", false, "tctive_power_min", "有功极小值"},
    {"appear_power", false, "apparent_power", "视在功率"},
    {"app_power_max", false, "apparent_power_max", "视在功率极大值"},
    {"app_power_min", false, "apparent_power_min", "视在功率极小值"},
    {"voltage", false, "", "电压"},
    {"voltage_max", false, "", "电压极大值"},
    {"voltage_min", false, "", "电压极小值"},
    {"volt_peak", false, "voltage_peak", "电压峰值"},
    {"volt_peak_max", false, "voltage_peak_max", "电压峰值极大值"},
    {"volt_peak_min", false, "voltage_peak_min", "电压峰值极小值"},
    {"current", false, "", "电流"},
    {"current_max", false, "", "电流极大值"},
    {"current_min", false, "", "电流极小值"},
    {"current_peak", false, "", "电流峰值"},
    {"current_peak_max", false, "", "电流峰值极大值"},
    {"current_peak_min", false, "", "电流峰值极大值"},
    {"frequency", false, "", "频率"},
    {"rq", false, "time", "时间"},
    {"sin", true, "sinФ", "sinФ"},
    {"cos", true, "cosФ", "cosФ"},
    {"max", false, "", ""},
};

// The overall current at position 5 is followed by its twenty harmonics, with currentN at position
// N + 5 (current20 at 25), then thr_f, thr_r, frequency, rq at 29 and max at 30: 31 fields.
constexpr FieldListEntry dlxbFields[] = {
    {"volt_amp_index", false, "", ""},
    {"volt_amp_real_index", false, "", ""},
    {"current_amp_real_index", false, "", ""},
    {"current_amp_real_index1", false, "", ""},
    {"measure_overflow_flag", false, "", ""},
    {"current", false, "", "电流"},
    {"current1", false, "current harmonic1", "谐波值1"},
    {"current2", false, "current harmonic2", "谐波值2"},
    {"current3", false, "current harmonic3", "谐波值3"},
    {"current4", false, "current harmonic4", "谐波值4"},
    {"current5", false, "current harmonic5", "谐波值5"},
    {"current6", false, "current harmonic6", "谐波值6"},
    {"current7", false, "current harmonic7", "谐波值7"},
    {"current8", false, "current harmonic8", "谐波值8"},
    {"current9", false, "current harmonic9", "谐波值9"},
    {"current10", false, "current harmonic10", "谐波值10"},
    {"current11", false, "current harmonic11", "谐波值11"},
    {"current12", false, "current harmonic12", "谐波值12"},
    {"current13", false, "current harmonic13", "谐波值13"},
    {"current14", false, "current harmonic14", "谐波值14"},
    {"current15", false, "current harmonic15", "谐波值15"},
    {"current16", false, "current harmonic16", "谐波值16"},
    {"current17", false, "current harmonic17", "谐波值17"},
    {"current18", false, "current harmonic18", "谐波值18"},
    {"current19", false, "current harmonic19", "谐波值19"},
    {"current20", false, "current harmonic20", "谐波值20"},
    {"thr_f", false, "", ""},
    {"thr_r", false, "", ""},
    {"frequency", false, "", "频率"},
    {"rq", false, "time", "时间"},
    {"max", false, "", ""},
};

// Laid out position for position like dlxb, with vol and voltN in place of current and currentN,
// so a position in one harmonic table names the same place in the other, with rq at 29 in both.
constexpr FieldListEntry dyxbFields[] = {
    {"volt_amp_index;", false, "", ""},
    {"volt_amp_real_index", false, "", ""},
    {"current_amp_real_index", false, "", ""},
    {"current_amp_real_index1", false, "", ""},
    {"measure_overflow_flag", false, "", ""},
    {"vol", false, "voltage", "电压"},
    {"volt1", false, "voltage harmonic1", "谐波1"},
    {"volt2", false, "voltage harmonic2", "谐波2"},
    {"volt3", false, "voltage harmonic3", "谐波3"},
    {"volt4", false, "voltage harmonic4", "谐波4"},
    {"volt5", false, "voltage harmonic5", "谐波5"},
    {"volt6", false, "voltage harmonic6", "谐波6"},
    {"volt7", false, "voltage harmonic7", "谐波7"},
    {"volt8", false, "voltage harmonic8", "谐波8"},
    {"volt9", false, "voltage harmonic9", "谐波9"},
    {"volt10", false, "voltage harmonic10", "谐波10"},
    {"volt11", false, "voltage harmonic11", "谐波11"},
    {"volt12", false, "voltage harmonic12", "谐波12"},
    {"volt13", false, "voltage harmonic13", "谐波13"},
    {"volt14", false, "voltage harmonic14", "谐波14"},
    {"volt15", false, "voltage harmonic15", "谐波15"},
    {"volt16", false, "voltage harmonic16", "谐波16"},
    {"volt17", false, "voltage harmonic17", "谐波17"},
    {"volt18", false, "voltage harmonic18", "谐波18"},
    {"volt19", false, "voltage harmonic19", "谐波19"},
    {"volt20", false, "voltage harmonic20", "谐波20"},
    {"thr_f", false, "", ""},
    {"thr_r", false, "", ""},
    {"frequency", false, "", "频率"},
    {"rq", false, "time", "时间"},
    {"max", false, "", ""},
};

// bh, modename and mode lead at positions 0 to 2, shifting the common columns three places
// (volt_amp_index at 3). harmonicN stands at N + 33 (harmonic20 at 53) and rq at 54. The
// calculated cos at 55 precedes sin at 56, the reverse of PowerYs and ThreePowerYs, so the
// calculated fields' positions differ by table.
constexpr FieldListEntry memosFields[] = {
    {"bh", false, "id", "编号"},
    {"modename", false, "", "模式名称"},
    {"mode", false, "", "模式"},
    {"volt_amp_index", false, "", ""},
    {"volt_amp_real_index", false, "", ""},
    {"current_amp_real_index", false, "", ""},
    {"current_amp_real_index1", false, "", ""},
    {"three_phasevol_status", false, "", ""},
    {"measure_overflow_flag", false, "", ""},
    {"true_power", false, "active_power", "有功功率"},
    {"true_power_max", false, "active_power_max", "有功极大值"},
    {"true_power_min", false, "active_power_min", "有功极小值"},
    {"appear_power", false, "apparent_power", "视在功率"},
    {"app_power_max", false, "apparent_power_max", "视在功率极大值"},
    {"app_power_min", false, "apparent_power_min", "视在功率极小值"},
    {"power_factor", false, "", "功率因数"},
    {"phase_angle", false, "", "相角"},
    {"reactive_power", false, "", "无功"},
    {"reactive_power_factor", false, "", "无功功率因数"},
    {"voltage", false, "", "电压"},
    {"voltage_max", false, "", "电压最大值"},
    {"voltage_min", false, "", "电压最小值"},
    {"volt_peak", false, "voltage_peak", "电压峰值"},
    {"volt_peak_max", false, "voltage_peak_max", "电压峰值极大值"},
    {"volt_peak_min", false, "voltage_peak_min", "电压峰值极小值"},
    {"current", false, "", "电流"},
    {"current_max", false, "", "电流极大值"},
    {"current_min", false, "current_mMin", "电流极小值"},
    {"current_peak", false, "", "电流峰值"},
    {"current_peak_max", false, "", "电流峰值极大值"},
    {"current_peak_min", false, "", "电流峰值极小值"},
    {"frequency", false, "", "频率"},
    {"THD_F", false, "", ""},
    {"THD_R", false, "", ""},
    {"harmonic1", false, "", "谐波1"},
    {"harmonic2", false, "", "谐波2"},
    {"harmonic3", false, "", "谐波3"},
    {"harmonic4", false, "", "谐波4"},
    {"harmonic5", false, "", "谐波5"},
    {"harmonic6", false, "", "谐波6"},
    {"harmonic7", false, "", "谐波7"},
    {"harmonic8", false, "", "谐波8"},
    {"harmonic9", false, "", "谐波9"},
    {"harmonic10", false, "", "谐波10"},
    {"harmonic11", false, "", "谐波11"},
    {"harmonic12", false, "", "谐波12"},
    {"harmonic13", false, "", "谐波13"},
    {"harmonic14", false, "", "谐波14"},
    {"harmonic15", false, "", "谐波15"},
    {"harmonic16", false, "", "谐波16"},
    {"harmonic17", false, "", "谐波17"},
    {"harmonic18", false, "", "谐波18"},
    {"harmonic19", false, "", "谐波19"},
    {"harmonic20", false, "", "谐波20"},
    {"rq", false, "time", "时间"},
    {"cos", true, "cosФ", "cosФ"},
    {"sin", true, "sinФ", "sinФ"},
};

}  // namespace

// Returns a view of a static array, which stays valid for the program's life. MEMOs breaks out of
// the switch, so the return after it serves both MEMOs and any value outside the enumerators; each
// of the six tables gets its own list.
std::span<const FieldListEntry> FieldList(RecordTable table) {
  switch (table) {
    case RecordTable::power:
      return powerFields;
    case RecordTable::PowerYs:
      return powerYsFields;
    case RecordTable::ThreePowerYs:
      return threePowerYsFields;
    case RecordTable::dlxb:
      return dlxbFields;
    case RecordTable::dyxb:
      return dyxbFields;
    case RecordTable::MEMOs:
      break;
  }
  return memosFields;
}

QString FieldHeading(const FieldListEntry& field) {
  // The edition is read on every call, so headings built after an edition change follow it. The
  // check below dereferences the chosen pointer, so it must not be null; every entry here gives at
  // least an empty string.
  const char* heading = CurrentEdition() == Edition::Chinese ? field.chineseHeading : field.heading;
  // An empty heading falls back to the name: power_factor shows as power_factor in the English
  // edition and with its Chinese heading in the Chinese one, while volt_amp_index shows its name
  // in both.
  return QString::fromUtf8(*heading != '\0' ? heading : field.name);
}

void DeclareFieldList(TCustomADODataSet& dataSet, RecordTable table) {
  // Adding the entries in list order makes each field's index in the data set equal its entry's
  // array index, which is the position that table.Fields(position) reads in the frame decoders.
  for (const FieldListEntry& field : FieldList(table)) {
    // Only sin and cos are marked calculated; every other entry is added as fkData.
    dataSet.AddField(QString::fromUtf8(field.name), field.calculated ? fkCalculated : fkData);
  }
}
