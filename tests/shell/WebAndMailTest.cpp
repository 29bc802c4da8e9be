// The items that reach the author: mail links, web pages under seven names,
// the update check, and the settings naming the author's host and mailbox.

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTest>
#include <set>

#include "HeaderClicks.h"
#include "LoopbackHttpServer.h"
#include "ReportFixture.h"
#include "ShellProbe.h"
#include "UserInput.h"
#include "dialog/Dialog.h"
#include "forms/DoEvents.h"
#include "platform/qt/NetworkDownloader.h"
#include "shell/AuthorSettings.h"
#include "shell/Shell.h"
#include "taskpanel/TaskPanel.h"

namespace {

using shelltest::ReadMail;
using shelltest::ReportFixture;

// The address with the default host, as the scripted downloader knows it. Tests with a server of
// their own replace the host through the environment.
const QString UpdateUrl = QStringLiteral("http://example.org/ui/LD2UpdateFile.txt");
const QString CheckFailed = QStringLiteral("Не удалось проверить обновления");

// The author's site on this machine, asked through the real downloader with
// the program's own size limit and a short time-out.
class SiteOnThisMachine {
 public:
  // The old host is read in the initialiser list, before the body overwrites the variable. The
  // scripted downloader keeps a pointer to this object's downloader, so the object has to outlive
  // every check made through it.
  explicit SiteOnThisMachine(support::ScriptedDownloader& scripted)
      : scripted_(scripted), savedHost_(qgetenv("LADOVIR_SITE_HOST")) {
    scripted_.passThrough = &downloader;
    qputenv("LADOVIR_SITE_HOST", server.Host().toLatin1());
  }
  // The pointer is taken back before the downloader it names is destroyed. A null array means the
  // variable was not set at all, which is restored as unset and not as empty.
  ~SiteOnThisMachine() {
    scripted_.passThrough = nullptr;
    if (savedHost_.isNull())
      qunsetenv("LADOVIR_SITE_HOST");
    else
      qputenv("LADOVIR_SITE_HOST", savedHost_);
  }

  static constexpr const char* UpdatePath = "/ui/LD2UpdateFile.txt";
  support::LoopbackHttpServer server;
  // One second keeps the cases in which the site never finishes short.
  platform::NetworkDownloader downloader{std::chrono::milliseconds(1000)};

 private:
  support::ScriptedDownloader& scripted_;
  QByteArray savedHost_;
};

class WebAndMailTest : public ReportFixture {
 protected:
  // The hook is static and its lambdas hold references to a test's locals. Clearing it here covers
  // a test that a failed assertion left early, before the form is torn down.
  void TearDown() override {
    forms::Pacing::SetPassHook({});
    ReportFixture::TearDown();
  }

  // The item's click logged, then its handler, as the item dispatch does.
  void Use(const char* handler) {
    // Without a logged action the window would refuse to hide, and the web items could not be told
    // from the mail items by it.
    LogSomeAction();
    ASSERT_TRUE(form->dialog.handlers.Run(QString::fromLatin1(handler)));
  }
};

TEST_F(WebAndMailTest, MailItemsAddressTheAuthorWithTheirSubjectAndNoBody) {
  const struct {
    const char* handler;
    const char* subject;
  } cases[] = {{"OpenMenu1407FoMN1", "Ладовир 2"}, {"OpenMenu1411FoMN1", "Отзыв о программе Ладовир 2"}};
  Form1& f = Start();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.handler);
    services.launcher.urls.clear();
    Use(c.handler);
    ASSERT_EQ(services.launcher.urls.size(), 1);
    const shelltest::Mail mail = ReadMail(services.launcher.urls[0]);
    EXPECT_EQ(mail.mailbox, QStringLiteral("author@example.org"));
    EXPECT_EQ(mail.subject, QString::fromUtf8(c.subject));
    EXPECT_FALSE(mail.hasBody);
    EXPECT_TRUE(f.Visible());  // mail leaves the window where it is
  }
}

// The page number is the whole part of random * 7, plus 1: 0.5 gives 3.5 and so page 4, 0.86 gives
// 6.02 and so page 7, and 0.9999 still stays at 7.
TEST_F(WebAndMailTest, WebItemsOpenTheirPageUnderARandomNameAndHideTheWindow) {
  const struct {
    const char* handler;
    double random;
    const char* url;
  } cases[] = {
      {"OpenMenu1408FoMN1", 0.0, "http://example.org/sp/ds/1.html"},
      {"OpenMenu1421FoMN1", 0.5, "http://example.org/sp/df/ld2/4.html"},
      {"OpenMenu1416FoMN1", 0.9999, "http://example.org/sp/ph/ld2/7.html"},
      {"OpenMenu1418FoMN1", 0.2, "http://example.org/sp/ph/ld2/2.html"},
      {"OpenMenu1408FoMN3", 0.86, "http://example.org/sp/ph/ld2/7.html"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.handler);
    form.reset();
    services.launcher.urls.clear();
    services.random.seeds.clear();
    Form1& f = Start();
    // Queued after the start and right before the use, so that the item's own draw takes it.
    services.random.Queue({c.random});
    Use(c.handler);
    EXPECT_EQ(services.launcher.urls, QStringList{QString::fromLatin1(c.url)});
    EXPECT_EQ(services.random.seeds.size(), 1);  // seeded from the clock before the draw
    EXPECT_FALSE(f.Visible());
  }
}

TEST_F(WebAndMailTest, WithoutABrowserTheWindowStays) {
  services.launcher.answer = false;
  Form1& f = Start();
  Use("OpenMenu1421FoMN1");
  // The page was asked for once, but the launcher said no. Hiding the window then would leave the
  // user with nothing on the screen.
  EXPECT_EQ(services.launcher.urls.size(), 1);
  EXPECT_TRUE(f.Visible());
}

// The first eight characters must be digits and are compared with 20050912. That date itself
// counts as not newer, and 20050913 is the first that does. What follows the digits is ignored, as
// in "20071224 newer", while seven digits or a space among the eight fail the check. The draw of
// 0.3 gives 2.1 and so page 3.
TEST_F(WebAndMailTest, TheUpdateFilesDateDecidesWhichPageOpens) {
  const struct {
    const char* body;
    const char* url;  // nullptr: the check failed
  } cases[] = {
      {"20050913\r\n", "http://example.org/sp/uy/ld2/3.html"},
      {"20071224 newer", "http://example.org/sp/uy/ld2/3.html"},
      {"20050912", "http://example.org/sp/un/ld2/3.html"},
      {"20040101\r\n", "http://example.org/sp/un/ld2/3.html"},
      {"<html><body>Not Found</body></html>", nullptr},
      {"2005091", nullptr},
      {"", nullptr},
      {"2005 0913", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body);
    form.reset();
    services.launcher.urls.clear();
    services.downloader.requests.clear();
    services.downloader.Serve(UpdateUrl, QByteArray(c.body));
    Form1& f = Start();
    services.random.Queue({0.3});
    Use("OpenMenu1407FoMN3");

    ASSERT_EQ(services.downloader.requests.size(), 1);
    // Canonical paths are compared so that two spellings of the same file count as equal.
    EXPECT_EQ(QFileInfo(services.downloader.requests[0].localFile).canonicalFilePath(),
              QFileInfo(SystemFile(QStringLiteral("UpdateFile"))).canonicalFilePath());
    if (c.url) {
      EXPECT_EQ(services.launcher.urls, QStringList{QString::fromLatin1(c.url)});
      EXPECT_FALSE(f.Visible());
      EXPECT_NE(f.Label27.Caption(), QStringLiteral("Не удалось проверить обновления"));
    } else {
      EXPECT_TRUE(services.launcher.urls.isEmpty());
      EXPECT_TRUE(f.Visible());
      EXPECT_EQ(f.Label27.Caption(), QStringLiteral("Не удалось проверить обновления"));
      EXPECT_EQ(f.panel.NoticeCode[4], QStringLiteral("1403_UF"));
      EXPECT_EQ(f.panel.CurrentSectionHeader, &f.Picture5);
      EXPECT_EQ(f.panel.CurrentNoticeArrow, &f.Picture33);
      EXPECT_TRUE(f.Picture33.Visible()) << "the arrow stays to bring the notice back";
    }
  }
}

TEST_F(WebAndMailTest, AFailedDownloadIsAFailedCheckEvenWithAnOldFileLeftBehind) {
  Form1& f = Start();
  // A file of an earlier check that the start-up did not see.
  Write(SystemFile(QStringLiteral("UpdateFile")), "20991231");
  services.downloader.Fail(UpdateUrl);
  Use("OpenMenu1407FoMN3");
  // The date in the old file would pass for a newer version if it were read. No page opening shows
  // that the failed download alone decided, and the old file must be gone so that no later check
  // meets it.
  EXPECT_TRUE(services.launcher.urls.isEmpty());
  EXPECT_FALSE(QFileInfo::exists(SystemFile(QStringLiteral("UpdateFile"))));
  EXPECT_EQ(f.Label27.Caption(), QStringLiteral("Не удалось проверить обновления"));
  EXPECT_TRUE(f.Visible());
}

TEST_F(WebAndMailTest, TheUpdateCheckAsksTheAuthorsHostAndDecidesOrFailsCleanly) {
  support::LoopbackHttpServer server;
  ASSERT_TRUE(server.Listening());
  platform::NetworkDownloader downloader(std::chrono::milliseconds(1500));
  services.downloader.passThrough = &downloader;
  const QByteArray saved = qgetenv("LADOVIR_SITE_HOST");
  // The form builds the address from this variable, so it has to name the local server before the
  // first check.
  qputenv("LADOVIR_SITE_HOST", server.Host().toLatin1());

  const struct {
    const char* body;  // nullptr: the host has no such file
    const char* page;  // nullptr: the check failed
  } cases[] = {
      {"20050913\r\n", "/sp/uy/ld2/"},
      {"20050912\r\n", "/sp/un/ld2/"},
      {nullptr, nullptr},
      {"2005", nullptr},
  };
  for (const auto& c : cases) {
    // The body is null in the case without a file, and the trace needs a text.
    SCOPED_TRACE(c.body ? c.body : "404");
    form.reset();
    services.launcher.urls.clear();
    // One server serves all the cases, so the file of the case before has to be withdrawn for the
    // host to answer that it has none.
    if (c.body)
      server.Serve("/ui/LD2UpdateFile.txt", c.body);
    else
      server.Withdraw("/ui/LD2UpdateFile.txt");
    Form1& f = Start();
    services.random.Queue({0.0});
    Use("OpenMenu1407FoMN3");
    if (c.page) {
      // The page opened must lie on the same host as the update file, and the draw of 0.0 makes it
      // the first one.
      EXPECT_EQ(services.launcher.urls, QStringList{QStringLiteral("http://") + server.Host() + QLatin1String(c.page) +
                                                    QStringLiteral("1.html")});
      EXPECT_FALSE(f.Visible());
    } else {
      EXPECT_TRUE(services.launcher.urls.isEmpty());
      EXPECT_EQ(f.Label27.Caption(), QStringLiteral("Не удалось проверить обновления"));
      EXPECT_TRUE(f.Visible());
    }
  }
  if (saved.isNull())
    qunsetenv("LADOVIR_SITE_HOST");
  else
    qputenv("LADOVIR_SITE_HOST", saved);
}

// The check runs inside the click that starts it and lets events through while it waits. The pass
// hook uses one such moment to act as the user, and the timer shows that the program's own work
// goes on as well.
TEST_F(WebAndMailTest, WhileTheSiteKeepsTheCheckWaitingTheWindowAnswersAndTheCheckGivesUp) {
  SiteOnThisMachine site(services.downloader);
  // The second case needs a limit on the whole download. With a byte every 50 ms the line is never
  // quiet for the downloader's full second, so a limit on silence alone would not end it.
  const struct {
    const char* what;
    void (support::LoopbackHttpServer::*behave)(const QByteArray&);
  } cases[] = {{"never answers", &support::LoopbackHttpServer::Silence},
               {"a byte every 50 ms", &support::LoopbackHttpServer::Trickle}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    form.reset();
    services.launcher.urls.clear();
    services.downloader.requests.clear();
    (site.server.*c.behave)(SiteOnThisMachine::UpdatePath);
    Form1& f = Start();
    support::UserInput user(f);
    support::OpenPage(user, *form, 4, 3);
    ASSERT_EQ(f.Label7.Caption(), QStringLiteral("Проверить обновления на сайте разработчика"));

    // A timer of the program, and the user's clicks while the site is asked:
    // the check's item once more, then section 1's header.
    forms::Timer ticker(QStringLiteral("CheckTicker"));
    int ticksDuringCheck = 0;
    ticker.Tick = [&] {
      if (services.downloader.underWay) ++ticksDuringCheck;
    };
    ticker.SetInterval(10);
    ticker.SetEnabled(true);
    bool clicked = false, answered = false;
    forms::Pacing::SetPassHook([&] {
      // The flag is set before the clicks, since they may let events through and bring the hook in
      // again. Passes before the request is under way are left alone.
      if (clicked || !services.downloader.underWay) return;
      clicked = true;
      user.Click(f.Label7);
      support::ClickHeader(user, f, 1);
      // The last condition matters: a dialog that opened only after the check had given up would
      // not show that the window answered during it.
      answered = f.Picture6.Visible() && f.dialog.SupMenuSection == 1 && services.downloader.underWay;
    });

    // This returns only once the check has given up. The hook and the timer are then stopped at
    // once, because they refer to locals of this round.
    user.Click(f.Label7);
    forms::Pacing::SetPassHook({});
    ticker.SetEnabled(false);
    EXPECT_TRUE(clicked) << "the window took no input while the site was asked";
    EXPECT_TRUE(answered) << "section 1's dialog opened while the site was asked";
    EXPECT_GT(ticksDuringCheck, 0);
    EXPECT_EQ(services.downloader.requests.size(), 1) << "the item used again during the check asks no second time";
    EXPECT_TRUE(services.launcher.urls.isEmpty());
    EXPECT_EQ(f.Label27.Caption(), CheckFailed);
    EXPECT_EQ(f.panel.NoticeCode[4], QStringLiteral("1403_UF"));
    EXPECT_TRUE(f.Visible());
  }
}

// Work is ended from within the waiting check, so the check comes back to a form whose work is
// over. It must then open no page, show no failure and leave no file.
TEST_F(WebAndMailTest, TheEndOfWorkDuringACheckEndsTheCheckQuietly) {
  SiteOnThisMachine site(services.downloader);
  site.server.Silence(SiteOnThisMachine::UpdatePath);
  Form1& f = Start();
  bool ended = false;
  forms::Pacing::SetPassHook([&] {
    if (ended || !services.downloader.underWay) return;
    // Set before the handler runs, so that a further pass during the end of work does not ask for
    // it twice.
    ended = true;
    ASSERT_TRUE(f.dialog.handlers.Run(QStringLiteral("OpenMenu1211SMN1")));
  });
  Use("OpenMenu1407FoMN3");
  forms::Pacing::SetPassHook({});
  // If the hook never found the check under way, the expectations below would say nothing about an
  // end during it.
  ASSERT_TRUE(ended);
  EXPECT_EQ(processEnds, 1);
  EXPECT_NE(f.Label27.Caption(), CheckFailed) << "nothing is shown after the end of work";
  EXPECT_TRUE(services.launcher.urls.isEmpty());
  EXPECT_FALSE(QFileInfo::exists(SystemFile(QStringLiteral("UpdateFile"))));
}

// With the length announced, the downloader can refuse from the header. Unannounced, it has to
// count what arrives and break off by itself. The text begins with a date that would count as
// newer, so a cut-off file taken for a whole one would open a page.
TEST_F(WebAndMailTest, AnUpdateFileFarLongerThanAnyIsAFailedCheckAndIsNotReadOn) {
  SiteOnThisMachine site(services.downloader);
  const struct {
    const char* what;
    qint64 length;
    bool announced;
  } cases[] = {{"64 MB announced", 64 << 20, true}, {"64 MB unannounced", 64 << 20, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    form.reset();
    services.launcher.urls.clear();
    // It begins like the file of a newer version.
    site.server.Stream(SiteOnThisMachine::UpdatePath, "20990101\r\n", c.length, c.announced);
    Form1& f = Start();
    services.random.Queue({0.0});
    Use("OpenMenu1407FoMN3");
    EXPECT_TRUE(services.launcher.urls.isEmpty()) << services.launcher.urls.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(f.Label27.Caption(), CheckFailed);
    EXPECT_TRUE(f.Visible());
    EXPECT_FALSE(QFileInfo::exists(SystemFile(QStringLiteral("UpdateFile"))))
        << QFileInfo(SystemFile(QStringLiteral("UpdateFile"))).size() << " bytes written";
    // The server notices the broken connection a little after the client drops it, hence the wait.
    EXPECT_TRUE(QTest::qWaitFor([&] { return site.server.StreamCutByClient(); }, 2000));
    // Less than 8 MB of the 64 may have been sent, which shows that the download was broken off
    // and not merely thrown away at its end.
    EXPECT_LT(site.server.StreamedBytes(), 8 << 20);
  }
}

TEST_F(WebAndMailTest, OverManyUsesEveryNameFromOneToSevenIsAsked) {
  Start();
  LogSomeAction();
  std::set<QString> names;
  for (int i = 0; i < 70; ++i) {
    // The draws run evenly from 0 to 69/70, about ten for each name: 0 to 9 give page 1, and 69
    // gives 6.9 and so page 7. Rounding at a border such as 10/70 can move one draw to the
    // neighbouring page but cannot lose a name.
    services.random.Queue({i / 70.0});
    ShellProbe::ShowProgramHistory(form->shell, 1);
    // Each use hides the window, so it is brought back for the next one.
    form->Show();
  }
  // Only the part after the last slash is kept, and the set drops repeats.
  for (const QString& url : services.launcher.urls) names.insert(url.section(QLatin1Char('/'), -1));
  EXPECT_EQ(names, (std::set<QString>{QStringLiteral("1.html"), QStringLiteral("2.html"), QStringLiteral("3.html"),
                                      QStringLiteral("4.html"), QStringLiteral("5.html"), QStringLiteral("6.html"),
                                      QStringLiteral("7.html")}));
}

// An unset variable and one of blanks alone both give the default, so an empty setting cannot lead
// to an address without a host or mailbox.
TEST(AuthorSettings, TheEnvironmentOverridesTheDefaults) {
  const struct {
    const char* variable;
    QString (*setting)();
    const char* fallback;
    const char* overridden;
  } cases[] = {{"LADOVIR_SITE_HOST", shell::AuthorSiteHost, "example.org", "ladovir.test"},
               {"LADOVIR_MAILBOX", shell::AuthorMailbox, "author@example.org", "me@ladovir.test"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.variable);
    const QByteArray saved = qgetenv(c.variable);
    // Removed first, so that a value set on the machine running the test cannot pass for the
    // default. The checks below do not stop the test when they fail, so the old value is put back
    // in any case.
    qunsetenv(c.variable);
    EXPECT_EQ(c.setting(), QString::fromLatin1(c.fallback));
    qputenv(c.variable, c.overridden);
    EXPECT_EQ(c.setting(), QString::fromLatin1(c.overridden));
    qputenv(c.variable, "  ");
    EXPECT_EQ(c.setting(), QString::fromLatin1(c.fallback));
    if (saved.isNull())
      qunsetenv(c.variable);
    else
      qputenv(c.variable, saved);
  }
}

}  // namespace
