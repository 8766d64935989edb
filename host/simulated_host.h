#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "framework/model.h"
#include "framework/module/host_model.h"
#include "host/host_player_server.h"
#include "host/scenario.h"
#include "orvanesdk/configure_service.h"
#include "orvanesdk/meeting_service.h"

namespace orvane {
class PersonalizedConfigService;
}
namespace orvanesdk::utils::service {
class AuthService;
}

namespace orvane_host {

namespace internal {
struct MeetingSession;
}  // namespace internal

// The client's numbered models, simulated from a scenario: fixed answers from the
// scenario's "answers", and a few commands answered in code from its user and meetings.
class SimulatedHost {
 public:
  // How long the simulated meeting lookup takes before its answer event arrives.
  static constexpr int kMeetingLookupDelayMs = 200;
  // How long an accepted join takes before its outcome events arrive.
  static constexpr int kJoinDelayMs = 300;
  // The join's outcome, to every subscriber of the meeting session (meeting_session::Event):
  // a meeting that is entered sends kRouterToInMeeting then kJoinMeetingComplete with
  // result 0; a waiting room sends kRouterToInMeeting with "room_type" 1 and
  // kWaitingRoomJoined, then plays the scenario's waiting room up to the admission
  // (kSelfMoveToMeetingRoom, then kJoinMeetingComplete with result 0); a wrong password
  // sends kJoinMeetingComplete with kWrongPasswordResult alone; a webinar sends
  // kSelfMoveToWarmupMedia alone; a meeting whose scenario names a "join_result" sends
  // kJoinMeetingComplete with it alone. A webinar's join completes when its warm-up lets
  // the user in (the scenario's "warmup" steps).
  static constexpr int32_t kWrongPasswordResult = 13402;
  // How long the identity list's refresh takes before it is reported finished.
  static constexpr int kIdentityRefreshDelayMs = 100;
  // How long the simulated picture download takes before its report arrives.
  static constexpr int kDownloadDelayMs = 100;
  // Where the pictures a download "fetches" are: the file name of the address picks one;
  // any other address gets a placeholder.
  static constexpr char kShippedImagesPrefix[] = ":/host/promotion/";

  explicit SimulatedHost(Scenario scenario);
  ~SimulatedHost();  // uninstalls
  SimulatedHost(const SimulatedHost&) = delete;
  SimulatedHost& operator=(const SimulatedHost&) = delete;

  // Registers a model for every id of kAllAppModelIds (a priority one where the client
  // has one), replacing whatever was registered under those ids.
  void Install();
  void Uninstall();

  // The installed model of |model_id|, or null.
  framework::module::HostModelScript* script(int32_t model_id) const;
  // Runs with the route event of a rejoin that the module started through the kick-out
  // join (the host opens the meeting then); replaces an earlier one.
  void set_on_rejoined(std::function<void(const base::variant::Variant& route)> on_rejoined) {
    *on_rejoined_ = std::move(on_rejoined);
  }
  const Scenario& scenario() const { return *scenario_; }
  // The platform services the module reaches besides the numbered models.
  orvanesdk::ScriptedMeetingService& meeting_service() { return meeting_service_; }
  orvanesdk::ScriptedConfigureService& configure_service() { return configure_service_; }

 private:
  struct Installed {
    std::shared_ptr<framework::Model> model;
    std::shared_ptr<framework::module::HostModelScript> script;
  };

  // One function per area answered in code.
  void AnswerAuthorization(framework::module::HostModelScript& auth);
  void AnswerAccountProfile(framework::module::HostModelScript& profile);
  void AnswerConfigSwitch(framework::module::HostModelScript& remote_config);
  void AnswerLocalSettings(framework::module::HostModelScript& settings);
  void AnswerDevicesAndEvents();
  void AnswerMeetingCodeHistory(framework::module::HostModelScript& history);
  void AnswerQueryMeetingByCode(const Installed& pre_meeting);
  void AnswerClipboard(framework::module::HostModelScript& pre_meeting);
  void AnswerMeetingSession(const Installed& session);
  void AnswerIdentities(const Installed& identity);
  // The waiting room of a meeting with one: its queries, and after the join its chat,
  // meeting-limit notice and admission.
  void AnswerWaitingRoom(framework::module::HostModelScript& session,
                         const std::shared_ptr<internal::MeetingSession>& state);
  static void PlayWaitingRoom(std::weak_ptr<framework::module::HostModelScript> session,
                              std::weak_ptr<framework::module::HostModelScript> chat,
                              std::weak_ptr<framework::module::HostModelScript> setting,
                              std::shared_ptr<internal::MeetingSession> state,
                              std::shared_ptr<const Scenario> scenario,
                              const ScenarioMeeting* meeting);
  void AnswerSelectJoinMode(framework::module::HostModelScript& multi_join_config,
                            framework::module::HostModelScript& pre_meeting);
  void AnswerWebinarWarmup(const Installed& warmup);
  void AnswerDownload(const Installed& download);
  void AnswerNicknames(framework::module::HostModelScript& user,
                       framework::module::HostModelScript& nickname_history);
  void InstallPromotionService();
  // "web_url_info" for the warm-up player, served by the host itself on the loopback, and
  // the bridge's traffic printed as "bridge: " lines.
  void InstallWebPlayer();
  // The web activity card: the pending activity, the collection, identities, the login
  // with another account and the area cards centre on.
  void AnswerWebActivity();
  void AnswerKickOutJoin(const Installed& session);

  // Shared with answers that outlive this object in posted tasks.
  std::shared_ptr<const Scenario> scenario_;
  std::map<int32_t, Installed> models_;
  orvanesdk::ScriptedMeetingService meeting_service_;
  orvanesdk::ScriptedConfigureService configure_service_;
  std::shared_ptr<orvane::PersonalizedConfigService> promotion_service_;
  std::shared_ptr<orvanesdk::utils::service::AuthService> auth_service_;
  std::unique_ptr<HostPlayerServer> player_server_;  // while the scenario names one
  std::shared_ptr<std::function<void(const base::variant::Variant&)>> on_rejoined_ =
      std::make_shared<std::function<void(const base::variant::Variant&)>>();
  // The subscriber of a rejoin's route event.
  std::shared_ptr<int> rejoin_subscriber_ = std::make_shared<int>(0);
};

// "100100100" -> "100 100 100": the code as the client shows it.
std::string MaskMeetingCode(const std::string& code);

}  // namespace orvane_host
