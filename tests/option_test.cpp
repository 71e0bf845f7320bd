// The options dialog: what it shows, what Ok stores and applies and in which order, and what a
// bad value leaves behind.
#include "mainwindow/option.h"

#include <gtest/gtest.h>

#include <QDateEdit>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStringEncoder>
#include <functional>

#include "link/settings.h"
#include "link/shortdate.h"
#include "mainwindow/windowsettings.h"
#include "platform/barchart.h"
#include "platform/colorcombobox.h"
#include "platform/dialogs.h"
#include "platform/mscomm.h"
#include "platform/stripchart.h"
#include "support/control.h"
#include "support/settingswindow.h"

namespace {

// Date text in the system locale's short format, the form TestHeader.testrq and the testrq key
// hold.
QString Short(QDate date) { return ShortDateText(QLocale::system(), date); }

// The dialog and its controls, found by their component names.
struct OptionDialog {
  explicit OptionDialog(Tfrmoption& shown) : dialog(shown) {}

  // This must stay declared before the controls. Their initialisers run in declaration order and
  // search dialog's children, so moving it below them would use an unbound reference.
  Tfrmoption& dialog;
  QDateEdit* DateTimePicker1 = Control<QDateEdit>(dialog, "DateTimePicker1");
  QLineEdit* Edit2 = Control<QLineEdit>(dialog, "Edit2");
  QLineEdit* Edit3 = Control<QLineEdit>(dialog, "Edit3");
  QLineEdit* Edit4 = Control<QLineEdit>(dialog, "Edit4");
  QLineEdit* Edit5 = Control<QLineEdit>(dialog, "Edit5");
  QLineEdit* Edit6 = Control<QLineEdit>(dialog, "Edit6");
  QLineEdit* Edit7 = Control<QLineEdit>(dialog, "Edit7");
  QLineEdit* Edit8 = Control<QLineEdit>(dialog, "Edit8");
  // BitBtn1 is Ok and BitBtn2 is the ellipsis that picks the logo file.
  QPushButton* BitBtn1 = Control<QPushButton>(dialog, "BitBtn1");
  QPushButton* BitBtn2 = Control<QPushButton>(dialog, "BitBtn2");
  // UpDown1 and UpDown2 step the numbers in Edit2 and Edit3, the grid counts.
  QSpinBox* UpDown1 = Control<QSpinBox>(dialog, "UpDown1");
  QSpinBox* UpDown2 = Control<QSpinBox>(dialog, "UpDown2");
  // The boxes map to stored keys as follows: 1 is fqcolor, 2 is fbcolor, 3 is ffcolor, 4 is
  // fwcolor and 5 is fwgcolor, as the expected file below shows.
  TFlatColorComboBox* FlatColorComboBox1 =
      Control<TFlatColorComboBox>(dialog, "FlatColorComboBox1");
  TFlatColorComboBox* FlatColorComboBox2 =
      Control<TFlatColorComboBox>(dialog, "FlatColorComboBox2");
  TFlatColorComboBox* FlatColorComboBox3 =
      Control<TFlatColorComboBox>(dialog, "FlatColorComboBox3");
  TFlatColorComboBox* FlatColorComboBox4 =
      Control<TFlatColorComboBox>(dialog, "FlatColorComboBox4");
  TFlatColorComboBox* FlatColorComboBox5 =
      Control<TFlatColorComboBox>(dialog, "FlatColorComboBox5");
};

class OptionTest : public testing::Test {
 protected:
  // Opens the dialog from the menu, as a user would before any record arrived (Option button
  // disabled), lets act fill it in, and returns the dialog's result.
  int Open(SettingsWindow& w, const std::function<void(OptionDialog&)>& act) {
    Control<QPushButton>(*w.window, "BitBtn6")->setEnabled(false);
    int result = -1;
    // Stands in for the modal loop. The dialog is shown, act works on its controls, and
    // dialog.result() becomes the result. result stays -1 if no modal showing happens.
    w.dialogs.onModal = [&](QDialog& shown) {
      auto& dialog = dynamic_cast<Tfrmoption&>(shown);
      // The global frmoption must point at the dialog while it is shown.
      EXPECT_EQ(&dialog, frmoption);
      dialog.show();
      OptionDialog controls(dialog);
      act(controls);
      result = dialog.result();
      return result;
    };
    // The menu handler creates the dialog, runs it modally and frees it.
    w.window->N7Click();
    EXPECT_EQ(frmoption, nullptr) << "the dialog is freed after each showing";
    return result;
  }
  QStringList FileLines(const SettingsWindow& w) const {
    QFile file(w.Path("sysoption.ini"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    // The file uses CRLF line ends. Empty parts are skipped, so a trailing CRLF adds no line.
    return QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  }
  // A colour is stored as three keys. For example, ffcolor with (255, 0, 0) gives ffcolorR=255,
  // ffcolorG=0 and ffcolorB=0.
  static QStringList ColourLines(const char* name, const QColor& color) {
    return {QStringLiteral("%1R=%2").arg(QLatin1String(name)).arg(color.red()),
            QStringLiteral("%1G=%2").arg(QLatin1String(name)).arg(color.green()),
            QStringLiteral("%1B=%2").arg(QLatin1String(name)).arg(color.blue())};
  }
};

TEST_F(OptionTest, OkStoresEveryKeyInOrderAndAppliesIt) {
  SettingsWindow w(Edition::English);
  // A 30 by 12 bitmap lets the applied logo be recognised by its size.
  QImage bitmap(30, 12, QImage::Format_RGB32);
  bitmap.fill(Qt::cyan);
  ASSERT_TRUE(bitmap.save(w.Path("brand.bmp"), "BMP"));
  // The header is seeded so the dialog's test fields have known values to show.
  TestHeader = {QStringLiteral("Op"), QStringLiteral("Obj"), QStringLiteral("SN"),
                Short(QDate(2025, 3, 4))};
  const QColor former(255, 0, 0), background(0, 0, 128), word(0, 128, 0), curve(1, 2, 3),
      grid(192, 192, 192);

  const int result = Open(w, [&](OptionDialog& d) {
    // Fresh settings show grid counts of 0 and black in every colour box.
    EXPECT_EQ(d.Edit2->text(), QStringLiteral("0"));
    EXPECT_EQ(d.Edit3->text(), QStringLiteral("0"));
    for (TFlatColorComboBox* box :
         {d.FlatColorComboBox1, d.FlatColorComboBox2, d.FlatColorComboBox3, d.FlatColorComboBox4,
          d.FlatColorComboBox5}) {
      EXPECT_EQ(box->Color(), QColor(Qt::black)) << box->objectName().toStdString();
    }
    EXPECT_EQ(d.Edit8->text(), QStringLiteral("Harmonic Power Clamp Meter"));
    EXPECT_EQ(d.Edit7->text(), w.Path("icon/11-12.jpg"));
    EXPECT_EQ(d.Edit4->text(), QStringLiteral("Op"));
    EXPECT_EQ(d.Edit5->text(), QStringLiteral("Obj"));
    EXPECT_EQ(d.Edit6->text(), QStringLiteral("SN"));
    EXPECT_EQ(d.DateTimePicker1->date(), QDate(2025, 3, 4));

    // Surrounding spaces check trimming: " 5 " is stored as x=5, "  Li Si " as testname=Li Si, and
    // the padded icon path and title are stored bare.
    d.Edit2->setText(QStringLiteral(" 5 "));
    d.Edit3->setText(QStringLiteral("7"));
    d.FlatColorComboBox3->SetColor(former);
    d.FlatColorComboBox2->SetColor(background);
    d.FlatColorComboBox4->SetColor(word);
    d.FlatColorComboBox1->SetColor(curve);
    d.FlatColorComboBox5->SetColor(grid);
    d.Edit4->setText(QStringLiteral("  Li Si "));
    d.Edit5->setText(QStringLiteral("Pump"));
    d.Edit6->setText(QStringLiteral("SN-9"));
    d.DateTimePicker1->setDate(QDate(2026, 1, 15));
    d.Edit7->setText(QStringLiteral(" ") + w.Path("brand.bmp") + QStringLiteral(" "));
    d.Edit8->setText(QStringLiteral(" New Title "));
    d.BitBtn1->click();
  });

  EXPECT_EQ(result, QDialog::Accepted);
  // The whole file is compared, so this fixes both the keys and their order. saveday=0 is written
  // even though the dialog has no field for it.
  const QStringList expected = QStringList{QStringLiteral("[data]"),
                                           QStringLiteral("iconpath=") + w.Path("brand.bmp"),
                                           QStringLiteral("titleE=New Title"),
                                           QStringLiteral("saveday=0"),
                                           QStringLiteral("x=5"),
                                           QStringLiteral("y=7"),
                                           QStringLiteral("testname=Li Si"),
                                           QStringLiteral("testobject=Pump"),
                                           QStringLiteral("testsn=SN-9"),
                                           QStringLiteral("testrq=") + Short(QDate(2026, 1, 15))} +
                               ColourLines("ffcolor", former) + ColourLines("fbcolor", background) +
                               ColourLines("fwcolor", word) + ColourLines("fqcolor", curve) +
                               ColourLines("fwgcolor", grid);
  EXPECT_EQ(FileLines(w), expected);

  EXPECT_EQ(TestHeader.testname, QStringLiteral("Li Si"));
  EXPECT_EQ(TestHeader.testrq, Short(QDate(2026, 1, 15)));
  EXPECT_EQ(w.window->windowTitle(), QStringLiteral("New Title"));
  EXPECT_EQ(ApplicationTitle(), QStringLiteral("New Title"));
  // The new title goes to the window and ApplicationTitle, but the application display name is
  // left alone.
  EXPECT_EQ(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName())
      << "no name follows the dialogs' captions";
  EXPECT_EQ(Control<QLabel>(*w.window, "Image1")->pixmap().size(), QSize(30, 12));
  // COM10 is the window fixture's first machine port. Ok selects it whatever was checked before.
  EXPECT_EQ(w.CheckedPorts(), QStringList{QStringLiteral("COM10")})
      << "the machine's first port, whatever the menu showed";
  EXPECT_EQ(w.window->MSComm2->CommPort(), 10);
  // x and y become the tick counts of every strip chart, along with the colours.
  for (const char* name : {"a1", "a51", "a62"}) {
    auto* chart = w.window->findChild<TiStripChartX*>(QString::fromLatin1(name));
    EXPECT_EQ(chart->XAxisTickMajorCount(), 5) << name;
    EXPECT_EQ(chart->YAxisTickMajorCount(), 7) << name;
    EXPECT_EQ(chart->BackGroundColor(), former) << name;
    EXPECT_EQ(chart->GridBackGroundColor(), background) << name;
    EXPECT_EQ(chart->XAxisLabelFontColor(), word) << name;
    EXPECT_EQ(chart->AxisGridColor(), grid) << name;
  }
  // The bar charts take word as their label colour and curve as their series colour.
  for (const char* name : {"q2", "q3", "q10", "q11", "q12", "q13"}) {
    auto* bars = w.window->findChild<TDBChart*>(QString::fromLatin1(name));
    EXPECT_EQ(bars->AxisLabelFontColor(), word) << name;
    EXPECT_EQ(bars->Series().Color(), curve) << name;
  }
  EXPECT_EQ(w.dialogs.messages,
            QStringList{QStringLiteral("Some functions need to restart the software system!")});
  EXPECT_TRUE(w.dialogs.errors.isEmpty());

  // The next opening is a fresh dialog that shows what was stored.
  Open(w, [&](OptionDialog& d) {
    EXPECT_EQ(d.Edit8->text(), QStringLiteral("New Title"));
    EXPECT_EQ(d.Edit2->text(), QStringLiteral("5"));
    EXPECT_EQ(d.FlatColorComboBox1->Color(), curve);
    EXPECT_EQ(d.DateTimePicker1->date(), QDate(2026, 1, 15));
  });
  EXPECT_EQ(w.dialogs.modalCount, 2);
}

TEST_F(OptionTest, AGridValueThatIsNoIntegerStopsOkAndLosesNothingStored) {
  struct Case {
    const char* gridx;
    const char* gridy;
    const char* error;
    const char* storedX;
  };
  // storedX shows where writing stops. A bad x leaves the loaded 3, while a bad y comes after x=6
  // was already written. 2147483648 is one past the int maximum, so it fails the integer check
  // too.
  const Case cases[] = {
      {"abc", "4", "'abc' is not a valid integer value", "3"},
      {"", "4", "'' is not a valid integer value", "3"},
      {"1.5", "4", "'1.5' is not a valid integer value", "3"},
      {"2147483648", "4", "'2147483648' is not a valid integer value", "3"},
      {"6", "y", "'y' is not a valid integer value", "6"},
  };
  for (const Case& c : cases) {
    SettingsWindow w(Edition::English);
    for (const auto& [key, value] : {std::pair{"titleE", "Old"},
                                     {"x", "3"},
                                     {"y", "4"},
                                     {"testname", "Old op"},
                                     {"fqcolorR", "9"}}) {
      w.Write(key, QString::fromLatin1(value));
    }
    // Applies the stored keys to the window, so TestHeader and the chart tick counts start from
    // them.
    LoadSettings(*w.window);

    const int result = Open(w, [&](OptionDialog& d) {
      d.Edit2->setText(QString::fromLatin1(c.gridx));
      d.Edit3->setText(QString::fromLatin1(c.gridy));
      d.Edit8->setText(QStringLiteral("New"));
      d.Edit4->setText(QStringLiteral("New op"));
      d.FlatColorComboBox1->SetColor(Qt::white);
      d.BitBtn1->click();
      // A rejected Ok does not close the dialog.
      EXPECT_TRUE(d.dialog.isVisible()) << "the dialog stays open";
    });

    EXPECT_NE(result, QDialog::Accepted) << c.gridx;
    EXPECT_EQ(w.dialogs.errors, QStringList{QString::fromLatin1(c.error)});
    EXPECT_TRUE(w.dialogs.messages.isEmpty());
    // The keys before the bad value are written; the others keep what was stored.
    EXPECT_EQ(w.Read("titleE"), QStringLiteral("New"));
    EXPECT_EQ(w.Read("saveday"), QStringLiteral("0"));
    EXPECT_EQ(w.Read("x"), QString::fromLatin1(c.storedX));
    EXPECT_EQ(w.Read("y"), QStringLiteral("4"));
    EXPECT_EQ(w.Read("testname"), QStringLiteral("Old op"));
    EXPECT_EQ(TestHeader.testname, QStringLiteral("Old op"));
    EXPECT_EQ(w.Read("fqcolorR"), QStringLiteral("9"));
    EXPECT_EQ(w.CheckedPorts(), QStringList{QStringLiteral("COM10")}) << "as at start-up";
    EXPECT_EQ(w.window->findChild<TiStripChartX*>(QStringLiteral("a1"))->XAxisTickMajorCount(), 3);
  }
}

TEST_F(OptionTest, ALogoThatCannotBeLoadedStopsOkAfterStoringAndSelectingThePort) {
  SettingsWindow w(Edition::English);
  // A text file with a picture's name, so loading it as the logo fails.
  WriteTextFile(w.Path("nologo.jpg"), {QStringLiteral("no picture")});
  QPixmap shown(8, 8);
  shown.fill(Qt::red);
  Control<QLabel>(*w.window, "Image1")->setPixmap(shown);

  const int result = Open(w, [&](OptionDialog& d) {
    d.Edit7->setText(w.Path("nologo.jpg"));
    d.Edit8->setText(QStringLiteral("Not applied"));
    d.BitBtn1->click();
  });

  EXPECT_NE(result, QDialog::Accepted);
  ASSERT_EQ(w.dialogs.errors.size(), 1);
  EXPECT_TRUE(w.dialogs.errors[0].contains(w.Path("nologo.jpg")));
  // fwgcolorB is the last key in the file's order, so every key was stored before the logo was
  // tried.
  EXPECT_EQ(w.Read("fwgcolorB"), QStringLiteral("0")) << "every key is written before the logo";
  EXPECT_EQ(w.Read("titleE"), QStringLiteral("Not applied"));
  EXPECT_EQ(w.CheckedPorts(), QStringList{QStringLiteral("COM10")});
  // The failed logo leaves the label's old pixmap, and no restart message follows.
  EXPECT_EQ(Control<QLabel>(*w.window, "Image1")->pixmap().size(), QSize(8, 8))
      << "the old logo stays";
  EXPECT_TRUE(w.dialogs.messages.isEmpty());
}

TEST_F(OptionTest, OkWritesBackTheKeepingDaysReadWhenShown) {
  SettingsWindow w(Edition::English);
  w.Write("saveday", QStringLiteral("5"));
  // saveday is read when the dialog is shown. The 9 written meanwhile is overwritten by the 5 read
  // then.
  Open(w, [&](OptionDialog& d) {
    w.Write("saveday", QStringLiteral("9"));
    d.BitBtn1->click();
  });
  EXPECT_EQ(w.Read("saveday"), QStringLiteral("5"));
}

TEST_F(OptionTest, ChineseTitleRoundTrip) {
  // The Chinese edition stores its title under title, not titleE, and starts from its own default
  // title.
  SettingsWindow w(Edition::Chinese);
  const QString title = QStringLiteral("谐波功率表 二号");
  Open(w, [&](OptionDialog& d) {
    EXPECT_EQ(d.Edit8->text(), QStringLiteral("谐波功率表"));
    d.Edit8->setText(title);
    d.BitBtn1->click();
  });
  EXPECT_TRUE(FileLines(w).contains(QStringLiteral("title=") + title));
  EXPECT_FALSE(FileLines(w).join(QLatin1Char('\n')).contains(QStringLiteral("titleE")));
  EXPECT_EQ(w.window->windowTitle(), title);
  EXPECT_EQ(w.dialogs.messages,
            QStringList{QStringLiteral("有些功能需重新启动系统才生效,建议重新启动系统")});
  Open(w, [&](OptionDialog& d) { EXPECT_EQ(d.Edit8->text(), title); });
}

TEST_F(OptionTest, ASettingsFileInTheChineseWindowsCodePageKeepsItsTextsThroughOk) {
  SettingsWindow w(Edition::Chinese);
  // A file written in GB18030 must be read in that encoding, and after Ok it must still hold the
  // same texts in that encoding.
  QStringEncoder gbk("GB18030");
  QFile file(w.Path("sysoption.ini"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(gbk.encode(QStringLiteral("[data]\r\ntitle=谐波功率表 二号\r\ntestname=张三\r\n")));
  file.close();
  LoadSettings(*w.window);
  EXPECT_EQ(w.window->windowTitle(), QStringLiteral("谐波功率表 二号"));
  Open(w, [&](OptionDialog& d) {
    EXPECT_EQ(d.Edit8->text(), QStringLiteral("谐波功率表 二号"));
    EXPECT_EQ(d.Edit4->text(), QStringLiteral("张三"));
    d.BitBtn1->click();
  });
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray written = file.readAll();
  EXPECT_TRUE(
      written.contains(QByteArray(gbk.encode(QStringLiteral("\r\ntitle=谐波功率表 二号\r\n")))));
  EXPECT_TRUE(written.contains(QByteArray(gbk.encode(QStringLiteral("\r\ntestname=张三\r\n")))));
  EXPECT_EQ(w.window->windowTitle(), QStringLiteral("谐波功率表 二号"));
}

TEST_F(OptionTest, CaptionsOfBothEditions) {
  struct Caption {
    const char* label;
    const char* english;
    const char* chinese;
  };
  const Caption captions[] = {
      {"Label1", "Gridx", "网格X"},
      {"Label2", "Gridy", "网格Y"},
      {"Label3", "Curve former color", "曲线前景颜色"},
      {"Label4", "Curve background color", "曲线背景颜色"},
      {"Label5", "Curve word color", "曲线文字颜色"},
      {"Label6", "Curve color", "曲线颜色"},
      {"Label7", "Grid color", "网格颜色"},
      {"Label8", "Operator", "测试人"},
      {"Label9", "Object", "测试对象"},
      {"Label10", "Instrument s/n", "仪器编号"},
      {"Label11", "Date", "测试日期"},
      {"Label12", "Trademark", "商标"},
      {"Label13", "Part number", "产品型号"},
  };
  for (const Edition edition : {Edition::English, Edition::Chinese}) {
    SettingsWindow w(edition);
    const bool chinese = edition == Edition::Chinese;
    Tfrmoption dialog(*w.window);
    const OptionDialog d(dialog);
    EXPECT_EQ(dialog.windowTitle(), chinese ? QStringLiteral("设置") : QStringLiteral("Option"));
    EXPECT_EQ(d.BitBtn1->text(), chinese ? QStringLiteral("确定") : QStringLiteral("Ok"));
    EXPECT_EQ(d.BitBtn2->text(), QStringLiteral("..."));
    for (const Caption& caption : captions) {
      const auto* label = dialog.findChild<QLabel*>(QString::fromLatin1(caption.label));
      ASSERT_NE(label, nullptr) << caption.label;
      EXPECT_EQ(label->text(), QString::fromUtf8(chinese ? caption.chinese : caption.english));
    }
    // The dialog can be minimised but not maximised.
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(dialog.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(d.DateTimePicker1->calendarPopup());
  }
}

TEST_F(OptionTest, TheEllipsisPicksATrimmedFileName) {
  SettingsWindow w(Edition::English);
  Open(w, [&](OptionDialog& d) {
    // The file name picked is trimmed. An empty name means cancelled and leaves Edit7 as it was.
    w.dialogs.fileName = QStringLiteral(" /pictures/logo.JPG ");
    d.BitBtn2->click();
    EXPECT_EQ(d.Edit7->text(), QStringLiteral("/pictures/logo.JPG"));
    w.dialogs.fileName.clear();  // cancelled
    d.BitBtn2->click();
    EXPECT_EQ(d.Edit7->text(), QStringLiteral("/pictures/logo.JPG"));
  });
  EXPECT_EQ(w.dialogs.filters.value(0),
            QStringLiteral("*.BMP (*.BMP);;*.JPEG (*.JPEG);;*.JPG (*.JPG)"));
}

TEST_F(OptionTest, ATestDateInAnotherFormatShowsToday) {
  SettingsWindow w(Edition::English);
  // A stored date that does not parse, and an empty one, both make the picker show today.
  for (const QString& stored : {QStringLiteral("yesterday"), QString()}) {
    TestHeader.testrq = stored;
    Open(w, [&](OptionDialog& d) {
      EXPECT_EQ(d.DateTimePicker1->date(), QDate::currentDate()) << stored.toStdString();
    });
  }
}

TEST_F(OptionTest, TheUpDownControlsStepTheGridCountsFromZero) {
  SettingsWindow w(Edition::English);
  Open(w, [&](OptionDialog& d) {
    // Stepping down from 0 stays at 0. After typing 7, stepping up gives 8, so each spin box reads
    // the number from its edit before stepping.
    d.UpDown1->stepDown();
    EXPECT_EQ(d.Edit2->text(), QStringLiteral("0"));
    d.UpDown1->stepUp();
    EXPECT_EQ(d.Edit2->text(), QStringLiteral("1"));
    d.Edit3->setText(QStringLiteral("7"));
    d.UpDown2->stepUp();
    EXPECT_EQ(d.Edit3->text(), QStringLiteral("8"));
  });
}

TEST(ShortDateTest, DatesGoBothWaysInTheLocalesShortFormat) {
  // today settles two-digit years: with 2026, 26 and 30 become 2026 and 2030, and 99 becomes 1999.
  const QDate today(2026, 12, 12);
  struct Case {
    const char* locale;
    QDate date;
    const char* text;
  };
  const Case cases[] = {
      {"en_US", QDate(2026, 1, 15), "1/15/26"},
      {"en_US", QDate(1999, 12, 31), "12/31/99"},
      {"en_US", QDate(2030, 6, 1), "6/1/30"},
      {"de_DE", QDate(2026, 3, 4), "04.03.26"},
      {"zh_CN", QDate(2026, 3, 4), "2026/3/4"},
      {"zh_CN", QDate(1901, 3, 4), "1901/3/4"},
      // 29 February of a year ending in 00, which the 1900s do not have.
      {"en_US", QDate(2000, 2, 29), "2/29/00"},
      {"de_DE", QDate(2000, 2, 29), "29.02.00"},
      {"en_US", QDate(2004, 2, 29), "2/29/04"},
  };
  for (const Case& c : cases) {
    const QLocale locale(QString::fromLatin1(c.locale));
    EXPECT_EQ(ShortDateText(locale, c.date), QString::fromUtf8(c.text)) << c.locale;
    EXPECT_EQ(ShortDateFromText(locale, QString::fromUtf8(c.text), today), c.date) << c.text;
  }
  // Texts that do not match en_US's short format fail, including a month of 15.
  for (const char* text : {"", "15/1/26", "2026-01-15", "tomorrow"}) {
    EXPECT_FALSE(
        ShortDateFromText(QLocale(QStringLiteral("en_US")), QString::fromLatin1(text), today)
            .isValid())
        << text;
  }
  // With today in 2126, 00 resolves to 2100, which has no 29 February.
  EXPECT_FALSE(ShortDateFromText(QLocale(QStringLiteral("en_US")), QStringLiteral("2/29/00"),
                                 QDate(2126, 1, 1))
                   .isValid())
      << "2100 has no 29 February";
}

}  // namespace
