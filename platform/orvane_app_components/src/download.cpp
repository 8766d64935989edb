#include "orvane_common/utils/download.h"

#include <QCryptographicHash>
#include <QString>
#include <QUrl>

#include <cctype>
#include <filesystem>

namespace orvane_common::utils {

namespace {

// Only short alphanumeric extensions: nothing of the address may shape the path.
std::string PlainExtension(const std::string& url) {
  const std::string path = QUrl(QString::fromStdString(url)).path().toStdString();
  const size_t slash = path.find_last_of('/');
  const size_t dot = path.find_last_of('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
  std::string ext = path.substr(dot + 1);
  if (ext.empty() || ext.size() > 5) return {};
  for (char& c : ext) {
    if (!std::isalnum(static_cast<unsigned char>(c))) return {};
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return "." + ext;
}

}  // namespace

std::string GenerateDownloadImagePath(const std::string& url, const std::string& folder) {
  const QByteArray hash =
      QCryptographicHash::hash(QByteArray::fromStdString(url), QCryptographicHash::Sha256).toHex();
  const std::string name = hash.toStdString() + PlainExtension(url);
  return (std::filesystem::path(folder) / name).string();
}

}  // namespace orvane_common::utils
