/*
 * Checks that setting the edition to Chinese turns the main form's translated title into Chinese,
 * and that setting English again restores the untranslated title.
 */
#include "link/edition.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

TEST(Edition, ChineseEditionTranslatesTheProgramsTextsAndEnglishRestoresThem) {
  const auto title = [] {
    return QCoreApplication::translate("Tfrmmain", "Harmonic Power Clamp Meter");
  };
  SetEdition(Edition::Chinese);
  EXPECT_EQ(CurrentEdition(), Edition::Chinese);
  EXPECT_EQ(title(), QStringLiteral("谐波功率表"));

  SetEdition(Edition::English);
  EXPECT_EQ(CurrentEdition(), Edition::English);
  EXPECT_EQ(title(), QStringLiteral("Harmonic Power Clamp Meter"));
}
