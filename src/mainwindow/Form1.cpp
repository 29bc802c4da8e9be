#include "mainwindow/Form1.h"

Form1::Form1() : forms::Form(QStringLiteral("Form1")) {
  SetCaption(QStringLiteral("Ладовир 2"));
  SetWindowState(forms::WindowMaximized);
}
