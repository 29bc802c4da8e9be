#pragma once
// A windowless text control: caption, colours, transparent or opaque back,
// alignment, AutoSize (size follows caption and font at once) and word wrap.

#include "forms/Control.h"
#include "forms/LineBox.h"
#include "forms/TextLayout.h"

namespace forms {

inline constexpr int AlignLeft = 0;
inline constexpr int AlignRight = 1;
inline constexpr int AlignCenter = 2;

inline constexpr int Transparent = 0;
inline constexpr int Opaque = 1;

class Label : public Control {
 public:
  Label(const QString& name, Control& container);

  const QString& Caption() const { return caption_; }
  void SetCaption(const QString& caption);

  int BackStyle() const { return backStyle_; }
  void SetBackStyle(int style);
  int Alignment() const { return alignment_; }
  void SetAlignment(int alignment);
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool value);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool value);
  int BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(int style);
  // The room, in pixels, kept clear inside the label's edges on every side,
  // where a frame laid over the label is drawn: the lines are wrapped at the
  // width less that room on both sides and drawn inside it, their ink a
  // clear pixel away from it, and AutoSize counts it in. Such lines stand
  // as the glyphs Qt lays out for them need (LineBox.h).
  int TextInset() const { return textInset_; }
  void SetTextInset(int pixels);
  // The height the room takes above and below the lines together, in twips.
  double TextRoomHeight() const;
  // The width the lines are wrapped at, in pixels, and how they fit it:
  // inside a kept room, with all their ink.
  int LineWidthPixels() const;
  // The height, in twips, that shows `caption` whole at the label's width
  // and font, its room included.
  double HeightFor(const QString& caption) const;
  // Where the caption's lines stand.
  LineBox Box() const;
  Fit LineFit() const { return textInset_ > 0 ? Fit::Ink : Fit::Advance; }

  void Paint(QPainter& painter) override;
  // The lines the caption is drawn in, at the label's width and font.
  QStringList Lines() const;

 protected:
  void OnFontChanged() override;

 private:
  // Without AutoSize a label wraps its words at its width; with AutoSize it
  // wraps only when WordWrap asks it to grow downwards instead of sideways.
  bool Wraps() const { return !autoSize_ || wordWrap_; }
  QStringList LinesOf(const QString& caption) const;
  LineBox BoxOf(const QStringList& lines) const;
  // The clear pixel between a kept room and the lines' ink.
  int InkClearance() const { return textInset_ > 0 ? 1 : 0; }
  void FitToCaption();
  void MarkOpaque();

  QString caption_;
  int backStyle_ = Opaque;
  int alignment_ = AlignLeft;
  bool autoSize_ = false;
  bool wordWrap_ = false;
  int borderStyle_ = 0;
  int textInset_ = 0;
  // The box of the lines last measured, kept as a reading tick sizes and
  // paints the same caption.
  mutable QStringList boxLines_;
  mutable forms::Font boxFont_;
  mutable LineBox box_;
};

}  // namespace forms
