#pragma once

#include <QLibrary>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/variant/variant.h"
#include "framework/module/module_runtime.h"
#include "host/demo_walk.h"
#include "host/host_pages.h"
#include "host/host_presenter.h"
#include "host/page_click_leg.h"

namespace orvane_host {

class DemoRoad;
class DemoWalk;
class HostWaitingRoom;
class SecretsCheck;
class SimulatedHost;
class WaitingRoomLeg;
struct ScenarioMeeting;

inline constexpr int kExitOk = 0;
inline constexpr int kExitUsage = 1;       // bad command line or unreadable scenario
inline constexpr int kExitCannotOpen = 2;  // --open named a page nothing can open
inline constexpr int kExitNoScreenshot = 3;
inline constexpr int kExitRoadStopped = 4;  // --demo did not reach the in-meeting page
inline constexpr int kExitNotAdmitted = 5;  // --demo was not admitted from the waiting room
inline constexpr int kExitSecretLeaked = 6;  // --demo saw a secret of the scenario logged

struct HostOptions {
  QString module_path;
  QString scenario_path;
  QString open_uri;
  base::variant::Variant params;  // a map, or null
  QString screenshot;             // a PNG file; with demo a directory
  int quit_after_ms = -1;         // < 0: run until the last window closes
  bool demo = false;
};

// The module's default place next to the executable: <exe dir>/../lib/libjoin_meeting.so.
QString DefaultModulePath();
QString DefaultScenarioPath();

// Parses the host's command line (arguments[0] is the program). Answers nothing, with
// the reason in |error|, for a malformed one; --help prints the usage and exits.
std::optional<HostOptions> ParseHostOptions(const QStringList& arguments, QString* error);

// Sends log lines to stderr as "[level] file:line function: text".
void InstallStderrLogSink();

// The sample host: simulated client services, host pages, the presenter and the module.
class HostApp {
 public:
  explicit HostApp(HostOptions options);
  ~HostApp();
  HostApp(const HostApp&) = delete;
  HostApp& operator=(const HostApp&) = delete;

  // Sets everything up and schedules what the options ask for. False when the host
  // cannot run at all; exit_code() says with what to exit.
  bool Start();
  int exit_code() const { return exit_code_; }

  // The window showing |uri|: the page's own, else the host's placeholder, else the
  // active or any visible top-level window. Null when there is none.
  QWidget* FindWindow(const std::string& uri) const;
  bool SaveScreenshot(const std::string& uri, const QString& path) const;

 private:
  // Loads the library at --module; false (with |error|) unless it is the module.
  bool OpenModuleLibrary(std::string* error);
  void LoadModule();
  void UnloadModule();
  void OpenRequestedPage();
  void JoinThenOpenMeetingWindow();
  void CannotOpen(const std::string& uri);
  void TakeScreenshot();
  void ShowLauncher();
  void StartDemo();
  // The page tour, with the scenario's account on the web activity card.
  std::vector<DemoStep> TourSteps() const;
  // Ends the demo: reports what the secrets check saw, then quits.
  void FinishDemo();
  // The demo's road starters share these: a road target with the scenario's nickname, the
  // scenario's first meeting of |kind| that lets a join through, a road that finds pages
  // among the host's visible windows, and leaving the meeting as the user would (closing
  // the meeting window too, unless the next road finds it already closing).
  DemoRoad::Target RoadTarget(const std::string& shot_prefix) const;
  const ScenarioMeeting* FirstMeetingOfKind(const std::string& kind) const;
  std::unique_ptr<DemoRoad> MakeRoad(DemoRoad::Target target, std::function<void(bool)> done);
  void LeaveMeeting();
  void LeaveAndCloseMeeting();
  // The waiting-room leg of the demo: a join that waits for the host, up to admission.
  void StartWaitingRoomRoad(std::function<void()> next);
  // The join-mode leg: a meeting the account is in elsewhere, moved to this device on the
  // join-mode page.
  void StartJoinModeRoad(std::function<void()> next);
  void WaitForAdmission(std::function<void()> next, int waited_ms);
  // While waiting: the promotion banner and a rename; then the admission.
  void WalkWaitingRoom(std::function<void()> next);
  // The meeting window holds the waiting room while the meeting session is in one.
  void OnPageChanged(const std::string& uri, bool open);
  // The webinar legs of the demo: into the meeting after a warm-up, home after a countdown.
  void StartWebinarRoads(std::function<void()> next);
  // Walks road_targets_ from |index| on, then runs |then|.
  void WalkRoad(size_t index, std::function<void()> then);
  // The rejoin leg: an interrupted meeting held by the disaster-recovery page, rejoined.
  void StartRejoinRoad(std::function<void()> then);
  // The legs on single pages: another identity on the select-account page, the current
  // account on the web activity card.
  std::vector<PageClickLeg::Step> PageLegSteps() const;
  // Walks the page legs from |index| on, then runs |then|.
  void WalkPageLegs(size_t index, std::function<void()> then);
  // The page parameters of the scenario's interrupted meeting; null when it names none.
  base::variant::Variant DisasterRecoveryParams() const;
  void Quit(int code);

  HostOptions options_;
  int exit_code_ = kExitOk;
  HostPresenter presenter_;
  HostPages pages_;
  std::unique_ptr<SimulatedHost> simulated_;
  std::unique_ptr<DemoRoad> road_;
  // The roads the demo walks before its page tour.
  std::vector<DemoRoad::Target> road_targets_;
  // What the application did when the last window closed before the demo changed it.
  bool quit_on_last_window_closed_ = false;
  std::unique_ptr<DemoRoad> rejoin_road_;
  std::unique_ptr<DemoWalk> demo_;
  std::unique_ptr<DemoRoad> waiting_road_;
  std::unique_ptr<DemoRoad> join_mode_road_;
  std::unique_ptr<HostWaitingRoom> waiting_room_;
  std::unique_ptr<WaitingRoomLeg> waiting_room_leg_;
  std::unique_ptr<PageClickLeg> page_leg_;
  // With --demo: watches the log and the analytics for the scenario's secrets.
  std::unique_ptr<SecretsCheck> secrets_check_;
  bool admitted_ = false;
  framework::module::IModuleRuntime* module_runtime_ = nullptr;
  std::unique_ptr<QWidget> launcher_;
  QLibrary module_;
  bool module_set_up_ = false;
  // Ends pending timers and connections together with the host.
  std::unique_ptr<QObject> timers_ = std::make_unique<QObject>();
};

}  // namespace orvane_host
