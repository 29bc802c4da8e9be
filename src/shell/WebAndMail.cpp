// The items that reach the author: mail to the author, the author's web
// pages, and the check for a newer version of the program.

#include <algorithm>
#include <optional>

#include "mainwindow/Form1.h"
#include "mainwindow/SkipFailing.h"
#include "shell/AuthorSettings.h"
#include "shell/Shell.h"
#include "storage/FileSystem.h"
#include "taskpanel/TaskPanel.h"

namespace shell {

namespace {

// The date of this version: an update file that names a later one tells of
// a newer version.
constexpr qint64 ThisVersionDate = 20050912;

// The first 8 characters of the update file, when they are a date YYYYMMDD;
// anything else (an error page, a short or empty file) decides nothing.
std::optional<qint64> UpdateDate(const QString& head) {
  if (head.size() != 8) return std::nullopt;
  for (const QChar c : head)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
  return head.toLongLong();
}

}  // namespace

void Shell::OpenMenu1407FoMN1() { MailToAuthor({4, 1}, QStringLiteral("Ладовир 2")); }

void Shell::OpenMenu1411FoMN1() { MailToAuthor({4, 1}, QStringLiteral("Отзыв о программе Ладовир 2")); }

void Shell::OpenMenu1408FoMN1() { OpenAuthorPage({4, 1}, QStringLiteral("/sp/ds/")); }

void Shell::OpenMenu1421FoMN1() { OpenAuthorPage({4, 1}, QStringLiteral("/sp/df/ld2/")); }

void Shell::OpenMenu1416FoMN1() { ShowProgramHistory(1); }

void Shell::OpenMenu1418FoMN1() { ShowProgramHistory(1); }

void Shell::OpenMenu1408FoMN3() { ShowProgramHistory(3); }

void Shell::ShowProgramHistory(int page) { OpenAuthorPage({4, page}, QStringLiteral("/sp/ph/ld2/")); }

QString Shell::AuthorPageUrl(const QString& path) {
  // Every page is kept under seven names; one of them is asked for at random.
  platform::Random& random = form.platform.random;
  random.Seed(static_cast<quint64>(form.platform.clock.Now().time().msecsSinceStartOfDay()));
  const int n = std::clamp(static_cast<int>(random.Next() * 7) + 1, 1, 7);
  return QStringLiteral("http://") + AuthorSiteHost() + path + QString::number(n) + QStringLiteral(".html");
}

void Shell::OpenAuthorPage(ItemPage from, const QString& path) {
  // With no browser to show the page the window stays where the user is,
  // and is told so.
  if (!form.platform.launcher.OpenUrl(AuthorPageUrl(path))) {
    RaiseItemNotice(from, taskpanel::PageFailedLetters, QStringLiteral("Не удалось открыть веб-страницу"));
    return;
  }
  HideToTray();
}

void Shell::OpenMenu1407FoMN3() {
  // The window answers the user while the check waits for the site; the
  // item used again meanwhile starts no second check.
  if (UpdateCheckRunning) return;
  UpdateCheckRunning = true;
  struct Finished {
    bool& running;
    ~Finished() { running = false; }
  } finished{UpdateCheckRunning};

  storage::FileTable& files = form.files;
  const int n = storage::UpdateFileNumber;
  const QString updateFile = SystemFolder() + QStringLiteral("/UpdateFile");
  Skip([&] { files.Close(n); });
  Skip([&] { storage::ChDir(SystemFolder()); });
  Skip([&] { storage::Kill(updateFile); });

  // Only a file that arrived whole and begins with a date decides; a failed
  // or cut download, or an error page in place of the file, is a failed
  // check and says so.
  QString head;
  const bool downloaded =
      DownloadFile(QStringLiteral("http://") + AuthorSiteHost() + QStringLiteral("/ui/LD2UpdateFile.txt"), updateFile);
  // The work ended while the site was asked: nothing is left to show.
  if (WorkEnded) return;
  if (downloaded && Skip([&] { files.Open(n, updateFile, storage::OpenMode::Input); })) {
    Skip([&] { head = files.Input(n, 8); });
    Skip([&] { files.Close(n); });
  }
  const std::optional<qint64> date = downloaded ? UpdateDate(head) : std::nullopt;
  if (!date) {
    ShowUpdateCheckFailed();
    return;
  }
  OpenAuthorPage({4, 3}, *date > ThisVersionDate ? QStringLiteral("/sp/uy/ld2/") : QStringLiteral("/sp/un/ld2/"));
}

void Shell::ShowUpdateCheckFailed() {
  RaiseItemNotice({4, 3}, taskpanel::UpdateCheckFailedLetters, QStringLiteral("Не удалось проверить обновления"));
}

void Shell::RaiseItemNotice(ItemPage from, const char* letters, const QString& message) {
  form.panel.RaiseArmedNotice(from.section, taskpanel::ItemNoticeCode(from.section, from.page, letters), message);
}

}  // namespace shell
