// The reading trainer's events: the page handlers of section 3, the three
// reading timers and the mouse and drag events of the two text windows.

#include <cmath>

#include "dialog/DialogCalls.h"
#include "dialog/PageHandlers.h"
#include "mainwindow/Form1.h"
#include "reading/Reading.h"

namespace reading {

void Reading::RegisterPageHandlers() {
  struct Entry {
    const char* name;
    void (Reading::*handler)();
  };
  static constexpr Entry entries[] = {
      // Page 3.1: modes, special options, the tilt angle's kind.
      {"OpenMenu1316TMN1", &Reading::OpenMenu1316TMN1},
      {"OpenMenu1317TMN1", &Reading::OpenMenu1317TMN1},
      {"OpenMenu1318TMN1", &Reading::OpenMenu1318TMN1},
      {"OpenMenu1322TMN1", &Reading::OpenMenu1322TMN1},
      {"OpenMenu1321TMN1", &Reading::OpenMenu1321TMN1},
      {"OpenMenu1311TMN1", &Reading::OpenMenu1311TMN1},
      {"OpenMenu1312TMN1", &Reading::OpenMenu1312TMN1},
      {"OpenMenu1323TMN1", &Reading::OpenMenu1323TMN1},
      {"OpenMenu1307TMN1", &Reading::OpenMenu1307TMN1},
      // Page 3.2: text sources, open/close, pause/resume.
      {"OpenMenu1307TMN2", &Reading::OpenMenu1307TMN2},
      {"OpenMenu1308TMN2", &Reading::OpenMenu1308TMN2},
      {"OpenMenu1309TMN2", &Reading::OpenMenu1309TMN2},
      {"OpenMenu1310TMN2", &Reading::OpenMenu1310TMN2},
      {"OpenMenu1316TMN2", &Reading::OpenMenu1316TMN2},
      {"OpenMenu1322TMN2", &Reading::OpenMenu1322TMN2},
  };
  dialog::PageHandlers& handlers = dialog::Handlers(form);
  for (const Entry& entry : entries)
    handlers.Register(QString::fromLatin1(entry.name), [this, h = entry.handler] { (this->*h)(); });
}

void Reading::Wire() {
  RegisterPageHandlers();
  form.ReadTimer.Tick = [this] { ReadTimer_Timer(); };
  form.LocalTimeTimer.Tick = [this] { LocalTimeTimer_Timer(); };
  form.TotalTimeTimer.Tick = [this] { TotalTimeTimer_Timer(); };

  // The flat window's lines keep clear of its frame, drawn over its edges.
  form.Label19.SetTextInset(form.Shape1.BorderWidth());
  form.Label19.MouseMove = [this](int, int, float X, float Y) { Label19_MouseMove(X, Y); };
  form.Label19.DragOver = [this](forms::Control&, float, float, int) { Label19_DragOver(); };
  form.Label19.DragDrop = [this](forms::Control&, float X, float Y) { Label19_DragDrop(X, Y); };
  form.Label19.DragEnded = [this] { TextWindowDragEnded(form.Label19); };
  form.Picture29.MouseMove = [this](int, int, float X, float Y) { Picture29_MouseMove(X, Y); };
  form.Picture29.DragOver = [this](forms::Control&, float, float, int) { Picture29_DragOver(); };
  form.Picture29.DragDrop = [this](forms::Control&, float X, float Y) { Picture29_DragDrop(X, Y); };
  form.Picture29.DragEnded = [this] { TextWindowDragEnded(form.Picture29); };
}

}  // namespace reading
