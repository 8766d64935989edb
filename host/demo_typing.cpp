/*
 * Feeds text to a widget one code point at a time, choosing between key clicks, key events that
 * carry text and input-method commits.
 */
#include "host/demo_typing.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QtTest/QTest>

namespace orvane_host {

namespace {

void PressWithText(QWidget* field, const QString& character) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
  QApplication::sendEvent(field, &press);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, character);
  QApplication::sendEvent(field, &release);
}

void Commit(QWidget* field, const QString& text) {
  QInputMethodEvent commit;
  commit.setCommitString(text);
  QApplication::sendEvent(field, &commit);
}

}  // namespace

void TypeText(QWidget* field, const QString& text) {
  if (!field) return;
  // UCS-4 keeps an emoji whole, where QChar units would split it into two surrogates.
  for (char32_t code_point : text.toUcs4()) {
    // DEL (0x7F) is left out and, not being printable, ends up committed.
    if (code_point >= 0x20 && code_point < 0x7F) {
      QTest::keyClick(field, static_cast<char>(code_point));
      continue;
    }
    const QString character = QString::fromUcs4(&code_point, 1);
    if (QChar::isPrint(code_point)) {
      PressWithText(field, character);
    } else {
      Commit(field, character);
    }
  }
}

}  // namespace orvane_host
