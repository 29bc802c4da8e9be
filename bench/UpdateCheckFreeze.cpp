// Prints how long the update check keeps the window from answering, against
// sites that misbehave: one that never answers, one that sends a byte every
// two seconds, and one that sends far more than an update file (1 GB unless
// a size in megabytes is given as the first argument).
//
// For each check: how long it took, the longest stretch without a pass of the
// program's event pump (the user's clicks wait that long), the longest gap
// between the ticks of a 10 ms timer, what the check left in UpdateFile and
// what it showed; at the end the peak memory of the process.

#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "BenchApp.h"
#include "ScriptedPlatform.h"
#include "ShellProbe.h"
#include "forms/DoEvents.h"
#include "forms/Font.h"
#include "forms/Timer.h"
#include "mainwindow/Form1.h"
#include "platform/qt/NetworkDownloader.h"
#include "shell/Shell.h"

namespace {

enum class Site { Silent, Trickle, Flood };

// A web site on 127.0.0.1 that misbehaves in one way, served by this
// thread's event loop (which the check keeps running while it waits).
class BadSite {
 public:
  BadSite(Site kind, qint64 floodBytes) : kind_(kind), floodBytes_(floodBytes) {
    server_.listen(QHostAddress::LocalHost);
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
      while (QTcpSocket* socket = server_.nextPendingConnection()) {
        socket->setParent(&server_);
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { Answer(socket); });
      }
    });
  }
  QString Host() const { return QStringLiteral("127.0.0.1:%1").arg(server_.serverPort()); }

 private:
  void Answer(QTcpSocket* socket) {
    socket->readAll();
    if (socket->property("answered").toBool()) return;
    socket->setProperty("answered", true);
    switch (kind_) {
      case Site::Silent: return;
      case Site::Trickle: {
        socket->write("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n");
        auto* drip = new QTimer(socket);
        QObject::connect(drip, &QTimer::timeout, socket, [socket] { socket->write("2"); });
        drip->start(2000);
        return;
      }
      case Site::Flood: {
        socket->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(floodBytes_) + "\r\n\r\n20990101");
        auto sent = std::make_shared<qint64>(8);
        const QByteArray chunk(256 * 1024, '0');
        const auto more = [this, socket, sent, chunk] {
          if (*sent >= floodBytes_ || socket->bytesToWrite() > 4 * chunk.size()) return;
          const QByteArray piece = chunk.left(static_cast<int>(std::min<qint64>(chunk.size(), floodBytes_ - *sent)));
          *sent += piece.size();
          socket->write(piece);
        };
        QObject::connect(socket, &QTcpSocket::bytesWritten, socket, more);
        more();
        return;
      }
    }
  }

  Site kind_;
  qint64 floodBytes_;
  QTcpServer server_;
};

// Hands each download on to the real downloader and notes when it ran.
class TimedDownloader : public platform::Downloader {
 public:
  TimedDownloader(platform::Downloader& real, const QElapsedTimer& clock) : real_(real), clock_(clock) {}
  bool DownloadFile(const QString& url, const QString& localFile, const WhileWaiting& whileWaiting) override {
    start = clock_.nsecsElapsed();
    const bool ok = real_.DownloadFile(url, localFile, whileWaiting);
    end = clock_.nsecsElapsed();
    return ok;
  }
  qint64 start = 0, end = 0;

 private:
  platform::Downloader& real_;
  const QElapsedTimer& clock_;
};

// The longest stretch of [from, to] without one of the moments.
qint64 LongestGap(const std::vector<qint64>& moments, qint64 from, qint64 to) {
  qint64 longest = 0, last = from;
  for (const qint64 moment : moments) {
    if (moment < from || moment > to) continue;
    longest = std::max(longest, moment - last);
    last = moment;
  }
  return std::max(longest, to - last);
}

long long CountWithin(const std::vector<qint64>& moments, qint64 from, qint64 to) {
  return std::count_if(moments.begin(), moments.end(), [&](qint64 m) { return m >= from && m <= to; });
}

long PeakMemoryMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024;
}

}  // namespace

int main(int argc, char** argv) {
  BenchApp app(argc, argv);
  const qint64 floodBytes = (argc > 1 ? QByteArray(argv[1]).toLongLong() : 1024) * 1024 * 1024;

  support::ScriptedPlatform services;
  services.dataPlace.root = app.DataRoot();
  platform::NetworkDownloader network;  // the program's own time-out and limits
  QElapsedTimer clock;
  TimedDownloader downloader(network, clock);
  services.downloader.passThrough = &downloader;
  Form1 form(services.Get());
  form.RunLoad();
  form.shell.LogAction(QStringLiteral("Label7"), false, QStringLiteral("CLICK"));

  forms::Timer ticker(QStringLiteral("BenchTimer"));
  ticker.SetInterval(10);

  const struct {
    Site kind;
    const char* name;
  } sites[] = {{Site::Silent, "never answers"}, {Site::Trickle, "a byte every 2 s"}, {Site::Flood, "floods"}};
  for (const auto& site : sites) {
    BadSite server(site.kind, floodBytes);
    qputenv("LADOVIR_SITE_HOST", server.Host().toLatin1());
    services.launcher.urls.clear();
    form.Show();

    std::vector<qint64> ticks, passes;
    ticker.Tick = [&] { ticks.push_back(clock.nsecsElapsed()); };
    forms::Pacing::SetPassHook([&] { passes.push_back(clock.nsecsElapsed()); });
    clock.start();
    ticker.SetEnabled(true);
    ShellProbe::OpenMenu1407FoMN3(form.shell);
    const qint64 took = clock.nsecsElapsed();
    ticker.SetEnabled(false);
    forms::Pacing::SetPassHook({});

    const qint64 from = downloader.start, to = downloader.end;
    const QFileInfo updateFile(form.shell.SystemFolder() + QStringLiteral("/UpdateFile"));
    const QString shown =
        services.launcher.urls.isEmpty() ? form.Label27.Caption() : services.launcher.urls.join(QLatin1Char(' '));
    std::printf(
        "site %-17s check %6.0f ms, download %6.0f ms: pump still for %6.0f ms (%lld passes), "
        "longest tick gap %4.0f ms; UpdateFile %lld bytes; shows: %s\n",
        site.name, took / 1e6, (to - from) / 1e6, LongestGap(passes, from, to) / 1e6, CountWithin(passes, from, to),
        LongestGap(ticks, from, to) / 1e6, updateFile.exists() ? static_cast<long long>(updateFile.size()) : -1LL,
        qPrintable(shown));
    std::fflush(stdout);
  }
  std::printf("peak memory %ld MB\n", PeakMemoryMegabytes());
  return 0;
}
