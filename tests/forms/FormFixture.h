#pragma once
// A shown form with a few controls for the toolkit's tests, and a recorder of
// the events they raise.

#include <gtest/gtest.h>

#include <QStringList>
#include <memory>

#include "UserInput.h"
#include "forms/Form.h"
#include "forms/Frame.h"
#include "forms/HScrollBar.h"
#include "forms/Label.h"
#include "forms/PictureBox.h"
#include "forms/Shape.h"
#include "forms/TextBox.h"

namespace formstest {

// Collects "Name:Event" lines (with arguments where they matter).
struct EventLog {
  QStringList lines;
  void Add(const QString& line) { lines << line; }
  // Records the mouse and click events of a control.
  void Watch(forms::Control& c, bool withMoves = false) {
    const QString n = c.Name();
    c.Click = [this, n] { Add(n + QStringLiteral(":Click")); };
    c.DblClick = [this, n] { Add(n + QStringLiteral(":DblClick")); };
    c.MouseDown = [this, n](int b, int, float, float) { Add(QStringLiteral("%1:MouseDown%2").arg(n).arg(b)); };
    c.MouseUp = [this, n](int b, int, float, float) { Add(QStringLiteral("%1:MouseUp%2").arg(n).arg(b)); };
    if (withMoves)
      c.MouseMove = [this, n](int b, int, float, float) { Add(QStringLiteral("%1:MouseMove%2").arg(n).arg(b)); };
  }
};

class FormTest : public testing::Test {
 protected:
  FormTest() : form(std::make_unique<forms::Form>(QStringLiteral("TestForm"))) { form->SetBackColor(0xFFFFFF); }
  // The user-input driver; shows the form on first use.
  support::UserInput& Input() {
    if (!input) input = std::make_unique<support::UserInput>(*form);
    return *input;
  }

  std::unique_ptr<forms::Form> form;
  std::unique_ptr<support::UserInput> input;
  EventLog log;
};

}  // namespace formstest
