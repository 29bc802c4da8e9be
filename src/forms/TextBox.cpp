/*
 * Puts one control interface over two Qt editors: the constructor creates either line_ or page_,
 * and the other stays null, which is how later methods choose their branch. A key first meets the
 * event filter, which offers its characters to KeyPress and inserts the result itself if that
 * differs. The editor's textChanged signal then leads to OnWidgetTextChanged, which stores typed
 * text in text_ and raises Change. SetText goes the other way, storing text_ first and then
 * filling the editor, with settingText_ marking the signal as its own.
 */
#include "forms/TextBox.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextBlock>

#include "forms/EventGuard.h"

namespace forms {
namespace {

// The program's texts break lines with CR LF; the editor with LF.
QString ToEditor(const QString& text) {
  QString s = text;
  // Pairs go first: were the lone CR replaced before them, each CR LF would become two line
  // breaks.
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return s;
}

// Expects breaks as LF alone; a CR LF passed in would come out as CR CR LF.
QString FromEditor(const QString& text) {
  QString s = text;
  s.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  return s;
}

}  // namespace

// Watches the editor's mouse and keys without taking them away from it.
class TextBox::Input : public QObject {
 public:
  explicit Input(TextBox& box) : box_(box) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // What the editor's page ignores (a right press) goes on to the
        // editor itself: the control has already seen it once.
        if (box_.page_ && watched == box_.page_ &&
            box_.page_->viewport()->geometry().contains(mouse->position().toPoint()))
          return false;
        return box_.HandleMouseEvent(mouse, static_cast<QWidget*>(watched));
      }
      case QEvent::KeyPress: return HandleKey(static_cast<QKeyEvent*>(event));
      default: return false;
    }
  }

 private:
  bool HandleKey(QKeyEvent* key) {
    const QString typed = key->text();
    // Keys without text, such as the arrows, and Ctrl or Alt combinations go straight to the
    // editor without raising KeyPress.
    if (typed.isEmpty() || key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    QString result;
    for (const QChar c : typed) {
      const int code = box_.TypedKey(c.unicode());
      if (code != 0) result += QChar(code);
    }
    // An unchanged key is left to the editor, which also handles Backspace and Enter its own way.
    // If a handler turns 'a' (97) into 65, "A" is inserted below and returning true keeps the
    // editor from adding the "a".
    if (result == typed) return false;
    // The handler swallowed or replaced the key: insert what it left.
    for (const QChar c : result) {
      // A replacement that is a control character inserts nothing, though the key still counts as
      // handled.
      if (c.unicode() < 32) continue;
      if (box_.line_) box_.line_->insert(QString(c));
      if (box_.page_) box_.page_->insertPlainText(QString(c));
    }
    return true;
  }

  TextBox& box_;
};

TextBox::TextBox(const QString& name, Control& container, bool multiLine)
    : Control(ControlKind::TextBox, name, &container), multiLine_(multiLine) {
  input_ = new Input(*this);
  QWidget* widget;
  if (multiLine_) {
    page_ = new QPlainTextEdit(container.Widget());
    page_->setContextMenuPolicy(Qt::NoContextMenu);
    // Mouse events arrive at the viewport and keys at the editor itself, so the filter is
    // installed on both.
    page_->viewport()->installEventFilter(input_);
    // Without tracking, Qt reports moves only while a button is held.
    page_->viewport()->setMouseTracking(true);
    QObject::connect(page_, &QPlainTextEdit::textChanged, [this] { OnWidgetTextChanged(); });
    widget = page_;
  } else {
    line_ = new QLineEdit(container.Widget());
    line_->setContextMenuPolicy(Qt::NoContextMenu);
    QObject::connect(line_, &QLineEdit::textChanged, [this] { OnWidgetTextChanged(); });
    widget = line_;
  }
  widget->installEventFilter(input_);
  // The editor owns the filter from here on and deletes it with itself.
  input_->setParent(widget);
  SetBackColor(SysWindowBackground);
  SetForeColor(SysWindowText);
  AttachWidget(widget);
  // OnColoursChanged does nothing while Widget() is null, so it runs after the editor is attached.
  OnColoursChanged();
}

TextBox::~TextBox() = default;

QString TextBox::WidgetText() const { return line_ ? line_->text() : FromEditor(page_->toPlainText()); }

void TextBox::SetText(const QString& text) {
  if (text == text_) return;
  text_ = text;
  // text_ is already new here, so a Change handler reads the new text. The flag also keeps the
  // caller's line breaks: "a\nb" stays so in text_, though the page gives back "a\r\nb".
  settingText_ = true;
  if (line_) line_->setText(text);
  if (page_) page_->setPlainText(ToEditor(text));
  settingText_ = false;
  // The editor's change signal has raised Change.
  NoteChange();
}

void TextBox::OnWidgetTextChanged() {
  const QString shown = WidgetText();
  if (!settingText_) {
    // The second comparison allows for breaks the page rewrites: with "a\nb" in text_, a shown
    // "a\r\nb" is no edit.
    if (shown == text_ || shown == FromEditor(ToEditor(text_))) return;
    text_ = shown;  // typed by the user
  }
  Raise(Name(), "Change", Change);
}

int TextBox::TypedKey(int code) {
  int key = code;
  Raise(Name(), "KeyPress", KeyPress, key);
  return key;
}

int TextBox::SelStart() const {
  // QLineEdit gives -1 as the selection start when nothing is selected, hence the cursor position.
  if (line_) return line_->hasSelectedText() ? line_->selectionStart() : line_->cursorPosition();
  return page_->textCursor().selectionStart();
}

int TextBox::SelLength() const {
  if (line_) return line_->hasSelectedText() ? static_cast<int>(line_->selectedText().size()) : 0;
  const QTextCursor c = page_->textCursor();
  return c.selectionEnd() - c.selectionStart();
}

QString TextBox::SelText() const {
  if (line_) return line_->selectedText();
  // QTextCursor separates selected paragraphs with U+2029, which becomes LF and then CR LF.
  return FromEditor(page_->textCursor().selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n')));
}

// Moving the cursor drops the selection, so set the start before the length.
void TextBox::SetSelStart(int start) {
  if (line_) {
    line_->setCursorPosition(start);
    return;
  }
  QTextCursor c = page_->textCursor();
  c.setPosition(std::clamp(start, 0, static_cast<int>(page_->toPlainText().size())));
  page_->setTextCursor(c);
}

void TextBox::SetSelLength(int length) {
  const int start = SelStart();
  if (line_) {
    line_->setSelection(start, length);
    return;
  }
  QTextCursor c = page_->textCursor();
  c.setPosition(start);
  // The first setPosition moved the anchor too; this one leaves it there and selects up to the new
  // place. In a text of 5, start 3 and length 10 clamp to 5, selecting 2.
  c.setPosition(std::clamp(start + length, 0, static_cast<int>(page_->toPlainText().size())), QTextCursor::KeepAnchor);
  page_->setTextCursor(c);
}

void TextBox::SetPasswordChar(const QString& mask) {
  passwordChar_ = mask;
  // The mask only switches hiding on or off; the character shown is the style's. A multi-line box
  // just stores it.
  if (line_) line_->setEchoMode(mask.isEmpty() ? QLineEdit::Normal : QLineEdit::Password);
}

void TextBox::SetLocked(bool value) {
  locked_ = value;
  if (line_) line_->setReadOnly(value);
  if (page_) page_->setReadOnly(value);
}

void TextBox::SetFocus() {
  if (!Widget()) return;
  // Takes the keyboard for the window too: the program asks it only on a
  // key or a click of the user's in its window.
  Widget()->activateWindow();
  Widget()->setFocus(Qt::OtherFocusReason);
}

bool TextBox::HasFocus() const { return Widget() && Widget()->hasFocus(); }

void TextBox::OnColoursChanged() {
  if (!Widget()) return;
  QPalette palette = Widget()->palette();
  palette.setColor(QPalette::Base, ToQColor(BackColor()));
  palette.setColor(QPalette::Text, ToQColor(ForeColor()));
  Widget()->setPalette(palette);
  NoteChange();
}

void TextBox::OnFontChanged() { NoteChange(); }

}  // namespace forms
