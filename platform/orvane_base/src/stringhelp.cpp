#include "util/stringhelp.h"

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <QUrlQuery>

#include <vector>

namespace util::stringhelp {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  if (from.empty()) return;
  std::string result;
  size_t start = 0;
  for (size_t found = text.find(from); found != std::string::npos; found = text.find(from, start)) {
    result.append(text, start, found - start);
    result.append(to);
    start = found + from.size();
  }
  if (start == 0) return;  // nothing found
  result.append(text, start, std::string::npos);
  text = std::move(result);
}

}  // namespace util::stringhelp

namespace util::convert {

namespace {

// Byte length of the UTF-8 character that starts at |text[at]|; a stray or truncated
// byte counts as a character of its own.
size_t CharLength(const std::string& text, size_t at) {
  auto lead = static_cast<unsigned char>(text[at]);
  size_t length = lead >= 0xF0 && lead < 0xF8 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  if (length == 1 || at + length > text.size()) return 1;
  for (size_t i = 1; i < length; ++i) {
    if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return 1;
  }
  return length;
}

}  // namespace

std::string ConvertSensitiveMask(const std::string& text) {
  if (text.empty()) return std::string();
  // Start offsets of the characters, so a multi-byte character is never split.
  std::vector<size_t> starts;
  for (size_t at = 0; at < text.size(); at += CharLength(text, at)) starts.push_back(at);
  std::string first = text.substr(0, starts.size() > 1 ? starts[1] : text.size());
  if (starts.size() <= 2) return first + "*";
  return first + "***" + text.substr(starts.back());
}

}  // namespace util::convert

namespace util::crypto {

std::string RawUrlEncode(const std::string& text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size() * 3);
  for (char c : text) {
    auto byte = static_cast<unsigned char>(c);
    bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                      (byte >= '0' && byte <= '9') || byte == '-' || byte == '_' || byte == '.' ||
                      byte == '~';
    if (unreserved) {
      out.push_back(c);
    } else {
      out.push_back('%');
      out.push_back(kHex[byte >> 4]);
      out.push_back(kHex[byte & 0xF]);
    }
  }
  return out;
}

}  // namespace util::crypto

namespace util::url {

std::string AppendQueryParams(const std::string& address, const std::string& key,
                              const std::string& value) {
  QUrl url(QString::fromStdString(address));
  // Encoded up front: QUrlQuery would leave '+' as it is, which servers read as a space.
  QString encoded_key = QString::fromLatin1(util::crypto::RawUrlEncode(key));
  QString encoded_value = QString::fromLatin1(util::crypto::RawUrlEncode(value));
  if (!url.isValid()) {
    // Not a URL Qt can rebuild: append to the text itself, before any fragment.
    std::string base = address;
    std::string fragment;
    if (size_t hash = base.find('#'); hash != std::string::npos) {
      fragment = base.substr(hash);
      base.resize(hash);
    }
    if (base.find('?') == std::string::npos) {
      base += '?';
    } else if (base.back() != '?' && base.back() != '&') {
      base += '&';
    }
    return base + encoded_key.toStdString() + "=" + encoded_value.toStdString() + fragment;
  }
  QUrlQuery query(url);
  query.addQueryItem(encoded_key, encoded_value);
  url.setQuery(query);
  return url.toString(QUrl::FullyEncoded).toStdString();
}

}  // namespace util::url
