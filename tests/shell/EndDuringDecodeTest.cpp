// The end of work asked for while a metafile chosen as the background is
// being decoded, each way the user asks for it: the run ends before the
// decoder's time could have run out, the end does all it does at a clean
// end, and nothing of the decoder's process group is left. The decoder is a
// stand-in that never answers and starts a child of its own. The program
// takes the decoder that lies beside it, so each case runs in a copy of this
// test program in the test's folder, the stand-in beside the copy.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtPlugin>
#include <csignal>
#include <memory>

#include "HeaderClicks.h"
#include "MetafileFiles.h"
#include "ProcessStat.h"
#include "RowName.h"
#include "ShellFixture.h"
#include "UserInput.h"
#include "platform/qt/ApplicationProcess.h"
#include "platform/qt/EndSignals.h"
#include "platform/qt/KeyEventHotKeys.h"
#include "platform/qt/decoders/DecoderProcess.h"

Q_IMPORT_PLUGIN(MetafilePictures)

namespace {

namespace mf = support::metafiles;

// Set in the copy: the folder of the case that started it, where the
// stand-in writes its own number and its child's.
constexpr char StarterVariable[] = "LADOVIR_TEST_END_DURING_DECODE";

QString PidsPath(const QString& folder) { return folder + QStringLiteral("/pids"); }

// The decoder's time in milliseconds, which only the end may cut short.
qint64 DecoderTime() { return platform::DecoderLimits{}.time.count(); }

enum class Gesture { EscapeKey, EndItem, TrayMenu, CloseBox, Signal };

struct Way {
  const char* name;
  Gesture gesture;
  int signal = 0;  // sent by the test to the program, for Gesture::Signal
};

void PrintTo(const Way& way, std::ostream* out) { *out << way.name; }

// The processes of `group` that still run.
QStringList RunningIn(qint64 group) {
  QStringList running;
  for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    if (pid.toLongLong() <= 0) continue;
    const support::ProcessStat process = support::StatOf(pid.toLongLong());
    if (process.group == group && process.Runs()) running << pid;
  }
  return running;
}

class EndDuringDecode : public shelltest::ShellFixture, public testing::WithParamInterface<Way> {
 protected:
  void TearDown() override {
    // Nothing of a failed case runs on.
    if (group_ > 0 && !RunningIn(group_).isEmpty()) kill(static_cast<pid_t>(-group_), SIGKILL);
    ShellFixture::TearDown();
  }

  // The program's real end, counted.
  struct CountedEnd : platform::ApplicationProcess {
    void End() override {
      ++ends;
      ApplicationProcess::End();
    }
    int ends = 0;
  };

  // In the copy: the program with the real key watcher, end of the process
  // and end signals; the metafile chosen as the centred background, and the
  // end asked for the row's way once the decoder runs.
  void InTheProgram() {
    const Way& way = GetParam();
    const QString pids = PidsPath(qEnvironmentVariable(StarterVariable));
    real = std::make_unique<platform::Platform>(services.With({.hotKeys = &hotKeys, .process = &process}));
    form = std::make_unique<Form1>(*real);
    hotKeys.Watch(form->Widget());
    form->RunLoad();
    const platform::EndSignals endSignals({});
    Form1& f = *form;
    support::UserInput input(f);
    ASSERT_TRUE(input.WindowShown());
    support::OpenPage(input, f, 1, 1);
    services.fileDialog.Answer(mf::Saved(QStringLiteral("never.wmf"), mf::PlaceableWmf()));

    bool asked = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
      if (asked || !QFile::exists(pids)) return;
      asked = true;
      watch.stop();
      switch (way.gesture) {
        case Gesture::EscapeKey: input.Key(Qt::Key_Escape); break;
        case Gesture::EndItem:
          support::ShowPage(input, f, 2, 1);
          input.Click(f.Label11);  // "Завершить текущий сеанс работы в программе"
          break;
        case Gesture::TrayMenu:
          services.tray.Click(2);
          EXPECT_TRUE(services.tray.ClickMenu(2));  // "Выйти из программы"
          break;
        case Gesture::CloseBox: f.Widget()->windowHandle()->close(); break;
        case Gesture::Signal: break;  // the test sends it
      }
    });
    watch.start(10);
    QElapsedTimer sinceChosen;
    sinceChosen.start();
    input.Click(f.Label9);  // the centred layout's item: the decoding starts
    const qint64 decoded = sinceChosen.elapsed();
    ASSERT_TRUE(asked) << "the decoder never ran";
    ASSERT_NE(way.gesture, Gesture::Signal) << "the signal did not end the program";
    EXPECT_EQ(process.ends, 1);
    // Nothing of the run goes on while the process ends: the window is
    // hidden and its timers are stopped.
    EXPECT_FALSE(f.Visible());
    for (const forms::Timer* timer : {&f.HotKeyTimer, &f.WorkTimeTimer, &f.ModifyPictureTimer, &f.SlideShowTimer})
      EXPECT_FALSE(timer->Enabled()) << timer->Name().toStdString();
    // The decode's time began after the clock: it could not have run out.
    EXPECT_LT(decoded, DecoderTime()) << "the end waited for the decoder's time to run out";
    const QStringList system = QDir(DataFolder() + QStringLiteral("/System")).entryList(QDir::Files);
    if (way.gesture == Gesture::CloseBox) {
      // Closing the window keeps the action log for the next start's report.
      EXPECT_TRUE(system.contains(QStringLiteral("ErrorList"))) << qPrintable(system.join(QLatin1Char(' ')));
    } else {
      // The end of work went its whole way: only the work time stays.
      EXPECT_EQ(system, QStringList{QStringLiteral("WorkTime")});
    }
  }

  // This test program copied into the test's folder, and the stand-in
  // decoder of WMF beside it: it writes the numbers, starts a child of its
  // own and never answers.
  QString ProgramWithTheStandIn() {
    const QString folder = support::TestFolder() + QStringLiteral("/program");
    const QString copy = folder + QLatin1Char('/') + QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    const QString decoder = folder + QStringLiteral("/ladovir-wmf-decoder");
    const QByteArray pids = PidsPath(support::TestFolder()).toUtf8();
    QFile standIn(decoder);
    if (!QDir().mkpath(folder) || !QFile::copy(QCoreApplication::applicationFilePath(), copy) ||
        !standIn.open(QIODevice::WriteOnly))
      return {};
    standIn.write("#!/bin/sh\ncat >/dev/null\nsleep 60 &\necho $$ $! > '" + pids + ".part' && mv '" + pids +
                  ".part' '" + pids + "'\nexec sleep 60\n");
    standIn.close();
    const auto executable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    if (!standIn.setPermissions(executable) || !QFile::setPermissions(copy, executable)) return {};
    return copy;
  }

  // The stand-in's number, once it runs, or 0 when the program ended first
  // or it never came.
  static qint64 DecoderOf(const QProcess& program, const QString& pids) {
    QElapsedTimer clock;
    clock.start();
    while (!QFile::exists(pids)) {
      if (program.state() == QProcess::NotRunning || clock.elapsed() > 60000) return 0;
      QThread::msleep(10);
    }
    QFile file(pids);
    if (!file.open(QIODevice::ReadOnly)) return 0;
    return file.readAll().simplified().split(' ').value(0).toLongLong();
  }

  // True once no process of `group` runs, within `limit`.
  static bool NoneRunsWithin(qint64 group, std::chrono::milliseconds limit) {
    QElapsedTimer clock;
    clock.start();
    while (!RunningIn(group).isEmpty()) {
      if (clock.elapsed() > limit.count()) return false;
      QThread::msleep(10);
    }
    return true;
  }

  CountedEnd process;
  platform::KeyEventHotKeys hotKeys;
  std::unique_ptr<platform::Platform> real;
  qint64 group_ = -1;
};

TEST_P(EndDuringDecode, EndsAtOnceAndLeavesNothingOfTheDecoder) {
  if (qEnvironmentVariableIsSet(StarterVariable)) {
    InTheProgram();
    return;
  }
  const Way& way = GetParam();
  const QString program = ProgramWithTheStandIn();
  ASSERT_FALSE(program.isEmpty()) << "the copy of the program or its decoder could not be made";
  const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
  QProcess run;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QString::fromLatin1(StarterVariable), support::TestFolder());
  // The copy's own folders lie in this case's: a copy a signal ends leaves
  // them behind, and they go with this case's.
  environment.insert(QStringLiteral("TMPDIR"), support::TestFolder());
  run.setProcessEnvironment(environment);
  run.setProcessChannelMode(QProcess::MergedChannels);
  run.start(program, {QStringLiteral("--gtest_filter=%1.%2")
                          .arg(QString::fromUtf8(test.test_suite_name()), QString::fromUtf8(test.name()))});
  ASSERT_TRUE(run.waitForStarted(10000));
  const qint64 decoder = DecoderOf(run, PidsPath(support::TestFolder()));
  group_ = decoder > 0 ? support::StatOf(decoder).group : -1;
  QElapsedTimer sinceSignal;
  sinceSignal.start();
  if (way.signal != 0 && group_ > 0) kill(static_cast<pid_t>(run.processId()), way.signal);
  const bool ended = run.waitForFinished(60000);
  const qint64 took = sinceSignal.elapsed();
  if (!ended) run.kill();
  run.waitForFinished(10000);
  const std::string output = run.readAll().toStdString();
  ASSERT_GT(group_, 0) << "the decoder never ran\n" << output;
  ASSERT_TRUE(ended) << output;
  if (way.signal != 0) {
    // Ended by the signal itself, long before the decoder's time is out.
    EXPECT_EQ(run.exitStatus(), QProcess::CrashExit) << output;
    EXPECT_LT(took, DecoderTime() / 2) << "the end waited for the decoder";
  } else {
    // The program's own checks passed.
    EXPECT_EQ(run.exitStatus(), QProcess::NormalExit) << output;
    EXPECT_EQ(run.exitCode(), 0) << output;
    EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
  }
  EXPECT_TRUE(NoneRunsWithin(group_, std::chrono::milliseconds(2000)))
      << "left of the decoder's group: " << qPrintable(RunningIn(group_).join(QLatin1Char(' ')));
}

INSTANTIATE_TEST_SUITE_P(Ways, EndDuringDecode,
                         testing::Values(Way{"Escape", Gesture::EscapeKey}, Way{"the end item", Gesture::EndItem},
                                         Way{"the tray menu", Gesture::TrayMenu},
                                         Way{"the close box", Gesture::CloseBox},
                                         Way{"SIGTERM", Gesture::Signal, SIGTERM},
                                         Way{"SIGHUP", Gesture::Signal, SIGHUP},
                                         Way{"SIGINT", Gesture::Signal, SIGINT}),
                         [](const testing::TestParamInfo<Way>& row) { return support::RowName(row.param.name); });

}  // namespace
