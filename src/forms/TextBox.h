#pragma once
// A text input, single-line or multi-line: Text, selection, PasswordChar,
// Locked, colours and font, SetFocus; KeyPress with the key's character code
// (set it to 0 to swallow the key), Change after every change of the text,
// by the user or by code.

#include "forms/Control.h"

class QLineEdit;
class QPlainTextEdit;

namespace forms {

class TextBox : public Control {
 public:
  TextBox(const QString& name, Control& container, bool multiLine = false);
  ~TextBox() override;

  bool MultiLine() const { return multiLine_; }

  const QString& Text() const { return text_; }
  void SetText(const QString& text);

  int SelStart() const;
  int SelLength() const;
  QString SelText() const;
  void SetSelStart(int start);
  void SetSelLength(int length);

  const QString& PasswordChar() const { return passwordChar_; }
  void SetPasswordChar(const QString& mask);
  bool Locked() const { return locked_; }
  void SetLocked(bool value);

  void SetFocus();
  bool HasFocus() const;

  std::function<void()> Change;
  std::function<void(int& KeyAscii)> KeyPress;

 protected:
  void OnColoursChanged() override;
  void OnFontChanged() override;

 private:
  class Input;
  friend class Input;
  QString WidgetText() const;
  void OnWidgetTextChanged();
  // Runs KeyPress for a typed character; returns the character to insert
  // (0 to swallow it).
  int TypedKey(int code);

  bool multiLine_;
  QLineEdit* line_ = nullptr;
  QPlainTextEdit* page_ = nullptr;
  Input* input_ = nullptr;
  QString text_;
  QString passwordChar_;
  bool locked_ = false;
  bool settingText_ = false;
};

}  // namespace forms
