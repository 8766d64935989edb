/*
 * Looks up text with Qt's installed translators; null text gives a null string.
 */
#include "widget_kit/string_translator.h"

#include <QCoreApplication>

QString StringTranslator::TranslateString(const char* text) {
  if (!text) return QString();
  return QCoreApplication::translate("StringTranslator", text);
}
