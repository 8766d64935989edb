/*
 * Checks, normalises and builds web addresses, mostly with QUrl. An address that goes through
 * Parse is trimmed and read strictly, so malformed input is reported as invalid rather than
 * repaired.
 */
#include "orvane_common/utils/web.h"

#include <QString>
#include <QUrl>
#include <QUrlQuery>

#include "util/stringhelp.h"

namespace orvane_common::utils::web {

namespace {
QUrl Parse(const std::string& url) {
  return QUrl(QString::fromStdString(url).trimmed(), QUrl::StrictMode);
}
}  // namespace

// An address such as "example.com/a" has no scheme, so it is relative and fails.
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

std::string GetUserCenterMiddleLoginUrl(const std::string& encoded_target) {
  QUrl url(QString::fromLatin1(kMiddleLoginUrl));
  QUrlQuery query;
  // An encoded target is plain ASCII whose %XX sequences QUrlQuery keeps as they are; a
  // stray character that needs encoding is encoded here.
  query.addQueryItem(QStringLiteral("redirect_url"), QString::fromUtf8(encoded_target));
  url.setQuery(query);
  return url.toString(QUrl::FullyEncoded).toStdString();
}

std::string Generate2ExternalBrowserUrlByToken(const std::string& url) {
  return util::url::AppendQueryParams(kBrowserJumpUrl, "url", url);
}

}  // namespace orvane_common::utils::web
