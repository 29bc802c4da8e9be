#pragma once
// The main window of the program.

#include "forms/Form.h"

class Form1 : public forms::Form {
 public:
  Form1();
};
