#pragma once

#include <gtest/gtest.h>

#include <QObject>
#include <QString>
#include <stdexcept>
#include <string>

// The control of that component name below a window or dialog. A missing control fails the test
// and ends it.
template <typename T>
T* Control(const QObject& owner, const char* name) {
  T* control = owner.findChild<T*>(QString::fromLatin1(name));
  if (control == nullptr) {
    const std::string missing = std::string("no control ") + name + " of the expected class";
    ADD_FAILURE() << missing;
    throw std::logic_error(missing);
  }
  return control;
}
