// The reading engine: every tick of ReadTimer takes the next portion of the
// open text, cuts it back to its last space, shows the tail carried from the
// previous tick followed by the cut portion, and applies the special options
// of the current mode. The tick runs skipping failed statements.
//
// The cut is a plain string operation: nothing else runs in the middle of a
// tick, and a tick never starts inside another. The last window of a text
// stays on the screen for one interval; the tick after it ends the reading.
//
// The end of a text closes the dialog and slides the end-of-text notice out,
// both animations that process events. By then the ended text's tick is
// over: the user may open another text meanwhile, whose ticks run as usual,
// and the end, overtaken, raises no notice over the newer reading.

#include <algorithm>
#include <utility>

#include "dialog/DialogCalls.h"
#include "mainwindow/Form1.h"
#include "mainwindow/SkipFailing.h"
#include "reading/Reading.h"
#include "storage/TextDecoding.h"
#include "taskpanel/TaskPanel.h"

namespace reading {

namespace {

const QString CharsInTextItem = QStringLiteral("Количество символов прочитанных в этом тексте  >  ");
const QString CharsTotalItem = QStringLiteral("Количество символов прочитанных всего  >  ");
const QString CharsInTextRow = QStringLiteral("Символов в тексте  >  ");
const QString CharsTotalRow = QStringLiteral("Символов всего  >  ");
const QString CountersFrame = QStringLiteral("Количество прочитанного");

// Marks the tick as running for as long as it lasts.
class TickScope {
 public:
  explicit TickScope(bool& flag) : flag_(flag) { flag_ = true; }
  ~TickScope() { flag_ = false; }
  TickScope(const TickScope&) = delete;
  TickScope& operator=(const TickScope&) = delete;

 private:
  bool& flag_;
};

}  // namespace

QString Reversed(const QString& text) {
  QList<uint> characters = text.toUcs4();
  std::reverse(characters.begin(), characters.end());
  return QString::fromUcs4(reinterpret_cast<const char32_t*>(characters.constData()), characters.size());
}

QString CounterText(double count) {
  const QString digits = QString::number(static_cast<qint64>(count));
  if (count > 999999)
    return digits.left(digits.size() - 6) + QLatin1Char('.') + digits.mid(digits.size() - 6, 3) + QLatin1Char('.') +
           digits.right(3);
  if (count > 999) return digits.left(digits.size() - 3) + QLatin1Char('.') + digits.right(3);
  return digits;
}

QString MakeVerticalText(const QString& text) {
  QString vertical;
  vertical.reserve(text.size() * 3);
  for (const uint character : text.toUcs4()) {
    const char32_t c = character;
    vertical += QString::fromUcs4(&c, 1);
    vertical += QStringLiteral("\r\n");
  }
  return vertical;
}

void Reading::ReadTimer_Timer() {
  if (inTick_) return;
  bool ended = false;
  {
    TickScope tick(inTick_);
    ended = ReadNextWindow();
  }
  if (!ended) return;
  // The ended text's tick is over; a text opened during the animations of
  // its end gets its ticks from the timer meanwhile.
  form.ReadTimer.EndTick();
  ShowEndOfText();
}

bool Reading::ReadNextWindow() {
  // A tick that arrives after the text closed has nothing to read.
  if (!TextOpen) return false;
  if (TextEndShown) {
    EndOfText();
    return true;
  }
  Skip([&] { TextBorder(); });
  Skip([&] { form.Label19.SetCaption(QString()); });
  // The limiter goes with the old window. Where the new flat window shows
  // it again at the end of this tick, hiding it for the tick's length would
  // only make the window hide and show a control nobody sees meanwhile; an
  // ended text hides it with the window.
  if (TiltedText || !ShowLimiter) Skip([&] { form.Shape1.SetVisible(false); });

  QString portion;
  if (!ReadPortion(portion)) {
    // Nothing can be read under the text's number: the text is over.
    EndOfText();
    return true;
  }
  bool atEnd = true;
  Skip([&] { atEnd = form.files.Eof(ReaderFileNumber); });
  ReadChunk = portion;
  CutAtLastSpace(atEnd);
  QString window = CarryText + ShownChunk;
  CarryText = ReadChunk.right(ReadChunk.size() - ShownChunk.size());
  // What the window cannot show waits for the next one.
  FitWindow(window);
  CarryLength = static_cast<int>(storage::CharacterCount(CarryText));
  // Only what is shown counts as read.
  CountCharacters(storage::CharacterCount(window));
  Skip([&] { ShowCounterRows(); });
  if (atEnd && CarryText.isEmpty()) {
    TextEndShown = true;
    // An exhausted text with nothing left to show ends at once.
    if (window.isEmpty()) {
      EndOfText();
      return true;
    }
  }
  Skip([&] { form.Label19.SetCaption(window); });
  ShowWindowText();
  return false;
}

bool Reading::ReadPortion(QString& portion) {
  return Skip([&] {
    storage::FileTable& files = form.files;
    const qint64 bytes = files.Lof(ReaderFileNumber);
    // No character takes less than a byte: a window larger than the file
    // takes all that remains of it.
    if (CharsPerWindow > bytes) {
      portion = files.Input(ReaderFileNumber, bytes);
      return;
    }
    portion = files.Input(ReaderFileNumber, CharsPerWindowByMode.at(ReadingMode) - CarryLength);
  });
}

void Reading::CountCharacters(qsizetype taken) {
  CharsReadInText += static_cast<double>(taken);
  if (CharsReadInText > 0) CharsReadInTextDisplay = CounterText(CharsReadInText);
  CharsReadTotal += static_cast<double>(taken);
  if (CharsReadTotal > 0) CharsReadTotalDisplay = CounterText(CharsReadTotal);
}

void Reading::ShowCounterRows() {
  if (form.Frame1.Caption() == CountersFrame) {
    form.Label7.SetCaption(CharsInTextItem + CharsReadInTextDisplay);
    form.Label8.SetCaption(CharsTotalItem + CharsReadTotalDisplay);
  }
  if (form.Label20.Caption().startsWith(CharsInTextRow)) {
    form.Label20.SetCaption(CharsInTextRow + CharsReadInTextDisplay);
    form.Label32.SetCaption(CharsTotalRow + CharsReadTotalDisplay);
  }
}

void Reading::CutAtLastSpace(bool atEnd) {
  ShownChunk = ReadChunk;
  // The last portion of a text is shown whole, whatever it ends with.
  if (atEnd) return;
  const qsizetype lastSpace = ReadChunk.lastIndexOf(QLatin1Char(' '));
  // A portion without a word end is shown whole: with the tail before it,
  // it is a word that fills the window, shown as far as the window goes, so
  // that the reading always moves on.
  if (lastSpace >= 0) ShownChunk.truncate(lastSpace + 1);
}

void Reading::ShowWindowText() {
  if (ReverseDirection) {
    Skip([&] {
      MirrorSource = form.Label19.Caption();
      MirrorText = Reversed(MirrorSource);
      form.Label19.SetCaption(MirrorText);
    });
  }
  forms::Control& shown = TiltedText ? static_cast<forms::Control&>(form.Picture29) : form.Label19;
  if (TiltedText) {
    Skip([&] { form.Picture29.SetVisible(true); });
    Skip([&] { form.Label19.SetVisible(false); });
    Skip([&] { RotateText(); });
  } else {
    Skip([&] { form.Picture29.SetVisible(false); });
    // As tall as the lines of the text it is about to show.
    Skip([&] {
      const QString& caption = form.Label19.Caption();
      form.Label19.SetHeight(FlatHeightFor(VerticalPosition ? MakeVerticalText(caption) : caption));
    });
  }
  if (UnpredictablePosition) Skip([&] { PlaceAtRandom(); });
  // A window that grew past the free area comes back into it.
  else
    Skip([&] { KeepInFreeArea(shown); });
  // After the drawing: the vertical layout changes the flat window only.
  if (VerticalPosition) Skip([&] { form.Label19.SetCaption(MakeVerticalText(form.Label19.Caption())); });
  if (!TiltedText) {
    Skip([&] { TextBorder(); });
    Skip([&] { form.Label19.SetVisible(true); });
    if (ShowLimiter) Skip([&] { form.Shape1.SetVisible(true); });
  }
}

void Reading::PlaceAtRandom() {
  forms::Control& window = TiltedText ? static_cast<forms::Control&>(form.Picture29) : form.Label19;
  const double panel = form.Picture1.Width();
  const double r = NextRandom();
  double left = r * (form.Width() - panel - 360 - window.Width());
  if (!form.panel.TaskPanelOnRight) left += panel + 240;
  const double r2 = NextRandom();
  const double top = r2 * (form.Height() - 240 - window.Height());
  window.Move(left, top);
}

double Reading::NextRandom() {
  // Re-seeded from the clock before every draw.
  form.platform.random.Seed(static_cast<quint64>(form.platform.clock.Now().toMSecsSinceEpoch()));
  return form.platform.random.Next();
}

void Reading::EndOfText() {
  TextEndShown = false;
  Skip([&] { StopReading(); });
  Skip([&] { form.Label19.SetCaption(QString()); });
  Skip([&] { HideTextWindow(); });
  TextOpen = false;
  // Nothing is left to resume.
  ReadingPaused = ReadingPausedByDialog = ReadingWasRunning = false;
  Skip([&] { ShowNoTextCaptions(); });
}

void Reading::ShowEndOfText() {
  const quint64 text = textGeneration_;
  Skip([&] { dialog::HideSupMenu(form); });
  // A text opened while the dialog closed is being read: the end of the
  // old one has nothing more to say.
  if (textGeneration_ != text) return;
  Skip([&] { RaiseEndOfTextNotice(text); });
}

void Reading::RaiseEndOfTextNotice(quint64 text) {
  taskpanel::TaskPanel& panel = form.panel;
  // Marked before the slide, so that an opening during the slide withdraws
  // the notice as it withdraws any end-of-text notice.
  panel.NoticeCode[3] = taskpanel::EndOfTextNotice;
  panel.RaiseNotice(3, QStringLiteral("Чтение текста окончено  ..."), TextDisplayName);
  if (textGeneration_ != text) return;
  panel.NoticeArmed[3] = true;
  // Unless the header is under the mouse, the arrow shows at once, with the
  // glyph of what its click does.
  if (form.Label48.BackStyle() == forms::Transparent) panel.PrintErrorText();
  panel.PrintNoticeGlyph(3);
}

}  // namespace reading
