/*
 * Runs the options dialog for the chart size and colours, the window title, the logo path and the
 * test header. Each non-spontaneous show refills the controls from the clock, the machine's serial
 * ports, the option file and the global TestHeader. Ok writes those values back to the file and
 * the header, then applies the port, the logo, the title and the chart settings to the main
 * window. The two up-down controls and their edits follow each other both ways. An error during Ok
 * becomes a message, and the dialog stays open.
 */
#include "mainwindow/option.h"

#include <QLocale>
#include <QShowEvent>
#include <QSignalBlocker>
#include <exception>

#include "link/ajtfrm.h"
#include "link/chartsettings.h"
#include "link/edition.h"
#include "link/serialports.h"
#include "link/settings.h"
#include "link/shortdate.h"
#include "mainwindow/main.h"
#include "mainwindow/portchoice.h"
#include "mainwindow/windowsettings.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/dialogwindow.h"
#include "platform/errors.h"
#include "platform/inifile.h"
#include "platform/textnumber.h"
#include "ui_option.h"

Tfrmoption* frmoption = nullptr;

namespace {

// Every key read or written here is in this section.
const QString section = QStringLiteral("data");

// The edit shows the up-down control's position; a number typed into the edit moves it.
void Associate(QSpinBox* upDown, QLineEdit* edit) {
  // Each change of the spin box's position rewrites the edit as a plain number.
  QObject::connect(upDown, &QSpinBox::valueChanged, edit,
                   [edit](int value) { edit->setText(QString::number(value)); });
  QObject::connect(edit, &QLineEdit::textChanged, upDown, [upDown](const QString& text) {
    try {
      const int value = TrimmedTextToInteger(text);
      // Without the blocker, setValue would emit valueChanged and the first connection would
      // rewrite the text being typed; typing " 1" would turn into "1" at once.
      const QSignalBlocker blocker(upDown);
      upDown->setValue(value);
    } catch (const ConversionError&) {
      // The up-down control keeps its position until the edit holds a number.
    }
  });
}

}  // namespace

Tfrmoption::Tfrmoption(Tfrmmain& window)
    : QDialog(&window), ui_(std::make_unique<Ui_Tfrmoption>()), window_(window) {
  ui_->setupUi(this);
  SetFixedDialogWindow(*this);
  // Dates use the system locale's short format, the same locale that ShortDateText and
  // ShortDateFromText are given.
  ui_->DateTimePicker1->setDisplayFormat(QLocale::system().dateFormat(QLocale::ShortFormat));
  Associate(ui_->UpDown1, ui_->Edit2);
  Associate(ui_->UpDown2, ui_->Edit3);
  connect(ui_->BitBtn1, &QPushButton::clicked, this, &Tfrmoption::BitBtn1Click);
  connect(ui_->BitBtn2, &QPushButton::clicked, this, &Tfrmoption::BitBtn2Click);
  // The Chinese edition also watches the screen size when the dialog is made.
  if (CurrentEdition() == Edition::Chinese) {
    try {
      // Any std::exception from the adjustment is dropped, so the dialog is still created.
      AdjustForm(this);
    } catch (const std::exception&) {
    }
  }
}

Tfrmoption::~Tfrmoption() = default;

void Tfrmoption::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Restoring the minimised dialog is no new showing.
  if (!event->spontaneous()) FormShow();
}

void Tfrmoption::FormShow() {
  const QDate today = CurrentClock().Now().date();
  // Today is set first, so the picker holds a date even when the stored test date gives none.
  ui_->DateTimePicker1->setDate(today);
  QStringList ports;
  ListSerialPorts(ports);
  // Only the first serial port is kept; Ok later checks the menu item of this port.
  port_ = ports.isEmpty() ? QString() : ports.first();

  const TIniFile ini = SysOptionFile();
  // No control shows saveday; it is read only so that Ok writes the same value back.
  saveday_ = ini.ReadInteger(section, QStringLiteral("saveday"), 0);
  const ChartSettings chart = ReadChartSettings(ini);
  ui_->Edit2->setText(QString::number(chart.x));
  ui_->Edit3->setText(QString::number(chart.y));
  ui_->FlatColorComboBox3->SetColor(chart.ffcolor);
  ui_->FlatColorComboBox2->SetColor(chart.fbcolor);
  ui_->FlatColorComboBox4->SetColor(chart.fwcolor);
  ui_->FlatColorComboBox1->SetColor(chart.fqcolor);
  ui_->FlatColorComboBox5->SetColor(chart.fwgcolor);
  ui_->Edit8->setText(ini.ReadString(section, TitleKey(), DefaultTitle()));
  ui_->Edit7->setText(ini.ReadString(section, QStringLiteral("iconpath"), DefaultIconPath()));
  ui_->Edit4->setText(TestHeader.testname);
  ui_->Edit5->setText(TestHeader.testobject);
  ui_->Edit6->setText(TestHeader.testsn);

  const QDate testDate = ShortDateFromText(QLocale::system(), TestHeader.testrq, today);
  // A test date text that yields no valid date leaves today in the picker.
  if (testDate.isValid()) ui_->DateTimePicker1->setDate(testDate);
}

void Tfrmoption::BitBtn1Click() {
  try {
    // Any std::exception from Ok, such as a non-numeric size or a logo that does not load, becomes
    // an error message, and accept() is skipped.
    Ok();
  } catch (const std::exception& error) {
    CurrentDialogs().ShowError(QString::fromUtf8(error.what()));
  }
}

void Tfrmoption::Ok() {
  TIniFile ini = SysOptionFile();
  ini.WriteString(section, QStringLiteral("iconpath"), ui_->Edit7->text().trimmed());
  ini.WriteString(section, TitleKey(), ui_->Edit8->text().trimmed());
  ini.WriteInteger(section, QStringLiteral("saveday"), saveday_);
  ChartSettings chart;
  // The sizes are parsed before any TestHeader field is assigned, so a non-numeric x or y leaves
  // the header unchanged while iconpath, the title and saveday are already stored.
  chart.x = TrimmedTextToInteger(ui_->Edit2->text());
  ini.WriteInteger(section, QStringLiteral("x"), chart.x);
  chart.y = TrimmedTextToInteger(ui_->Edit3->text());
  ini.WriteInteger(section, QStringLiteral("y"), chart.y);
  TestHeader.testname = ui_->Edit4->text().trimmed();
  ini.WriteString(section, QStringLiteral("testname"), TestHeader.testname);
  TestHeader.testobject = ui_->Edit5->text().trimmed();
  ini.WriteString(section, QStringLiteral("testobject"), TestHeader.testobject);
  TestHeader.testsn = ui_->Edit6->text().trimmed();
  ini.WriteString(section, QStringLiteral("testsn"), TestHeader.testsn);
  // The date is stored as short-date text in the system locale, the form that FormShow reads back.
  TestHeader.testrq = ShortDateText(QLocale::system(), ui_->DateTimePicker1->date());
  ini.WriteString(section, QStringLiteral("testrq"), TestHeader.testrq);
  chart.ffcolor = ui_->FlatColorComboBox3->Color();
  chart.fbcolor = ui_->FlatColorComboBox2->Color();
  chart.fwcolor = ui_->FlatColorComboBox4->Color();
  chart.fqcolor = ui_->FlatColorComboBox1->Color();
  chart.fwgcolor = ui_->FlatColorComboBox5->Color();
  WriteColor(ini, QStringLiteral("ffcolor"), chart.ffcolor);
  WriteColor(ini, QStringLiteral("fbcolor"), chart.fbcolor);
  WriteColor(ini, QStringLiteral("fwcolor"), chart.fwcolor);
  WriteColor(ini, QStringLiteral("fqcolor"), chart.fqcolor);
  WriteColor(ini, QStringLiteral("fwgcolor"), chart.fwgcolor);

  // port_ is the port found at the last show; an empty name unchecks every port item.
  SelectPortItem(window_, port_);

  const QString logo = ui_->Edit7->text().trimmed();
  // A failed logo throws after every key is written and the port item is set, so the title and
  // chart settings are not applied.
  if (!LoadLogo(window_, logo)) {
    throw FileOpenError(QStringLiteral("Cannot load the picture \"%1\": no BMP or JPEG picture")
                            .arg(logo)
                            .toStdString());
  }

  const QString title = ui_->Edit8->text().trimmed();
  SetApplicationTitle(title);
  window_.setWindowTitle(title);

  ApplyChartSettings(window_, chart, ChartScope::Options);

  CurrentDialogs().ShowMessage(tr("Some functions need to restart the software system!"));
  // accept() is reached only when every step above has succeeded.
  accept();
}

void Tfrmoption::BitBtn2Click() {
  const QString chosen = CurrentDialogs().OpenFileName(
      this, QString(), QString(), QStringLiteral("*.BMP (*.BMP);;*.JPEG (*.JPEG);;*.JPG (*.JPG)"));
  // An empty result means the chooser was cancelled; the edit keeps its path.
  if (!chosen.isEmpty()) ui_->Edit7->setText(chosen.trimmed());
}
