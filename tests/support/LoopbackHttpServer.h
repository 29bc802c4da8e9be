#pragma once
// A tiny HTTP server on 127.0.0.1 for the tests of downloads. It is served
// by the test thread's event loop, which also runs while the downloader
// blocks in its own local loop. Paths:
//   /body     200 with Body()
//   /short    200 announcing more bytes than it sends, then closes
//   /silent   accepts and never answers
//   a path given to Serve: 200 with its body
//   any other 404 with a short page

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>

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
  void Serve(const QByteArray& path, const QByteArray& body) { files_[path] = body; }
  void Withdraw(const QByteArray& path) { files_.remove(path); }
  QString Url(const char* path) const {
    return QStringLiteral("http://") + Host() + QLatin1String(path);
  }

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

    if (path == "/silent") return;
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

  QTcpServer server_;
  QHash<QTcpSocket*, QByteArray> pending_;
  QHash<QByteArray, QByteArray> files_;
};

}  // namespace support
