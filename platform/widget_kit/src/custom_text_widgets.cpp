/*
 * Gives three Qt text widgets a context menu whose item texts can be set. A context menu event
 * makes the widget read its selection, read-only flag and content into a MenuState; BuildMenu
 * combines that with the texts of the widget's class into a QMenu, which is shown without
 * blocking. The texts are shared by the instances of one widget class but not between classes.
 * They are read when a menu is built, so a change shows from the next menu on.
 */
#include "widget_kit/custom_text_widgets.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>

#include <functional>

namespace {

QStringList DefaultTexts() {
  return {QStringLiteral("Copy"), QStringLiteral("Cut"), QStringLiteral("Paste"),
          QStringLiteral("Select All")};
}

// One table of texts per widget class.
template <class Tag>
QStringList& TextsOf() {
  // Each Tag gets its own static list, so setting the texts of CustomLineEdit leaves those of
  // CustomTextEdit alone.
  static QStringList texts = DefaultTexts();
  return texts;
}

struct MenuState {
  bool has_selection = false;
  bool read_only = false;
  bool has_text = false;
};

struct MenuCommands {
  std::function<void()> copy;
  std::function<void()> cut;
  std::function<void()> paste;
  std::function<void()> select_all;
};

// Texts are taken by position: 0 copy, 1 cut, 2 paste, 3 select all. The enabled flags are fixed
// when the menu is built and do not follow later changes in the widget or the clipboard.
QMenu* BuildMenu(QWidget* owner, const QStringList& texts, const MenuState& state,
                 MenuCommands commands) {
  auto* menu = new QMenu(owner);
  // Only text counts: a clipboard that holds just an image leaves Paste disabled.
  const bool can_paste = !state.read_only && !QGuiApplication::clipboard()->text().isEmpty();
  struct Item {
    QString text;
    bool enabled;
    std::function<void()> command;
  };
  const Item items[] = {
      {texts.value(0), state.has_selection, std::move(commands.copy)},
      {texts.value(1), state.has_selection && !state.read_only, std::move(commands.cut)},
      {texts.value(2), can_paste, std::move(commands.paste)},
      {texts.value(3), state.has_text, std::move(commands.select_all)},
  };
  for (const Item& item : items) {
    // An empty text is the way to leave an item out of the menu.
    if (item.text.isEmpty()) continue;
    // Comparing addresses singles out the fourth entry. The separator comes after the empty check,
    // so dropping Select All drops its separator too.
    if (&item == &items[3]) menu->addSeparator();
    QAction* action = menu->addAction(item.text);
    action->setEnabled(item.enabled);
    // With |owner| as context object Qt cuts the connection when the widget is destroyed, so a
    // command does not run on a pointer to a dead widget.
    QObject::connect(action, &QAction::triggered, owner, item.command);
  }
  return menu;
}

void ExecMenu(QMenu* menu, QContextMenuEvent* event) {
  // popup() returns at once, so the menu cannot be deleted here. Deleting it on close keeps the
  // widget from gathering one more child menu per right-click.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
  event->accept();
}

// Serves widgets with the QTextEdit interface. On a read-only one at most Copy and Select All are
// enabled.
template <class W>
QMenu* TextEditMenu(W* edit, const QStringList& texts) {
  MenuState state;
  state.has_selection = edit->textCursor().hasSelection();
  state.read_only = edit->isReadOnly();
  state.has_text = !edit->document()->isEmpty();
  return BuildMenu(edit, texts, state,
                   {[edit] { edit->copy(); }, [edit] { edit->cut(); }, [edit] { edit->paste(); },
                    [edit] { edit->selectAll(); }});
}

}  // namespace

// ---- CustomLineEdit ----

CustomLineEdit::CustomLineEdit(QWidget* parent) : QLineEdit(parent) {}

CustomLineEdit::~CustomLineEdit() = default;

void CustomLineEdit::InitDefaultItemStr(const QString& copy, const QString& cut,
                                        const QString& paste, const QString& select_all) {
  TextsOf<CustomLineEdit>() = {copy, cut, paste, select_all};
}

QStringList CustomLineEdit::DefaultItemStr() { return TextsOf<CustomLineEdit>(); }

QMenu* CustomLineEdit::CreateItemMenu() {
  MenuState state;
  // A password field gives nothing away through the clipboard.
  state.has_selection = hasSelectedText() && echoMode() == QLineEdit::Normal;
  // Copy and Cut both depend on has_selection, so an echo mode other than Normal turns both off,
  // while Paste and Select All stay available.
  state.read_only = isReadOnly();
  state.has_text = !text().isEmpty();
  return BuildMenu(this, TextsOf<CustomLineEdit>(), state,
                   {[this] { copy(); }, [this] { cut(); }, [this] { paste(); },
                    [this] { selectAll(); }});
}

void CustomLineEdit::contextMenuEvent(QContextMenuEvent* event) {
  ExecMenu(CreateItemMenu(), event);
}

// ---- CustomTextEdit ----

CustomTextEdit::CustomTextEdit(QWidget* parent) : QTextEdit(parent) {}

CustomTextEdit::~CustomTextEdit() = default;

void CustomTextEdit::InitDefaultItemStr(const QString& copy, const QString& cut,
                                        const QString& paste, const QString& select_all) {
  TextsOf<CustomTextEdit>() = {copy, cut, paste, select_all};
}

QStringList CustomTextEdit::DefaultItemStr() { return TextsOf<CustomTextEdit>(); }

QMenu* CustomTextEdit::CreateItemMenu() { return TextEditMenu(this, TextsOf<CustomTextEdit>()); }

void CustomTextEdit::contextMenuEvent(QContextMenuEvent* event) {
  ExecMenu(CreateItemMenu(), event);
}

// ---- CustomTextBrowser ----

CustomTextBrowser::CustomTextBrowser(QWidget* parent) : QTextBrowser(parent) {}

CustomTextBrowser::~CustomTextBrowser() = default;

void CustomTextBrowser::InitDefaultItemStr(const QString& copy, const QString& cut,
                                           const QString& paste, const QString& select_all) {
  TextsOf<CustomTextBrowser>() = {copy, cut, paste, select_all};
}

QStringList CustomTextBrowser::DefaultItemStr() { return TextsOf<CustomTextBrowser>(); }

QMenu* CustomTextBrowser::CreateItemMenu() {
  return TextEditMenu(this, TextsOf<CustomTextBrowser>());
}

void CustomTextBrowser::contextMenuEvent(QContextMenuEvent* event) {
  ExecMenu(CreateItemMenu(), event);
}
