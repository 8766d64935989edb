#include "host/demo_typing.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>

#include <vector>

namespace orvane_host {
namespace {

// Records the keys pressed in a field.
class KeyRecorder : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) keys.push_back(static_cast<QKeyEvent*>(event)->key());
    return QObject::eventFilter(watched, event);
  }
  std::vector<int> keys;
};

// Mend: a character without a key (an accent, CJK, an emoji, a control character)
// aborted the demo in the test library; each now reaches the field as it was written.
TEST(DemoTypingTest, EveryCharacterReachesTheFieldAsWritten) {
  const QString cases[] = {
      QStringLiteral("Alex Morgan"),
      QString::fromUtf8("Ren\xC3\xA9" "e"),                             // Renée
      QString::fromUtf8("\xE6\x9D\x8E\xE5\xB0\x8F\xE9\xBE\x99"),        // 李小龙
      QString::fromUtf8("Party \xF0\x9F\x8E\x89"),                      // an emoji
      QString::fromUtf8("\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x92\xBB"),  // joined by U+200D
      QString::fromUtf8("e\xCC\x81"),                                    // a combining accent
      QStringLiteral("tab\there, line\nbreak, bell\a"),
  };
  for (const QString& text : cases) {
    QLineEdit field;
    TypeText(&field, text);
    EXPECT_EQ(field.text(), text) << text.toStdString();
  }
}

TEST(DemoTypingTest, TypesKeysWhereThereAreKeysAndNeverPressesAControlKey) {
  QLineEdit field;
  KeyRecorder recorder;
  field.installEventFilter(&recorder);
  QSignalSpy returns(&field, &QLineEdit::returnPressed);
  TypeText(&field, QString::fromUtf8("a1 \xC3\xA9\n"));
  EXPECT_EQ(recorder.keys, (std::vector<int>{Qt::Key_A, Qt::Key_1, Qt::Key_Space, Qt::Key_unknown}));
  // The line break went in as text: it pressed no Enter.
  EXPECT_EQ(returns.count(), 0);
  EXPECT_EQ(field.text(), QString::fromUtf8("a1 \xC3\xA9\n"));
}

}  // namespace
}  // namespace orvane_host
