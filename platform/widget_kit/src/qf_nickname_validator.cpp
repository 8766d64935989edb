/*
 * Limits a nickname to a number of Unicode code points and keeps line breaks and tabs out:
 * validate() rejects such text, fixup() strips and shortens it.
 */
#include "widget_kit/qf_nickname_validator.h"

QFNicknameValidator::QFNicknameValidator(int max, QObject* parent)
    : QValidator(parent), max_(max) {}

QFNicknameValidator::~QFNicknameValidator() = default;

int QFNicknameValidator::CodePointCount(const QString& text) {
  int count = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    // A surrogate pair is two QChars but one code point, so "a" plus an emoji has size 3 and
    // counts 2.
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ++i;
    ++count;
  }
  return count;
}

QValidator::State QFNicknameValidator::validate(QString& input, int&) const {
  for (QChar c : input) {
    if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('\t')) {
      return Invalid;
    }
  }
  if (max_ > 0 && CodePointCount(input) > max_) return Invalid;
  return Acceptable;
}

void QFNicknameValidator::fixup(QString& input) const {
  input.remove(QLatin1Char('\n'));
  input.remove(QLatin1Char('\r'));
  input.remove(QLatin1Char('\t'));
  if (max_ <= 0) return;
  int count = 0;
  for (qsizetype i = 0; i < input.size(); ++i) {
    // Tested only where a code point starts, so truncating never splits a surrogate pair.
    if (count == max_) {
      input.truncate(i);
      return;
    }
    if (input[i].isHighSurrogate() && i + 1 < input.size() && input[i + 1].isLowSurrogate()) ++i;
    ++count;
  }
}
