// The text to read: the choice of its source on page 3.2, the opening of a
// text file or of a copy of the clipboard text, and what every opening
// resets. Opening starts the reading at once.
//
// The file number is fixed at the opening: a source chosen later applies to
// the next opening only. A text that cannot be opened stays closed and the
// user is told so beside section 3.

#include "dialog/Dialog.h"
#include "mainwindow/Form1.h"
#include "mainwindow/SkipFailing.h"
#include "reading/ItemCaptions.h"
#include "reading/Reading.h"
#include "shell/Shell.h"
#include "storage/FileQueries.h"
#include "taskpanel/TaskPanel.h"

namespace reading {

namespace {

const QString TextExtension = QStringLiteral(".txt");

}  // namespace

QString SizeText(qint64 bytes) {
  if (bytes > 1024) return QString::number(bytes / 1024) + QStringLiteral(" КБ");
  return QString::number(bytes) + QStringLiteral(" Б");
}

QString DisplayName(const QString& path) {
  const qsizetype slash = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
  QString name = path.mid(slash + 1);
  if (!name.isEmpty()) name[0] = name[0].toUpper();
  // The extension of a file picked with the filter, and one more left over.
  name.chop(TextExtension.size());
  if (name.endsWith(TextExtension)) name.chop(TextExtension.size());
  return name;
}

void Reading::ChooseTextSource(int source) {
  WithdrawEndOfTextNotice();
  forms::Label* items[] = {&form.Label7, &form.Label8, &form.Label9, &form.Label10};
  // The marks belong to page 3.2: another page's items keep their colours.
  const bool onPage = PageIsCurrent(2);
  if (onPage) form.dialog.SecondMenuSetColor_111();
  TextSource = source;
  if (onPage) items[source - 1]->SetForeColor(static_cast<forms::Colour>(form.dialog.SupMenuHighlightColor.AsLong()));
  form.dialog.SetLightOnChosenLabel_312();
}

void Reading::SelectReadingFrom() {
  if (TextOpen) return;
  if (TextSource == 1) {
    std::optional<QString> chosen;
    Skip([&] { chosen = form.shell.GetOpenFileName({{QStringLiteral("Текстовые файлы"), QStringLiteral("*.txt")}}); });
    if (chosen) OpenReadFile(chosen->trimmed());
    return;
  }
  if (TextSource == 3) {
    OpenClipboardText();
    OpenFileReadParam();
    StartReadingParam();
  }
}

void Reading::OpenReadFile(const QString& path) {
  storage::FileTable& files = form.files;
  const int number = storage::TextFileNumber;
  Skip([&] { files.Close(number); });
  if (!Skip([&] { files.Open(number, path, storage::OpenMode::Input); })) {
    RaiseOpenFailedNotice(path);
    return;
  }
  qint64 bytes = 0;
  Skip([&] { bytes = files.Lof(number); });
  TextSizeBytesText = storage::Variant::String(QString::number(bytes) + QStringLiteral(" Б"));
  TextLength = storage::Variant::String(SizeText(bytes));
  TextOpened(number);
  FileEverOpened = true;
  OpenFileReadParam();
  TextDisplayName = DisplayName(path);
  StartReadingParam();
}

void Reading::OpenClipboardText() {
  storage::FileTable& files = form.files;
  const int number = storage::ClipBoardFileNumber;
  const QString copy = form.shell.SystemFolder() + QStringLiteral("/ClipBoard");
  QString text;
  Skip([&] { text = form.platform.clipboard.Text(); });
  Skip([&] { files.Close(number); });
  // UTF-8 keeps every character of the clipboard text; the reader knows it
  // by its bytes.
  Skip([&] { files.Open(number, copy, storage::OpenMode::Output, {.encoding = storage::TextEncoding::Utf8}); });
  Skip([&] { files.Print(number, text); });
  Skip([&] { files.Close(number); });
  // The line end that Print added is the copy's, not the text's: the text
  // is read, counted and shown without it.
  if (!Skip([&] { files.Open(number, copy, storage::OpenMode::Input, {.closingLineBreakUnread = true}); })) {
    RaiseOpenFailedNotice(copy);
    return;
  }
  qint64 bytes = 0;
  Skip([&] { bytes = files.Lof(number); });
  TextLength = storage::Variant::Long(static_cast<qint32>(std::min<qint64>(bytes, INT32_MAX)));
  // The exact size in the file rows' tips is the text read now, not the
  // last file opened.
  TextSizeBytesText = storage::Variant::String(QString::number(bytes) + QStringLiteral(" Б"));
  TextDisplayName = QStringLiteral("Текст из буфера обмена");
  TextOpened(number);
}

void Reading::TextOpened(int number) {
  ++textGeneration_;
  ReaderFileNumber = number;
  TextOpen = true;
}

void Reading::OpenFileReadParam() {
  if (!TextOpen) return;
  CarryText.clear();
  CarryLength = 0;
  CharsReadInText = 0;
  TextEndShown = false;
  // Only the item that stands for opening turns into the close item; a
  // label that shows another page's item keeps its caption.
  if (form.Label16.Caption() == OpenItem) form.Label16.SetCaption(CloseItem);
  if (form.Label20.Caption() == OpenItem) form.Label20.SetCaption(CloseItem);
  if (form.Label22.Caption() == ResumeItem) form.Label22.SetCaption(PauseItem);
  SupMenuReadCaption();
  TextReadSeconds = 0;
  TextReadMinutes = 0;
}

void Reading::RaiseOpenFailedNotice(const QString& path) {
  ++textGeneration_;
  form.panel.RaiseNotice(3, QStringLiteral("Не удалось открыть файл"), storage::FileName(path));
}

void Reading::WithdrawEndOfTextNotice() {
  if (form.panel.NoticeCode[3] != taskpanel::EndOfTextNotice) return;
  // The panel slides in if it stands open for this notice, and the arrow
  // goes with its armed flag, so that no later hover brings it back.
  form.panel.WithdrawNotice(3);
}

void Reading::ShowNoTextCaptions() {
  if (form.Label16.Caption() == CloseItem) form.Label16.SetCaption(OpenItem);
  if (form.Label20.Caption() == CloseItem) form.Label20.SetCaption(OpenItem);
  if (form.Label22.Caption() == PauseItem) form.Label22.SetCaption(ResumeItem);
  SupMenuReadCaption();
}

}  // namespace reading
