#pragma once
// The log-in as the user makes it on page 5.1: a click into the name box,
// the name typed, Return.

#include <QString>

#include "UserInput.h"
#include "mainwindow/Form1.h"

namespace support {

inline void EnterName(UserInput& input, Form1& f, const QString& name) {
  input.Click(f.Text2);
  input.Type(name);
  input.Key(Qt::Key_Return, QStringLiteral("\r"));
}

}  // namespace support
