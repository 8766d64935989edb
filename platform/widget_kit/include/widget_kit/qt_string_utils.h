#pragma once

#include <QString>

#include <string>

class QTStringUtils {
 public:
  // A UTF-8 byte string as a QString.
  static QString StdStr2QStr(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  }
};
