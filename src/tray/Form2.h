#pragma once
// The popup holder: a window that is never shown and only holds the report
// box's popup menu ErrorText ("Копировать", a separator, "Выделить всё").

#include "forms/Form.h"

namespace tray {

class Form2 : public forms::Form {
 public:
  Form2();

  forms::PopupMenu& ErrorText;
  forms::MenuItem& Copy;
  forms::MenuItem& ErrorTextLine;
  forms::MenuItem& SelectAll;
};

}  // namespace tray
