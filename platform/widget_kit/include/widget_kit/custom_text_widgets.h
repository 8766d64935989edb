#pragma once

#include <QLineEdit>
#include <QStringList>
#include <QTextBrowser>
#include <QTextEdit>

class QMenu;

// Text widgets whose context menu (copy, cut, paste, select all) shows the module's own
// texts instead of Qt's. Each class keeps its texts; until InitDefaultItemStr they are the
// English defaults; an empty text leaves its entry out. DefaultItemStr answers
// {copy, cut, paste, select_all}.

class CustomLineEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit CustomLineEdit(QWidget* parent = nullptr);
  ~CustomLineEdit() override;

  static void InitDefaultItemStr(const QString& copy, const QString& cut, const QString& paste,
                                 const QString& select_all);
  static QStringList DefaultItemStr();
  // The context menu as it shows now; the caller owns it.
  QMenu* CreateItemMenu();

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;
};

class CustomTextEdit : public QTextEdit {
  Q_OBJECT

 public:
  explicit CustomTextEdit(QWidget* parent = nullptr);
  ~CustomTextEdit() override;

  static void InitDefaultItemStr(const QString& copy, const QString& cut, const QString& paste,
                                 const QString& select_all);
  static QStringList DefaultItemStr();
  QMenu* CreateItemMenu();

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;
};

class CustomTextBrowser : public QTextBrowser {
  Q_OBJECT

 public:
  explicit CustomTextBrowser(QWidget* parent = nullptr);
  ~CustomTextBrowser() override;

  static void InitDefaultItemStr(const QString& copy, const QString& cut, const QString& paste,
                                 const QString& select_all);
  static QStringList DefaultItemStr();
  QMenu* CreateItemMenu();

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;
};
