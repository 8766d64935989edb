#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

#include "base/variant/variant.h"
#include "framework/module/app_model_ids.h"
#include "framework/module/host_model.h"
#include "framework/module/host_models/auth_model.h"
#include "framework/module/host_models/meeting_session_model.h"
#include "framework/module/host_models/pre_meeting_model.h"
#include "framework/module/module_service.h"
#include "harness.h"
#include "join_page_env.h"
#include "ui/desktop/view/join_meeting_dialog.h"
#include "widget_kit/meeting_code_edit.h"
#include "widget_kit/qf_line_edit.h"
#include "widget_kit/qf_push_button.h"

// The module's CPU time on the road of one join: from the Join press on the page (the real
// view on the module's own join view model) to the host's join command, with a host that
// answers every call at once and the lookup's answer on the next turn of the event loop.

namespace {

namespace fm = framework::module;
using base::variant::Variant;

constexpr int kRounds = 31;
constexpr double kFrameUs = 16667;
constexpr char kMeetingCode[] = "123456789";

namespace auth = fm::auth;
namespace pre_meeting = fm::pre_meeting;

// Every host model, answering at once what the road asks.
class InstantHost {
 public:
  InstantHost() {
    for (int32_t id : fm::kAllAppModelIds) {
      std::shared_ptr<framework::Model> model;
      if (fm::IsPriorityAppModel(id)) {
        model = std::make_shared<fm::HostPriorityModel>(id);
      } else {
        model = std::make_shared<fm::HostModel>(id);
      }
      fm::RegisterAppModuleModel(id, model);
      models_[id] = model;
    }
    Script(auth::kModelId).SetAnswerValue(auth::Cmd::kIsAuthenticated, Variant(), true);
    Script(auth::kModelId)
        .SetAnswerValue(auth::Cmd::kQueryAuthData,
                        Variant{{"auth_state", int32_t{auth::AuthState::kAuthorized}},
                                {"auth_type", int32_t{auth::AuthType::kAccount}}});
    fm::HostModelScript& lookup = Script(pre_meeting::kModelId);
    lookup.SetAnswerValue(pre_meeting::Cmd::kIsQueryingMeetingItem, Variant{{"result", false}});
    lookup.SetAnswer(
        pre_meeting::Cmd::kQueryMeetingItemByCode, [this, &lookup](const Variant&, Variant* out) {
          const uint64_t call_id = next_call_id_++;
          if (out) *out = Variant{{"call_id", call_id}, {"result", 0}};
          // The call is recorded once this answer returns; its caller gets the lookup
          // on the next turn.
          QTimer::singleShot(0, [&lookup] {
            const auto calls = lookup.CallsOf(pre_meeting::Cmd::kQueryMeetingItemByCode);
            if (calls.empty()) return;
            Variant item{{"meeting_code", kMeetingCode},
                         {"meeting_id", uint64_t{1001}},
                         {"subject", "Weekly sync"},
                         {"state", 2}};
            lookup.FireTo(calls.back().caller, pre_meeting::Event::kQueryMeetingItemByCodeComplete,
                          Variant{{"result", 0}, {"meeting_item", item}});
          });
          return true;
        });
    Script(fm::meeting_session::kModelId)
        .SetAnswer(fm::meeting_session::Cmd::kJoinMeeting, [this](const Variant&, Variant*) {
          join_cpu_ = bench::ThreadCpuSeconds();
          joined_ = true;
          return true;
        });
  }
  ~InstantHost() {
    for (const auto& entry : models_) fm::UnregisterAppModuleModel(entry.first);
  }
  InstantHost(const InstantHost&) = delete;
  InstantHost& operator=(const InstantHost&) = delete;

  void Reset() {
    joined_ = false;
    for (const auto& entry : models_) Script(entry.first).ClearCalls();
  }
  bool joined() const { return joined_; }
  double join_cpu() const { return join_cpu_; }

 private:
  fm::HostModelScript& Script(int32_t id) {
    return *dynamic_cast<fm::HostModelScript*>(models_.at(id).get());
  }

  std::map<int32_t, std::shared_ptr<framework::Model>> models_;
  uint64_t next_call_id_ = 1;
  bool joined_ = false;
  double join_cpu_ = 0;
};

// One road: a fresh page, code and name typed, then the timed press. Microseconds of this
// thread's CPU; -1 when the join command never came. Without |paint| the window does not
// repaint on the way (the button's loading look, the locked fields): what is left is the
// module's own work and the widgets' state changes.
double RoadCpuUs(InstantHost& host, bool paint) {
  bench::QuietStdout quiet;
  bench::OurPage page;
  double us = -1;
  if (page.Show() && page.dialog()) {
    join_meeting::JoinMeetingDialog* dialog = page.dialog();
    dialog->meeting_code_edit()->SetText(QString::fromLatin1(kMeetingCode), true);
    dialog->nickname_edit()->SetText(QStringLiteral("Ada"), false);
    bench::Flush();
    if (!paint) dialog->setUpdatesEnabled(false);
    host.Reset();
    const double start = bench::ThreadCpuSeconds();
    QTest::mouseClick(dialog->join_button(), Qt::LeftButton);
    for (int turn = 0; turn < 1000 && !host.joined(); ++turn) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    if (host.joined()) us = (host.join_cpu() - start) * 1e6;
    if (page.dialog()) page.dialog()->setUpdatesEnabled(true);
  }
  page.Close();
  return us;
}

void JoinRoadCpu() {
  bench::PageEnvironment environment;
  bench::SetPageViewModel(bench::PageViewModel::kModule);
  std::vector<double> samples[2];
  bool failed = false;
  {
    InstantHost host;
    failed = RoadCpuUs(host, false) < 0 || RoadCpuUs(host, true) < 0;
    // Both kinds take turns.
    for (int i = 0; i < 2 * kRounds && !failed; ++i) {
      const double us = RoadCpuUs(host, i % 2 == 1);
      failed = us < 0;
      samples[i % 2].push_back(us);
    }
  }
  bench::SetPageViewModel(bench::PageViewModel::kBench);
  if (failed) {
    bench::RecordRefusal("join_road_cpu", "the host's join command never came");
    return;
  }
  const char* names[] = {"join_road_cpu", "join_road_cpu_with_paint"};
  const char* what[] = {"without repainting", "with the window repainting on the way"};
  for (int kind = 0; kind < 2; ++kind) {
    const bench::Spread spread = bench::SpreadOf(samples[kind]);
    char note[220];
    std::snprintf(note, sizeof note,
                  "%.0f us [%.0f, %.0f] of CPU from the Join press to the join command %s: "
                  "%.2f%% of a frame",
                  spread.median, spread.q1, spread.q3, what[kind], 100 * spread.median / kFrameUs);
    bench::RecordFigure(names[kind], spread.median, "us", note);
  }
}
ORVANE_BENCHMARK("join_road_cpu", JoinRoadCpu);

}  // namespace
