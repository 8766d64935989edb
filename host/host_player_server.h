#pragma once

#include <QByteArray>
#include <QObject>
#include <QTcpServer>

#include <string>

namespace orvane_host {

// Serves the host's warm-up player page on a loopback port, so the player has a page
// without a network. Answers every GET with the page; anything else gets 405.
class HostPlayerServer : public QObject {
  Q_OBJECT

 public:
  explicit HostPlayerServer(QObject* parent = nullptr);
  ~HostPlayerServer() override;

  // Listens on 127.0.0.1 at a free port; false when it cannot.
  bool Start();
  quint16 port() const { return server_.serverPort(); }
  // |address| with a loopback port 0 ("http://127.0.0.1:0/...") moved to this server's port;
  // any other address unchanged.
  std::string Resolve(const std::string& address) const;

 private:
  void OnConnection();

  QTcpServer server_;
  QByteArray page_;
};

}  // namespace orvane_host
