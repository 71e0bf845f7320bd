/*
 * Runs the options dialog. Each new showing reads the chart settings, title, logo path and saveday
 * from the system option file, and the test fields from TestHeader. Ok writes them back key by key
 * and updates TestHeader. It then selects the remembered port, loads the logo, renames the
 * application and the main window, and applies the chart settings. Each up-down control and its
 * edit mirror each other. Any error from Ok reaches the user through BitBtn1Click and leaves the
 * dialog open.
 */
#include "link/option.h"

#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QShowEvent>
#include <QSignalBlocker>
#include <exception>

#include "link/ajtfrm.h"
#include "link/chartsettings.h"
#include "link/edition.h"
#include "link/portchoice.h"
#include "link/portcontrol.h"
#include "link/settings.h"
#include "link/shortdate.h"
#include "mainwindow/main.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/inifile.h"

Tfrmoption* frmoption = nullptr;

namespace {

// Every key the dialog reads or writes lives in this one section.
const QString section = QStringLiteral("data");

// The edit shows the up-down control's position; a number typed into the edit moves it.
void Associate(QSpinBox* upDown, QLineEdit* edit) {
  QObject::connect(upDown, &QSpinBox::valueChanged, edit,
                   [edit](int value) { edit->setText(QString::number(value)); });
  // Text that is no integer leaves the control where it is. The blocker stops the control's
  // valueChanged from rewriting the edit while the user types, so "07" stays as typed instead of
  // turning into "7".
  QObject::connect(edit, &QLineEdit::textChanged, upDown, [upDown](const QString& text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok) return;
    const QSignalBlocker blocker(upDown);
    upDown->setValue(value);
  });
}

// Unlike the live mirroring in Associate, Ok needs a hard failure. A non-integer throws
// ConversionError, which aborts Ok before that key and every later one is written.
int ToInteger(const QString& text) {
  bool ok = false;
  const int value = text.trimmed().toInt(&ok);
  if (!ok) {
    throw ConversionError(
        QStringLiteral("'%1' is not a valid integer value").arg(text).toStdString());
  }
  return value;
}

}  // namespace

Tfrmoption::Tfrmoption(Tfrmmain& window) : QDialog(&window), window_(window) {
  setupUi(this);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  // The dialog keeps the size its layout gave it and cannot be resized.
  setFixedSize(size());
  // Without a primary screen the dialog stays where Qt places it.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - rect().center());
  }
  // The picker shows the same short system format that Ok stores through ShortDateText.
  DateTimePicker1->setDisplayFormat(QLocale::system().dateFormat(QLocale::ShortFormat));
  Associate(UpDown1, Edit2);
  Associate(UpDown2, Edit3);
  connect(BitBtn1, &QPushButton::clicked, this, &Tfrmoption::BitBtn1Click);
  connect(BitBtn2, &QPushButton::clicked, this, &Tfrmoption::BitBtn2Click);
  // The Chinese edition also watches the screen size when the dialog is made.
  if (CurrentEdition() == Edition::Chinese) {
    try {
      // Errors from AdjustForm are swallowed so the dialog is still built.
      AdjustForm(this);
    } catch (const std::exception&) {
    }
  }
}

void Tfrmoption::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Restoring the minimised dialog is no new showing.
  if (!event->spontaneous()) FormShow();
}

void Tfrmoption::FormShow() {
  // Today's date goes in first, so the picker holds a date even when the stored test date cannot
  // be read.
  const QDate today = CurrentClock().Now().date();
  DateTimePicker1->setDate(today);
  QStringList ports;
  ListSerialPorts(ports);
  // An empty list gives an empty port_, which Ok still passes to SelectPortItem.
  port_ = ports.isEmpty() ? QString() : ports.first();

  const TIniFile ini = SysOptionFile();
  // saveday has no control; it is read only so that Ok can write it back.
  saveday_ = ini.ReadInteger(section, QStringLiteral("saveday"), 0);
  const ChartSettings chart = ReadChartSettings(ini);
  Edit2->setText(QString::number(chart.x));
  Edit3->setText(QString::number(chart.y));
  FlatColorComboBox3->SetColor(chart.ffcolor);
  FlatColorComboBox2->SetColor(chart.fbcolor);
  FlatColorComboBox4->SetColor(chart.fwcolor);
  FlatColorComboBox1->SetColor(chart.fqcolor);
  FlatColorComboBox5->SetColor(chart.fwgcolor);
  Edit8->setText(ini.ReadString(section, TitleKey(), DefaultTitle()));
  Edit7->setText(ini.ReadString(section, QStringLiteral("iconpath"), DefaultIconPath()));
  Edit4->setText(TestHeader.testname);
  Edit5->setText(TestHeader.testobject);
  Edit6->setText(TestHeader.testsn);

  // A stored test date that gives no valid date leaves today in the picker.
  const QDate testDate = ShortDateFromText(QLocale::system(), TestHeader.testrq, today);
  if (testDate.isValid()) DateTimePicker1->setDate(testDate);
}

// An exception from Ok is shown here, and accept is never reached, so the dialog stays open.
void Tfrmoption::BitBtn1Click() {
  try {
    Ok();
  } catch (const std::exception& error) {
    CurrentDialogs().ShowError(QString::fromUtf8(error.what()));
  }
}

void Tfrmoption::Ok() {
  // Keys are written one by one in this order. A failure at x, for example, leaves iconpath, the
  // title and saveday already written, but not y or anything after it.
  TIniFile ini = SysOptionFile();
  ini.WriteString(section, QStringLiteral("iconpath"), Edit7->text().trimmed());
  ini.WriteString(section, TitleKey(), Edit8->text().trimmed());
  ini.WriteInteger(section, QStringLiteral("saveday"), saveday_);
  ChartSettings chart;
  // The value is converted before its key is written, so a bad x leaves the old x in the file.
  chart.x = ToInteger(Edit2->text());
  ini.WriteInteger(section, QStringLiteral("x"), chart.x);
  chart.y = ToInteger(Edit3->text());
  ini.WriteInteger(section, QStringLiteral("y"), chart.y);
  // TestHeader is changed in memory as each field is stored, not all at once at the end.
  TestHeader.testname = Edit4->text().trimmed();
  ini.WriteString(section, QStringLiteral("testname"), TestHeader.testname);
  TestHeader.testobject = Edit5->text().trimmed();
  ini.WriteString(section, QStringLiteral("testobject"), TestHeader.testobject);
  TestHeader.testsn = Edit6->text().trimmed();
  ini.WriteString(section, QStringLiteral("testsn"), TestHeader.testsn);
  TestHeader.testrq = ShortDateText(QLocale::system(), DateTimePicker1->date());
  ini.WriteString(section, QStringLiteral("testrq"), TestHeader.testrq);
  chart.ffcolor = FlatColorComboBox3->Color();
  chart.fbcolor = FlatColorComboBox2->Color();
  chart.fwcolor = FlatColorComboBox4->Color();
  chart.fqcolor = FlatColorComboBox1->Color();
  chart.fwgcolor = FlatColorComboBox5->Color();
  WriteColor(ini, QStringLiteral("ffcolor"), chart.ffcolor);
  WriteColor(ini, QStringLiteral("fbcolor"), chart.fbcolor);
  WriteColor(ini, QStringLiteral("fwcolor"), chart.fwcolor);
  WriteColor(ini, QStringLiteral("fqcolor"), chart.fqcolor);
  WriteColor(ini, QStringLiteral("fwgcolor"), chart.fwgcolor);

  // The port is selected only after every key has been stored.
  SelectPortItem(window_, port_);

  const QString logo = Edit7->text().trimmed();
  // The logo is tried only after everything is stored. A bad picture therefore leaves the new
  // settings in the file and in TestHeader, but the title and chart settings are not applied.
  if (!LoadLogo(*window_.Image1, logo)) {
    throw FileOpenError(QStringLiteral("Cannot load the picture \"%1\": no BMP or JPEG picture")
                            .arg(logo)
                            .toStdString());
  }

  const QString title = Edit8->text().trimmed();
  SetApplicationTitle(title);
  window_.setWindowTitle(title);

  ApplyChartSettings(window_, chart, ChartScope::Options);

  // The message and accept are reached only when no step threw.
  CurrentDialogs().ShowMessage(tr("Some functions need to restart the software system!"));
  accept();
}

void Tfrmoption::BitBtn2Click() {
  const QString chosen = CurrentDialogs().OpenFileName(
      this, QString(), QString(), QStringLiteral("*.BMP (*.BMP);;*.JPEG (*.JPEG);;*.JPG (*.JPG)"));
  // A cancelled dialog returns an empty name and leaves the edit as it was.
  if (!chosen.isEmpty()) Edit7->setText(chosen.trimmed());
}
