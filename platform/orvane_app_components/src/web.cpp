#include "orvane_common/utils/web.h"

#include <QString>
#include <QUrl>

namespace orvane_common::utils::web {

namespace {
QUrl Parse(const std::string& url) {
  return QUrl(QString::fromStdString(url).trimmed(), QUrl::StrictMode);
}
}  // namespace

bool IsUrlValid(const std::string& url) {
  const QUrl parsed = Parse(url);
  if (!parsed.isValid() || parsed.isRelative()) return false;
  const QString scheme = parsed.scheme().toLower();
  return (scheme == "http" || scheme == "https") && !parsed.host().isEmpty();
}

std::string ReviseWebUrl(const std::string& url) {
  QUrl parsed = Parse(url);
  if (!parsed.isValid() || parsed.isRelative())
    return QString::fromStdString(url).trimmed().toStdString();
  parsed.setScheme(parsed.scheme().toLower());
  parsed.setHost(parsed.host().toLower());
  return parsed.toString(QUrl::FullyEncoded).toStdString();
}

}  // namespace orvane_common::utils::web
