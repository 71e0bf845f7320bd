// The dialogs layer: one message or error box at a time, each titled with the program's title.
#include "platform/dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include "support/recordingdialogs.h"

namespace {

TEST(Dialogs, ABoxAskedForWhileAnotherIsOpenIsNotShown) {
  RecordingDialogs dialogs;
  int opened = 0;
  bool answeredMeanwhile = true;
  dialogs.whileOpen = [&] {
    if (opened++ > 0) return;  // a box shown inside would open again and again
    CurrentDialogs().ShowError(QStringLiteral("Cannot open file OFF.bmp"));
    CurrentDialogs().ShowMessage(QStringLiteral("Cannot open file OFF.bmp"));
    answeredMeanwhile = CurrentDialogs().Confirm(QStringLiteral("Close the program?"));
  };
  CurrentDialogs().ShowMessage(QStringLiteral("first"));
  EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("first")});
  EXPECT_EQ(dialogs.errors, QStringList());
  EXPECT_EQ(dialogs.questions, QStringList());
  EXPECT_FALSE(answeredMeanwhile) << "a question not shown is answered No, whatever the user says";

  // An open question holds back the others the same way, and gets the user's answer.
  opened = 0;
  answeredMeanwhile = true;
  EXPECT_TRUE(CurrentDialogs().Confirm(QStringLiteral("Stop receiving?")));
  EXPECT_EQ(dialogs.questions, QStringList{QStringLiteral("Stop receiving?")});
  EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("first")});
  EXPECT_EQ(dialogs.errors, QStringList());
  EXPECT_FALSE(answeredMeanwhile);

  // Once it is closed, the next box shows.
  CurrentDialogs().ShowError(QStringLiteral("next"));
  EXPECT_EQ(dialogs.errors, QStringList{QStringLiteral("next")});
}

TEST(Dialogs, ABoxIsTitledWithTheProgramsTitle) {
  const QString title = QStringLiteral("谐波功率表 box");
  SetApplicationTitle(title);
  QString caption;
  QTimer::singleShot(0, [&caption] {
    if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      caption = box->windowTitle();
      box->accept();
    }
  });
  CurrentDialogs().ShowMessage(QStringLiteral("Program is running!"));
  EXPECT_EQ(caption, title);
  SetApplicationTitle(QString());
}

}  // namespace
