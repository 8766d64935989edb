/*
 * Serves one HTML page, held in memory, to a player on the same machine. The constructor loads the
 * page from the compiled-in resources, Start binds a free port, and only after that can Resolve
 * rewrite addresses. OnConnection answers each complete request once and closes the connection.
 */
#include "host/host_player_server.h"

#include <QFile>
#include <QHostAddress>
#include <QPointer>
#include <QTcpSocket>
#include <QUrl>

#include "base/log/log.h"

// The page is compiled into this static library; its resources are registered by hand.
static void InitPlayerResources() { Q_INIT_RESOURCE(host_player); }

namespace orvane_host {

namespace {
constexpr qint64 kMaxRequestBytes = 16 * 1024;
}  // namespace

HostPlayerServer::HostPlayerServer(QObject* parent) : QObject(parent) {
  InitPlayerResources();
  QFile page(QStringLiteral(":/host/warmup_player.html"));
  if (page.open(QIODevice::ReadOnly)) page_ = page.readAll();
  connect(&server_, &QTcpServer::newConnection, this, &HostPlayerServer::OnConnection);
}

HostPlayerServer::~HostPlayerServer() = default;

bool HostPlayerServer::Start() {
  if (server_.isListening()) return true;
  if (page_.isEmpty() || !server_.listen(QHostAddress::LocalHost, 0)) {
    BASE_LOG(base::log::kLevelError) << "player page: cannot serve on the loopback";
    return false;
  }
  BASE_LOG(base::log::kLevelInfo) << "player page: served on 127.0.0.1:" << server_.serverPort();
  return true;
}

std::string HostPlayerServer::Resolve(const std::string& address) const {
  QUrl url(QString::fromStdString(address));
  if (!url.isValid() || url.scheme() != QLatin1String("http") ||
      url.host() != QLatin1String("127.0.0.1") || url.port() != 0 || !server_.isListening()) {
    return address;
  }
  url.setPort(server_.serverPort());
  return url.toString().toStdString();
}

void HostPlayerServer::OnConnection() {
  while (QTcpSocket* socket = server_.nextPendingConnection()) {
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
      // A request may arrive in several pieces, so what has come so far is kept on the socket
      // until the blank line that ends the headers. The path is not looked at.
      QByteArray request = socket->property("request").toByteArray() + socket->readAll();
      if (request.size() > kMaxRequestBytes) {
        socket->disconnectFromHost();
        return;
      }
      socket->setProperty("request", request);
      if (!request.contains("\r\n\r\n")) return;
      const bool get = request.startsWith("GET ");
      const QByteArray body = get ? page_ : QByteArray("method not allowed\n");
      QByteArray response = get ? "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\n"
                                : "HTTP/1.1 405 Method Not Allowed\r\nContent-Type: text/plain\r\n";
      response += "Content-Length: " + QByteArray::number(body.size()) +
                  "\r\nCache-Control: no-store\r\nConnection: close\r\n\r\n" + body;
      socket->write(response);
      // Closes only after the pending response bytes have been written.
      socket->disconnectFromHost();
    });
  }
}

}  // namespace orvane_host
