/*
 * Checks the context menus of three text widgets whose entry texts are stored per class, not per
 * object. A table of function pointers lets the same test body run over each widget: it sets the
 * texts, builds a menu from a fresh widget and compares the entries. The texts outlive the
 * widgets, so each test puts the English ones back at the end.
 */
#include "widget_kit/custom_text_widgets.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>

#include <gtest/gtest.h>

#include <memory>

namespace {

struct MenuEntry {
  QString text;
  bool enabled;
};

// Takes ownership of the menu and deletes it; the texts and enabled flags are copied out first.
// Separators are skipped, so an entry's index matches its place among the texts.
std::vector<MenuEntry> EntriesOf(QMenu* menu) {
  std::vector<MenuEntry> entries;
  for (QAction* action : menu->actions()) {
    if (!action->isSeparator()) entries.push_back({action->text(), action->isEnabled()});
  }
  delete menu;
  return entries;
}

// The three widgets through one face.
struct WidgetKind {
  const char* name;
  void (*init)(const QString&, const QString&, const QString&, const QString&);
  QStringList (*texts)();
  // Makes the widget holding "hello world" with all text selected, and answers its menu.
  std::vector<MenuEntry> (*menu_with_selection)(bool read_only);
};

// Serves both multi-line widgets. The line edit needs its own function because it fills its
// content with setText().
template <class W>
std::vector<MenuEntry> TextEditMenu(bool read_only) {
  W edit;
  edit.setPlainText(QStringLiteral("hello world"));
  edit.selectAll();
  edit.setReadOnly(read_only);
  return EntriesOf(edit.CreateItemMenu());
}

std::vector<MenuEntry> LineEditMenu(bool read_only) {
  CustomLineEdit edit;
  edit.setText(QStringLiteral("hello world"));
  edit.selectAll();
  edit.setReadOnly(read_only);
  return EntriesOf(edit.CreateItemMenu());
}

const WidgetKind kKinds[] = {
    {"CustomLineEdit", &CustomLineEdit::InitDefaultItemStr, &CustomLineEdit::DefaultItemStr,
     &LineEditMenu},
    {"CustomTextEdit", &CustomTextEdit::InitDefaultItemStr, &CustomTextEdit::DefaultItemStr,
     &TextEditMenu<CustomTextEdit>},
    {"CustomTextBrowser", &CustomTextBrowser::InitDefaultItemStr,
     &CustomTextBrowser::DefaultItemStr, &TextEditMenu<CustomTextBrowser>},
};

TEST(CustomTextWidgetsTest, ContextMenuUsesTheTextsOfItsOwnClass) {
  const QStringList english = {"Copy", "Cut", "Paste", "Select All"};
  for (const auto& kind : kKinds) EXPECT_EQ(kind.texts(), english) << kind.name;

  // Paste is enabled only when the clipboard holds something to paste.
  QApplication::clipboard()->setText(QStringLiteral("pasted"));
  for (size_t i = 0; i < std::size(kKinds); ++i) {
    const WidgetKind& kind = kKinds[i];
    SCOPED_TRACE(kind.name);
    const QString n = QString::number(i);
    // The index makes the texts differ by class, so storage shared between classes would show up
    // in the later check.
    kind.init("copy " + n, "cut " + n, "paste " + n, "all " + n);
    EXPECT_EQ(kind.texts(), (QStringList{"copy " + n, "cut " + n, "paste " + n, "all " + n}));

    auto entries = kind.menu_with_selection(false);
    // An assertion, because the loop below indexes four entries.
    ASSERT_EQ(entries.size(), 4u);
    for (int e = 0; e < 4; ++e) {
      EXPECT_EQ(entries[e].text, kind.texts()[e]);
      EXPECT_TRUE(entries[e].enabled) << entries[e].text.toStdString();
    }
    // Read-only: copy and select all only.
    entries = kind.menu_with_selection(true);
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_TRUE(entries[0].enabled);
    EXPECT_FALSE(entries[1].enabled);
    EXPECT_FALSE(entries[2].enabled);
    EXPECT_TRUE(entries[3].enabled);
  }
  // Each class kept its own texts.
  for (size_t i = 0; i < std::size(kKinds); ++i) {
    EXPECT_EQ(kKinds[i].texts().front(), "copy " + QString::number(i));
  }
  for (const auto& kind : kKinds) kind.init("Copy", "Cut", "Paste", "Select All");
}

TEST(CustomTextWidgetsTest, EmptyTextLeavesTheEntryOutAndPasswordsDoNotCopy) {
  // An empty text drops its entry, so Paste moves up from index 2 to 1.
  CustomLineEdit::InitDefaultItemStr("Copy", "", "Paste", "Select All");
  CustomLineEdit edit;
  edit.setText(QStringLiteral("secret"));
  edit.selectAll();
  auto entries = EntriesOf(edit.CreateItemMenu());
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[1].text, QStringLiteral("Paste"));
  EXPECT_TRUE(entries[0].enabled);
  // The text is still selected, so the echo mode alone must disable Copy.
  edit.setEchoMode(QLineEdit::Password);
  entries = EntriesOf(edit.CreateItemMenu());
  EXPECT_FALSE(entries[0].enabled);
  CustomLineEdit::InitDefaultItemStr("Copy", "Cut", "Paste", "Select All");
}

}  // namespace
