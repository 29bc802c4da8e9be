#pragma once
// A tiny HTTP server on 127.0.0.1 for the tests of downloads. It is served
// by the test thread's event loop, which also runs while the downloader
// blocks in its own local loop. Paths:
//   /body     200 with Body()
//   /short    200 announcing more bytes than it sends, then closes
//   /silent   accepts and never answers
//   a path given to Serve: 200 with its body
//   a path given to Silence: accepts and never answers
//   a path given to Trickle: 200 announcing 100 bytes, then one byte every
//             50 ms
//   a path given to Stream: 200, then a long body sent as fast as the
//             client takes it (see Stream)
//   any other 404 with a short page

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <memory>

namespace support {

class LoopbackHttpServer {
 public:
  LoopbackHttpServer() {
    server_.listen(QHostAddress::LocalHost);
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
      while (QTcpSocket* socket = server_.nextPendingConnection()) {
        socket->setParent(&server_);
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { Serve(socket); });
      }
    });
  }

  bool Listening() const { return server_.isListening(); }
  // Host and port, as a web address names them.
  QString Host() const { return QStringLiteral("127.0.0.1:%1").arg(server_.serverPort()); }
  void Serve(const QByteArray& path, const QByteArray& body) {
    Withdraw(path);
    files_[path] = body;
  }
  void Silence(const QByteArray& path) {
    Withdraw(path);
    silent_.append(path);
  }
  void Trickle(const QByteArray& path) {
    Withdraw(path);
    trickled_.append(path);
  }
  // `head`, then zero digits up to `length` bytes in all, with or without a
  // Content-Length that announces them; the connection closes after the last
  // byte.
  void Stream(const QByteArray& path, const QByteArray& head, qint64 length, bool announced) {
    Withdraw(path);
    streams_[path] = StreamedBody{head, length, announced};
  }
  void Withdraw(const QByteArray& path) {
    files_.remove(path);
    silent_.removeAll(path);
    trickled_.removeAll(path);
    streams_.remove(path);
  }
  // Of the last streamed body: how many bytes went out, and whether the
  // client hung up before the last one.
  qint64 StreamedBytes() const { return streamed_->bytes; }
  bool StreamCutByClient() const { return streamed_->cut; }
  QString Url(const char* path) const { return QStringLiteral("http://") + Host() + QLatin1String(path); }

  // Large enough to arrive in several pieces, and not text.
  static QByteArray Body() {
    QByteArray body;
    for (int i = 0; i < 300000; ++i) body.append(static_cast<char>((i * 7 + i / 256) & 0xFF));
    return body;
  }

 private:
  void Serve(QTcpSocket* socket) {
    QByteArray& request = pending_[socket];
    request += socket->readAll();
    if (!request.contains("\r\n\r\n")) return;
    const QList<QByteArray> requestLine = request.left(request.indexOf("\r\n")).split(' ');
    const QByteArray path = requestLine.size() >= 2 ? requestLine[1] : QByteArray();
    pending_.remove(socket);

    if (path == "/silent" || silent_.contains(path)) return;
    if (trickled_.contains(path)) {
      socket->write("HTTP/1.1 200 OK\r\nContent-Length: 100\r\nConnection: close\r\n\r\n");
      auto* drip = new QTimer(socket);
      QObject::connect(drip, &QTimer::timeout, socket, [socket] { socket->write("2"); });
      drip->start(50);
      return;
    }
    if (streams_.contains(path)) {
      StreamTo(socket, streams_.value(path));
      return;
    }
    if (path == "/body") {
      Reply(socket, "200 OK", Body());
    } else if (path == "/short") {
      socket->write("HTTP/1.1 200 OK\r\nContent-Length: 100\r\nConnection: close\r\n\r\nonly ten b");
      socket->disconnectFromHost();
    } else if (files_.contains(path)) {
      Reply(socket, "200 OK", files_.value(path));
    } else {
      Reply(socket, "404 Not Found", "<html>no such page</html>");
    }
  }

  static void Reply(QTcpSocket* socket, const char* status, const QByteArray& body) {
    socket->write(QByteArray("HTTP/1.1 ") + status + "\r\nContent-Type: application/octet-stream\r\n" +
                  "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
    socket->disconnectFromHost();
  }

  struct StreamedBody {
    QByteArray head;
    qint64 length = 0;
    bool announced = false;
  };
  struct StreamCount {
    qint64 bytes = 0;
    bool cut = false;
  };

  // Writes the body a piece at a time, the next piece only when the client
  // has taken the one before, so the body is as long as the client reads.
  void StreamTo(QTcpSocket* socket, const StreamedBody& body) {
    streamed_ = std::make_shared<StreamCount>();
    QByteArray header("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n");
    if (body.announced) header += "Content-Length: " + QByteArray::number(body.length) + "\r\n";
    socket->write(header + "\r\n");
    const auto count = streamed_;
    const auto more = [socket, body, count] {
      if (count->bytes >= body.length || socket->bytesToWrite() > 0) return;
      QByteArray piece = count->bytes == 0 ? body.head : QByteArray();
      piece += QByteArray(64 * 1024, '0');
      piece.truncate(static_cast<qsizetype>(qMin<qint64>(piece.size(), body.length - count->bytes)));
      count->bytes += piece.size();
      socket->write(piece);
      if (count->bytes >= body.length) socket->disconnectFromHost();
    };
    QObject::connect(socket, &QTcpSocket::bytesWritten, socket, more);
    QObject::connect(socket, &QTcpSocket::disconnected, socket, [count, length = body.length] {
      if (count->bytes < length) count->cut = true;
    });
    QObject::connect(socket, &QTcpSocket::errorOccurred, socket, [count, length = body.length] {
      if (count->bytes < length) count->cut = true;
    });
    more();
  }

  QTcpServer server_;
  QHash<QTcpSocket*, QByteArray> pending_;
  QHash<QByteArray, QByteArray> files_;
  QList<QByteArray> silent_;
  QList<QByteArray> trickled_;
  QHash<QByteArray, StreamedBody> streams_;
  std::shared_ptr<StreamCount> streamed_ = std::make_shared<StreamCount>();
};

}  // namespace support
