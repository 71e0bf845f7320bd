#pragma once

#include <QString>
#include <exception>

#include "platform/dialogs.h"

// Runs the body of a window event handler. An error that the body leaves unhandled ends the
// handler and is reported, as the platform's default error handler would; the window carries on.
template <typename Body>
void RunHandler(Body&& body) {
  try {
    body();
  } catch (const std::exception& error) {
    CurrentDialogs().ShowError(QString::fromUtf8(error.what()));
  }
}
