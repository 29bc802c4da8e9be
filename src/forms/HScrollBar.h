#pragma once
// A horizontal scroll bar: Min, Max, SmallChange, LargeChange, Value. Change
// follows every change of the value (arrow, track, end of a thumb drag, code
// setting a different value); Scroll follows each move of a dragged thumb;
// code setting the value it already has raises nothing. Values outside the
// range are clamped into it.

#include "forms/Control.h"

class QScrollBar;

namespace forms {

class HScrollBar : public Control {
 public:
  HScrollBar(const QString& name, Control& container);

  int Min() const { return min_; }
  int Max() const { return max_; }
  int SmallChange() const { return smallChange_; }
  int LargeChange() const { return largeChange_; }
  int Value() const { return value_; }
  void SetMin(int value);
  void SetMax(int value);
  void SetSmallChange(int value);
  void SetLargeChange(int value);
  void SetValue(int value);

  std::function<void()> Change;
  std::function<void()> Scroll;

 private:
  void ApplyRange();
  void OnBarValue(int value);

  QScrollBar* bar_;
  int min_ = 0, max_ = 32767, smallChange_ = 1, largeChange_ = 1, value_ = 0;
  int valueAtThumbPress_ = 0;
  bool syncing_ = false;
};

}  // namespace forms
