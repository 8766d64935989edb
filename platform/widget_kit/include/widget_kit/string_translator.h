#pragma once

#include <QString>

// The kit's texts for accessibility and tooltips. A text is looked up in the kit's Qt
// translation context "StringTranslator"; without a translation it answers the text itself
// (UTF-8), so an untranslated build still reads sensibly.
class StringTranslator {
 public:
  static QString TranslateString(const char* text);
};
