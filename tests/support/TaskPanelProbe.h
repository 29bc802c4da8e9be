#pragma once
// What the tests read of the task panel's own records, which no other part
// of the program reads, and the panel's own steps that the tests take one
// at a time (arming an arrow, the notice panel's slide-out, a section's
// opening, a drop on the panel) or the state they set up by hand.

#include <QString>

#include "taskpanel/TaskPanel.h"

struct TaskPanelProbe {
  using Panel = taskpanel::TaskPanel;
  static int NoticeOpenSection(const Panel& p) { return p.NoticeOpenSection; }
  static bool NoticeOpen(const Panel& p, int section) { return p.NoticeOpen[section]; }
  static QString NoticeToolTip(const Panel& p, int section) { return p.NoticeToolTip[section]; }
  static quint64 NoticeGeneration(const Panel& p) { return p.NoticeGeneration; }
  static bool IsDocked(const Panel& p) { return p.IsDocked(); }
  static bool PanelMoving(const Panel& p) { return p.PanelMoving; }
  static bool PinningRuns(const Panel& p) { return p.PinningRuns; }
  static QString PageName(int section, int page) { return Panel::PageName(section, page); }

  static void ShowErrorTextParam(Panel& p, int section) { p.ShowErrorTextParam(section); }
  static void ShowErrorTextGeneral(Panel& p) { p.ShowErrorTextGeneral(); }
  static void OpenSection(Panel& p, int section) { p.OpenSection(section); }
  static void DragDropBarElement(Panel& p) { p.DragDropBarElement(); }
  static void SetNoticeOpenSection(Panel& p, int section) { p.NoticeOpenSection = section; }
};
