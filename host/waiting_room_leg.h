#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>

namespace orvane_host {

// What the demo does while it waits in the waiting room: it photographs the promotion
// banner and clicks it (the host prints the address it would open), then renames the
// participant on the change-nickname page. Each step prints a line starting with "road: ".
class WaitingRoomLeg {
 public:
  static constexpr int kPollMs = 50;
  static constexpr int kStepTimeoutMs = 3000;
  static constexpr int kSettleMs = 300;
  static constexpr const char* kPromotionShot = "waiting_room_promotion.png";

  // |meeting_window| answers the window that holds the waiting room (null when it is
  // gone); with an empty |screenshot_dir| nothing is saved; an empty |rename_to| skips the
  // rename. |done| gets whether every step was taken.
  WaitingRoomLeg(std::function<QWidget*()> meeting_window, QString screenshot_dir,
                 std::string rename_to, std::function<void(bool)> done);

  void Start();

 private:
  void WaitFor(const std::string& what, std::function<QWidget*()> ready,
               std::function<void(QWidget*)> next);
  // The visible widget named |name| in the waiting room, or null.
  QWidget* InWaitingRoom(const char* name) const;
  void ClickPromotion(QWidget* banner);
  void PhotographAndClick(QWidget* banner);
  void StartRename();
  void Rename(QWidget* page);
  void Say(const std::string& line);
  void Finish(bool ok);

  std::function<QWidget*()> meeting_window_;
  QString screenshot_dir_;
  std::string rename_to_;
  std::function<void(bool)> done_;
  std::unique_ptr<QObject> timers_ = std::make_unique<QObject>();
};

}  // namespace orvane_host
