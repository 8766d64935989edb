/*
 * Runs the join-meeting module inside a simulated host process. Start checks the scenario and the
 * library, puts the presenter, the pages and the simulated session in place, and activates the
 * module last; what the options ask for waits for the event loop. The demo is a chain of callbacks
 * in which each leg receives the next one as a function, so a leg that fails records an exit code
 * and the walk still goes on. The legs share the simulated scenario, the timers_ context that ends
 * pending callbacks, and exit_code_, which Quit hands to the event loop. UnloadModule undoes the
 * activation once, either when the application is about to quit or on destruction.
 */
#include "host/host_app.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>

#include "base/json/json.h"
#include "base/log/log.h"
#include "framework/controller.h"
#include "framework/module/app_model_ids.h"
#include "framework/module/module_service.h"
#include "framework/module/navigator.h"
#include "host/demo_walk.h"
#include "host/host_waiting_room.h"
#include "host/printable_text.h"
#include "host/secrets_check.h"
#include "host/page_click_leg.h"
#include "host/simulated_host.h"
#include "host/waiting_room_leg.h"
#include "orvane/module_config.h"
#include "zyui/ext/zy_host_window.h"
#include "orvane_common/utils/common_utils.h"

#ifndef ORVANE_HOST_DEFAULT_SCENARIO
// A build that defines the macro itself keeps its own path; this fallback is a relative one.
#define ORVANE_HOST_DEFAULT_SCENARIO "scenarios/default.json"
#endif

namespace orvane_host {

using base::variant::Variant;
namespace fm = framework::module;

namespace {

// The one key under which the manifest is registered and the module is set up and torn down; these
// calls have to agree on it.
constexpr const char* kModuleName = "join_meeting";
constexpr int kScreenshotSettleMs = 300;
constexpr int kMeetingWindowSettleMs = 2300;
constexpr int32_t kRoomModeWaitingRoom = 1;
// The meeting window while it holds the waiting room.
const QSize kMeetingWindowSize(1024, 680);
// WaitForAdmission checks every 50 ms and gives up at 15000 ms, which is 300 timer rounds.
constexpr int kAdmissionPollMs = 50;
constexpr int kAdmissionTimeoutMs = 15000;


using ModuleEntry = void (*)();

}  // namespace

// Tells the user on stderr and logs it where it happened; what it echoes of arguments or
// files has its control characters escaped.
#define HOST_REPORT(level, message)                                        \
  do {                                                                     \
    const std::string host_report_text = EscapeControlCharacters(message); \
    std::fprintf(stderr, "orvane_host: %s\n", host_report_text.c_str());   \
    BASE_LOG(level) << host_report_text;                                   \
  } while (false)

// Needs a living application object, because the path starts at the executable's directory: a host
// in /opt/x/bin looks for /opt/x/lib/libjoin_meeting.so.
QString DefaultModulePath() {
  return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../lib/libjoin_meeting.so");
}

QString DefaultScenarioPath() { return QStringLiteral(ORVANE_HOST_DEFAULT_SCENARIO); }

// Returns the options, or nullopt with the reason in |error|, which may be null. Nothing is loaded
// or opened here; only the shape of the arguments is judged, and whether the paths lead anywhere
// is found out in HostApp::Start.
std::optional<HostOptions> ParseHostOptions(const QStringList& arguments, QString* error) {
  QCommandLineParser parser;
  parser.setApplicationDescription("Loads the join-meeting module and simulates its host.");
  parser.addHelpOption();
  QCommandLineOption module(QStringLiteral("module"), "The module library.", "PATH",
                            DefaultModulePath());
  QCommandLineOption scenario(QStringLiteral("scenario"), "The scenario of the simulated host.",
                              "FILE", DefaultScenarioPath());
  QCommandLineOption open(QStringLiteral("open"), "Opens the page of URI.", "URI");
  QCommandLineOption params(QStringLiteral("params"),
                            "A JSON object: the params of the opened page.", "JSON");
  QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                "Saves a PNG of the opened page (with --demo: a directory).",
                                "FILE");
  QCommandLineOption quit_after(QStringLiteral("quit-after"), "Quits after MS milliseconds.", "MS");
  QCommandLineOption demo(QStringLiteral("demo"), "Walks through the module's pages.");
  parser.addOptions({module, scenario, open, params, screenshot, quit_after, demo});

  auto fail = [error](const QString& message) {
    if (error) *error = message;
    return std::nullopt;
  };
  // parse() reports a bad argument back to the caller, where process() would print it and end the
  // program itself.
  if (!parser.parse(arguments)) return fail(parser.errorText());
  // showHelp prints the help and exits the process with 0, so nothing below runs for --help.
  if (parser.isSet("help")) parser.showHelp(0);
  if (!parser.positionalArguments().isEmpty()) {
    return fail("unexpected argument: " + parser.positionalArguments().first());
  }

  HostOptions options;
  options.module_path = parser.value(module);
  options.scenario_path = parser.value(scenario);
  options.open_uri = parser.value(open);
  // An absent --open and an empty one both give an empty value; isSet tells them apart, so an
  // empty URI is an error and not a request for the launcher.
  if (parser.isSet(open) && options.open_uri.isEmpty()) return fail("--open wants a URI");
  options.screenshot = parser.value(screenshot);
  options.demo = parser.isSet(demo);
  if (parser.isSet(quit_after)) {
    bool ok = false;
    options.quit_after_ms = parser.value(quit_after).toInt(&ok);
    // Negative numbers are refused because Start and CannotOpen read a negative value as "no time
    // limit". Zero is valid and quits as soon as the event loop runs its timers.
    if (!ok || options.quit_after_ms < 0) return fail("--quit-after wants milliseconds");
  }
  if (parser.isSet(params)) {
    std::string json_error;
    auto value = base::json::ParseToVariant(parser.value(params).toStdString(), &json_error);
    // Valid JSON of another type is refused too: [1] parses but is not a map. The parser's own
    // text is appended only when it gave one.
    if (!value || !value->IsMap()) {
      return fail("--params is not a JSON object" +
                  (json_error.empty() ? QString() : ": " + QString::fromStdString(json_error)));
    }
    options.params = std::move(*value);
  }
  return options;
}

void InstallStderrLogSink() {
  base::log::SetLogSink([](const base::log::LogRecord& record) {
    std::fprintf(stderr, "[%d] %s:%d %s: %s\n", record.level, record.file.c_str(), record.line,
                 record.function.c_str(), record.text.c_str());
  });
}

HostApp::HostApp(HostOptions options) : options_(std::move(options)) {}

// The order matters. The session subscription goes first because its handler holds this object.
// The legs and the waiting room go before the module whose pages and runtime they use, and the
// presenter, the pages and the simulated session stay until the module has been torn down, so its
// teardown can still reach them.
HostApp::~HostApp() {
  if (auto session = fm::GetAppModuleModel(fm::kMeetingSessionModelId)) session->Unsubscribe(this);
  // The flag is true only if StartDemo found the setting on and switched it off, so a setting that
  // was off before stays off.
  if (quit_on_last_window_closed_) QApplication::setQuitOnLastWindowClosed(true);
  waiting_room_leg_.reset();
  page_leg_.reset();
  waiting_room_.reset();
  UnloadModule();
  demo_.reset();
  rejoin_road_.reset();
  road_.reset();
  timers_.reset();
  launcher_.reset();
  // A presenter that someone else has installed since is left in place.
  if (framework::GetPresenter() == &presenter_) framework::SetPresenter(nullptr);
  pages_.Uninstall();
  simulated_.reset();
  secrets_check_.reset();
}

// Returns false, with exit_code_ set to kExitUsage, when the scenario or the library is unusable;
// nothing has been installed by then. On true the caller still has to run the event loop, since
// the opening of pages is only queued.
bool HostApp::Start() {
  std::string error;
  auto scenario = LoadScenario(options_.scenario_path.toStdString(), &error);
  if (!scenario) {
    HOST_REPORT(base::log::kLevelError, "bad scenario: " + error);
    exit_code_ = kExitUsage;
    return false;
  }

  // A path that is not the module is refused before anything starts.
  if (!OpenModuleLibrary(&error)) {
    HOST_REPORT(base::log::kLevelError, "bad module: " + error);
    exit_code_ = kExitUsage;
    return false;
  }

  if (options_.demo) {
    // Watching starts before the module loads, so its first lines are seen too.
    auto secrets = SecretsCheck::SecretsOfFile(options_.scenario_path.toStdString());
    // When the file yields no list of secrets, the check still runs, with nothing to look for.
    secrets_check_ =
        std::make_unique<SecretsCheck>(secrets.value_or(std::vector<SecretsCheck::Secret>()));
    secrets_check_->Install();
  }

  // Presenter, pages and simulated session are installed before LoadModule, so they are there when
  // the module's Activate runs.
  framework::SetPresenter(&presenter_);
  pages_.Install();
  pages_.set_on_page_changed([this](const std::string& uri, bool open) { OnPageChanged(uri, open); });
  // The client's own language stays unless the scenario names one.
  if (!scenario->language.empty()) orvane_common::utils::SetVersionLanguage(scenario->language);
  // The scenario is moved away here. The language has to be read before this line, and later code
  // reads the scenario through simulated_.
  simulated_ = std::make_unique<SimulatedHost>(std::move(*scenario));
  simulated_->Install();
  // A rejoin the module started opens the meeting, as the client's meeting window would.
  simulated_->set_on_rejoined([](const Variant& route) {
    fm::Navigator::Of(fm::Navigator::application_context, 1).Push(DemoRoad::kInMeetingUri, route);
  });
  LoadModule();
  // Tears the module down while the application object still exists. The destructor calls
  // UnloadModule again, which then returns at once.
  QObject::connect(qApp, &QCoreApplication::aboutToQuit, timers_.get(), [this] { UnloadModule(); });

  if (options_.quit_after_ms >= 0) {
    // The exit code is read when the timer fires, not now, so a failure noted in the meantime
    // still becomes the process's result.
    QTimer::singleShot(options_.quit_after_ms, timers_.get(), [this] { Quit(exit_code_); });
  }
  // What the options ask for runs once the event loop does.
  QTimer::singleShot(0, timers_.get(), [this] {
    // The demo wins over --open, and the launcher is what remains when neither is given.
    if (options_.demo) {
      if (!options_.open_uri.isEmpty()) {
        BASE_LOG(base::log::kLevelNotice) << "--open is ignored with --demo";
      }
      StartDemo();
    } else if (!options_.open_uri.isEmpty()) {
      OpenRequestedPage();
    } else {
      ShowLauncher();
    }
  });
  return true;
}

// Maps the library and checks that it exports Activate, without calling it. Each failure fills
// |error| with its own wording, and Start turns it into a usage error.
bool HostApp::OpenModuleLibrary(std::string* error) {
  const QString& path = options_.module_path;
  const QFileInfo info(path);
  // A directory would fail the isFile test below as well; asking first gives it a message of its
  // own instead of "no module found".
  if (info.isDir()) {
    *error = path.toStdString() + " is a directory";
    return false;
  }
  if (!info.isFile()) {
    *error = "no module found at " + path.toStdString();
    return false;
  }
  module_.setFileName(path);
  if (!module_.load()) {
    *error = module_.errorString().toStdString();
    return false;
  }
  if (!module_.resolve("Activate")) {
    *error = path.toStdString() + " is not the join-meeting module (no Activate)";
    return false;
  }
  return true;
}

// The manifest is registered before activate(), which reads it, and the runtime is asked for after
// it. A null runtime is logged and tolerated: pages still work, but OnPageChanged then makes no
// waiting room.
void HostApp::LoadModule() {
  const QString& path = options_.module_path;
  auto activate = reinterpret_cast<ModuleEntry>(module_.resolve("Activate"));
  if (!activate) {
    HOST_REPORT(base::log::kLevelWarning, "no module found at " + path.toStdString());
    return;
  }
  BASE_LOG(base::log::kLevelInfo) << "module: activating " << path.toStdString();
  // The manifest the module reads when it activates; its resources are compiled in.
  auto manifest = std::make_shared<framework::module::ModuleManifest>();
  manifest->name = kModuleName;
  orvane::SetModuleConfig(kModuleName, manifest);
  activate();
  module_runtime_ = fm::ModuleHost::Instance().SetUpModule(kModuleName);
  if (!module_runtime_) {
    BASE_LOG(base::log::kLevelWarning) << "module: " << kModuleName << " made no runtime";
  }
  // Set even when there is no runtime, because Activate has run and needs its Deactivate.
  module_set_up_ = true;
}

// Runs its body once per activation. The flag is cleared first, so a second call, or one made
// during the teardown, returns at once. The waiting room goes before the runtime it was built
// with, and the module's teardown comes before Deactivate.
void HostApp::UnloadModule() {
  if (!module_set_up_) return;
  module_set_up_ = false;
  waiting_room_.reset();
  module_runtime_ = nullptr;
  fm::ModuleHost::Instance().TearDownModule(kModuleName);
  if (auto deactivate = reinterpret_cast<ModuleEntry>(module_.resolve("Deactivate"))) deactivate();
  // The library stays mapped: objects it made may still be released after this.
  BASE_LOG(base::log::kLevelInfo) << "module: deactivated";
}

// Wraps the scenario's dialog the way the page expects it: {"router_params":
// {"disaster_recovery_dialog": <dialog>}}. A null result means the scenario names no interrupted
// meeting, and StartRejoinRoad skips its leg on it.
Variant HostApp::DisasterRecoveryParams() const {
  const Variant& dialog = simulated_->scenario().disaster_recovery;
  if (dialog.IsNull()) return Variant();
  return Variant{{"router_params", Variant{{"disaster_recovery_dialog", dialog}}}};
}

// Opens the page of --open. The in-meeting page with a meeting_code in its params takes the longer
// way through a join; without a code it is pushed like any other page.
void HostApp::OpenRequestedPage() {
  std::string uri = options_.open_uri.toStdString();
  if (uri == DemoRoad::kInMeetingUri && !options_.params.GetString("meeting_code").empty()) {
    JoinThenOpenMeetingWindow();
    return;
  }
  Variant params = options_.params;
  // Without --params the disaster-recovery page holds the scenario's interrupted meeting.
  if (params.IsNull() && uri == DemoRoad::kDisasterRecoveryUri) params = DisasterRecoveryParams();
  auto future = fm::Navigator::Of(fm::Navigator::application_context, 1).Push(uri, params);
  if (future.HasError()) {
    CannotOpen(uri);
    return;
  }
  // The page may close long after this method has returned, so the callback holds its own copy of
  // the URI.
  future.Then(nullptr, [uri](const Variant& result) {
    BASE_LOG(base::log::kLevelInfo) << uri << " closed with " << result;
  });
  if (!options_.screenshot.isEmpty()) {
    QTimer::singleShot(kScreenshotSettleMs, timers_.get(), [this] { TakeScreenshot(); });
  }
}

// The meeting window of a meeting the simulated session joins first: it opens when the
// session routes the join to it, on the waiting room when the meeting has one.
void HostApp::JoinThenOpenMeetingWindow() {
  auto session = fm::GetAppModuleModel(fm::kMeetingSessionModelId);
  if (!session) {
    CannotOpen(DemoRoad::kInMeetingUri);
    return;
  }
  // The subscription comes before the join call, so a route sent while that call is still running
  // is not missed. |this| is the key by which the handler, the failure path and the destructor
  // unsubscribe.
  session->SubscribeWithLocation(
      fm::meeting_session::Event::kRouterToInMeeting, this,
      [this](Variant*) {
        // One join opens one window: the handler gives up its subscription before it pushes the
        // page, so a later route event does not push a second.
        if (auto model = fm::GetAppModuleModel(fm::kMeetingSessionModelId)) model->Unsubscribe(this);
        const std::string uri = DemoRoad::kInMeetingUri;
        auto future = fm::Navigator::Of(fm::Navigator::application_context, 1).Push(uri, options_.params);
        if (future.HasError()) {
          CannotOpen(uri);
          return;
        }
        if (!options_.screenshot.isEmpty()) {
          // Long enough for the chat bullets to arrive, short of the admission.
          QTimer::singleShot(kMeetingWindowSettleMs, timers_.get(), [this] { TakeScreenshot(); });
        }
      },
      FROM_HERE);
  Variant out;
  // A refused join brings no route to wait for, so the subscription is taken back here.
  if (!session->SyncCall(fm::meeting_session::Cmd::kJoinMeeting, &options_.params, &out)) {
    session->Unsubscribe(this);
    CannotOpen(DemoRoad::kInMeetingUri);
  }
}

// Without --quit-after the host ends right away. With it the host runs on until that timer, which
// then quits with the code stored here.
void HostApp::CannotOpen(const std::string& uri) {
  HOST_REPORT(base::log::kLevelError, "cannot open " + uri);
  exit_code_ = kExitCannotOpen;
  if (options_.quit_after_ms < 0) Quit(exit_code_);
}

void HostApp::TakeScreenshot() {
  std::string uri = options_.open_uri.toStdString();
  QFileInfo target(options_.screenshot);
  // Creates the missing directories of the target path, since saving an image does not create
  // them.
  target.absoluteDir().mkpath(".");
  if (SaveScreenshot(uri, target.absoluteFilePath())) {
    BASE_LOG(base::log::kLevelInfo)
        << "screenshot of " << uri << " saved to " << target.absoluteFilePath().toStdString();
    return;
  }
  HOST_REPORT(base::log::kLevelError,
              "no screenshot of " + uri + " saved to " + target.absoluteFilePath().toStdString());
  // Keeps the code of an earlier failure; a missing picture counts only when all went well until
  // then.
  if (exit_code_ == kExitOk) exit_code_ = kExitNoScreenshot;
}

// Looks from the most exact source to the loosest: the page's controller, the entry page
// registered for the URI, the host's own page windows, the active window, then any visible
// top-level window that is not a toast. The last two ignore |uri|, so a result is not proof that
// this page is open.
QWidget* HostApp::FindWindow(const std::string& uri) const {
  if (auto controller = framework::IocContainer<framework::Controller>::IocGet(uri, false)) {
    // The page hands out its window as a QWidget* made opaque.
    auto answer = controller->CallWithResult("get_qt_window", nullptr);
    if (answer && answer->IsPointer() && answer->ToPointer()) {
      return static_cast<QWidget*>(answer->ToPointer());
    }
  }
  if (auto* page = zyui::ext::FindEntryPage(uri)) return page->widget();
  if (QWidget* window = pages_.WindowFor(uri)) return window;
  if (QWidget* window = QApplication::activeWindow()) return window;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible() && window->objectName() != "toast") return window;
  }
  return nullptr;
}

// False when no window was found or the PNG could not be written. grab() renders the widget
// itself, so other windows lying over it do not show in the picture.
bool HostApp::SaveScreenshot(const std::string& uri, const QString& path) const {
  QWidget* window = FindWindow(uri);
  if (!window) return false;
  return window->grab().save(path, "PNG");
}

void HostApp::ShowLauncher() {
  // Without --open or --demo the host offers the module's pages one click away.
  launcher_ = std::make_unique<QWidget>();
  launcher_->setWindowTitle("orvane host");
  auto* layout = new QVBoxLayout(launcher_.get());
  layout->addWidget(new QLabel("Open a page of the module:", launcher_.get()));
  for (const DemoStep& step : DemoSteps()) {
    auto* button = new QPushButton(QString::fromStdString(step.uri), launcher_.get());
    // The step is captured by value, so each button keeps its own URI and params after the loop
    // has moved on.
    QObject::connect(button, &QPushButton::clicked, launcher_.get(), [this, step] {
      auto future =
          fm::Navigator::Of(fm::Navigator::application_context, 1).Push(step.uri, step.params);
      if (!future.HasError()) return;
      HOST_REPORT(base::log::kLevelWarning, "cannot open " + step.uri);
      framework::ToastOptions toast;
      toast.text = "Cannot open " + step.uri;
      presenter_.ShowToast(toast);
    });
    layout->addWidget(button);
  }
  launcher_->show();
}

// Fills in what the roads have in common. The meeting code and password stay empty for the caller
// to set, and the road ends on the in-meeting page unless the caller changes that.
DemoRoad::Target HostApp::RoadTarget(const std::string& shot_prefix) const {
  DemoRoad::Target target;
  target.nickname = simulated_->scenario().user.nickname;
  if (target.nickname.empty()) target.nickname = "Demo";
  target.shot_prefix = shot_prefix;
  return target;
}

// The first match in scenario order whose join succeeds (join_result 0), or null. The pointer
// leads into the scenario held by simulated_, so it must not outlive it.
const ScenarioMeeting* HostApp::FirstMeetingOfKind(const std::string& kind) const {
  for (const ScenarioMeeting& meeting : simulated_->scenario().meetings) {
    if (meeting.kind == kind && meeting.join_result == 0) return &meeting;
  }
  return nullptr;
}

std::unique_ptr<DemoRoad> HostApp::MakeRoad(DemoRoad::Target target,
                                            std::function<void(bool)> done) {
  return std::make_unique<DemoRoad>(
      std::move(target), options_.screenshot,
      [this](const std::string& uri) -> QWidget* {
        // A hidden window counts as no page, so a road goes on waiting until the page is really
        // shown. Unlike FindWindow there is no fallback to another window, which a road would take
        // for its arrival.
        QWidget* window = pages_.WindowFor(uri);
        return window && window->isVisible() ? window : nullptr;
      },
      std::move(done));
}

// Does nothing without a session. The result is ignored, so it can be called before a road even
// when no meeting is open.
void HostApp::LeaveMeeting() {
  if (auto session = fm::GetAppModuleModel(fm::kMeetingSessionModelId)) {
    Variant reason{{"reason_code", 1}};
    session->SyncCall(fm::meeting_session::Cmd::kLeaveMeeting, &reason, nullptr);
  }
}

// The page has to go as well: the next road waits for this same URI and would find the old window.
void HostApp::LeaveAndCloseMeeting() {
  LeaveMeeting();
  pages_.Close(DemoRoad::kInMeetingUri);
}

void HostApp::StartDemo() {
  // Pages close and open between the legs; the demo ends when it says so, not when no
  // window happens to be open.
  quit_on_last_window_closed_ = QApplication::quitOnLastWindowClosed();
  QApplication::setQuitOnLastWindowClosed(false);
  // The road of a join first, with the scenario's first password meeting that lets the
  // join through (any such meeting when none asks for a password), then the waiting room,
  // the join-mode page, the webinars' warm-ups, the rejoin, the select-account page and
  // the page tour.
  DemoRoad::Target target = RoadTarget("road");
  for (const ScenarioMeeting& meeting : simulated_->scenario().meetings) {
    if (meeting.join_result != 0 || meeting.state != 2 || meeting.lock_meeting) continue;
    if (meeting.kind != "password" && meeting.kind != "plain") continue;
    // The first usable meeting is taken, and a password meeting then replaces a plain one. With
    // plain A, password B and password C in that order, A is chosen first, B replaces it, and C is
    // passed over because a password is already set.
    const bool better = target.meeting_code.empty() ||
                        (meeting.kind == "password" && target.password.empty());
    if (!better) continue;
    target.meeting_code = meeting.meeting_code;
    target.password = meeting.kind == "password" ? meeting.password : std::string();
  }
  // Captures only |this|, so it can be copied through the nested callbacks below and run after
  // StartDemo has returned.
  auto tour = [this] {
    demo_ = std::make_unique<DemoWalk>(
        TourSteps(), options_.screenshot,
        [this](const std::string& uri, const QString& path) { return SaveScreenshot(uri, path); },
        [this] { FinishDemo(); });
    demo_->Start();
  };
  // With no meeting for the first road all the other legs are skipped too: the tour runs alone and
  // the demo ends with kExitRoadStopped.
  if (target.meeting_code.empty()) {
    std::printf("road: the scenario has no meeting to join\n");
    exit_code_ = kExitRoadStopped;
    tour();
    return;
  }
  road_ = MakeRoad(target, [this, tour](bool reached) {
    // A road that stops early marks the exit code, but the legs after it still run.
    if (!reached) exit_code_ = kExitRoadStopped;
    StartWaitingRoomRoad([this, tour] {
      StartJoinModeRoad([this, tour] {
        fm::Dispatcher::GetInstance()->Finish(DemoRoad::kInMeetingUri);
        StartWebinarRoads([this, tour] {
          StartRejoinRoad([this, tour] { WalkPageLegs(0, tour); });
        });
      });
    });
  });
  road_->Start();
}

// Works on a copy of the demo's steps. Only steps that already carry an account_token get the
// scenario's, and an account that is not a map leaves the built-in params as they are.
std::vector<DemoStep> HostApp::TourSteps() const {
  std::vector<DemoStep> steps = DemoSteps();
  // The card shows the scenario's account, when it names one.
  const Variant& account = simulated_->scenario().web_activity.account_token;
  if (account.IsMap()) {
    for (DemoStep& step : steps) {
      if (step.params.HasKey("account_token")) step.params.Set("account_token", account);
    }
  }
  return steps;
}

// The last link of the demo's chain. A leak replaces whatever exit code the legs left, so it is
// the result even when a road failed as well.
void HostApp::FinishDemo() {
  if (secrets_check_) {
    const std::vector<std::string> leaks = secrets_check_->Leaks();
    for (const std::string& leak : leaks) std::fprintf(stderr, "secrets: leaked %s\n", leak.c_str());
    if (!leaks.empty()) {
      std::fprintf(stderr, "secrets: %zu leaks of the scenario's secrets\n", leaks.size());
      exit_code_ = kExitSecretLeaked;
    } else {
      std::printf("secrets: no secret of the scenario in %zu watched values\n",
                  secrets_check_->secrets().size());
    }
    std::fflush(stdout);
  }
  Quit(exit_code_);
}

void HostApp::StartWebinarRoads(std::function<void()> next) {
  // One webinar whose warm-up lets the user in, one whose warm-up is ended (the page
  // counts down and goes home).
  road_targets_.clear();
  bool entered = false;
  bool dissolved = false;
  for (const ScenarioMeeting& meeting : simulated_->scenario().meetings) {
    if (meeting.kind != "webinar" || meeting.warmup.empty() || meeting.join_result != 0) continue;
    // back() needs the check for an empty warm-up above. The last state decides the road: 1 lets
    // the user in, 2 to 4 end the warm-up, and a webinar that stops on any other state, such as 0,
    // is skipped.
    const int32_t last_state = meeting.warmup.back().state;
    const bool enters = last_state == 1;
    const bool ends = last_state >= 2 && last_state <= 4;
    // At most one webinar of each outcome is walked, the first of its kind in the scenario.
    if ((enters && entered) || (ends && dissolved) || (!enters && !ends)) continue;
    DemoRoad::Target webinar = RoadTarget(enters ? "warmup" : "warmup_dissolve");
    webinar.meeting_code = meeting.meeting_code;
    if (ends) {
      webinar.arrive_uri = DemoRoad::kHomeUri;
      webinar.arrive_name = "home";
    }
    road_targets_.push_back(webinar);
    entered = entered || enters;
    dissolved = dissolved || ends;
  }
  if (road_targets_.empty()) std::printf("road: the scenario has no webinar with a warm-up\n");
  // The previous road's page may still be on its way out.
  QTimer::singleShot(DemoWalk::kSettleMs, timers_.get(),
                     [this, next = std::move(next)] { WalkRoad(0, next); });
}

// Walks one road per call and goes on to index + 1 from a timer; past the end, or with an empty
// list, it calls |then|. Because of the timer, road_ is replaced only after the finished road's
// callback has returned.
void HostApp::WalkRoad(size_t index, std::function<void()> then) {
  if (index >= road_targets_.size()) {
    then();
    return;
  }
  // The meeting of the previous road is left, as the user would, before joining.
  LeaveMeeting();
  const DemoRoad::Target target = road_targets_[index];
  road_ = MakeRoad(target, [this, index, then, target](bool reached) {
    if (!reached) exit_code_ = kExitRoadStopped;
    // The page the road ended on closes before the next road or the tour; the join
    // page of this road may still be on its way out, so the next one waits a moment.
    fm::Dispatcher::GetInstance()->Finish(target.arrive_uri);
    QTimer::singleShot(DemoWalk::kSettleMs, timers_.get(),
                       [this, index, then] { WalkRoad(index + 1, then); });
  });
  road_->Start();
}

// Ties the host's waiting room to the in-meeting page: closing the page drops it, and opening the
// page makes one when the session says the user is still waiting.
void HostApp::OnPageChanged(const std::string& uri, bool open) {
  if (uri != DemoRoad::kInMeetingUri) return;
  if (!open) {
    waiting_room_.reset();
    return;
  }
  // An existing waiting room is kept if the page is reported open again, and without a runtime
  // there is nothing to build one on.
  if (waiting_room_ || !module_runtime_) return;
  auto session = fm::GetAppModuleModel(fm::kMeetingSessionModelId);
  Variant mode;
  if (!session || !session->SyncCall(fm::meeting_session::Cmd::kQueryRoomMode, nullptr, &mode) ||
      mode.ToInt32() != kRoomModeWaitingRoom) {
    return;
  }
  // The window only grows, each side on its own: 800x900 becomes 1024x900.
  QWidget* meeting_window = pages_.WindowFor(DemoRoad::kInMeetingUri);
  if (meeting_window) {
    // Room for the waiting room's window.
    meeting_window->resize(meeting_window->size().expandedTo(kMeetingWindowSize));
  }
  waiting_room_ = std::make_unique<HostWaitingRoom>(module_runtime_, meeting_window, [this] {
    // WaitForAdmission polls this flag; nothing else tells the demo that the user was let in.
    admitted_ = true;
    waiting_room_.reset();
  });
}

void HostApp::StartWaitingRoomRoad(std::function<void()> next) {
  DemoRoad::Target target = RoadTarget("waiting-road");
  const ScenarioMeeting* meeting = FirstMeetingOfKind("waiting_room");
  if (!meeting) {
    std::printf("road: the scenario has no waiting room to wait in\n");
    next();
    return;
  }
  target.meeting_code = meeting->meeting_code;
  // The first road left its meeting open: leave it, as the user would, before joining.
  LeaveAndCloseMeeting();
  // Cleared before the road starts, because the waiting room is made as soon as the page opens and
  // may report the admission before the road's own callback runs.
  admitted_ = false;
  // Has a member of its own because this runs inside the callback of road_; assigning to road_
  // here would destroy the road that is still calling.
  waiting_road_ = MakeRoad(target, [this, next](bool reached) {
    if (!reached) {
      exit_code_ = kExitRoadStopped;
      next();
      return;
    }
    std::printf("road: waiting in the waiting room\n");
    WalkWaitingRoom(next);
  });
  waiting_road_->Start();
}

void HostApp::WalkWaitingRoom(std::function<void()> next) {
  const ScenarioMeeting* meeting = FirstMeetingOfKind("waiting_room");
  // An empty name goes to the leg unless the scenario asks for a rename.
  const std::string rename_to =
      meeting && meeting->waiting_room.rename ? meeting->waiting_room.rename_to : std::string();
  waiting_room_leg_ = std::make_unique<WaitingRoomLeg>(
      [this]() -> QWidget* {
        // The in-meeting window counts only while the waiting room exists; after the admission the
        // leg gets null, although the window may still be open.
        return waiting_room_ ? pages_.WindowFor(DemoRoad::kInMeetingUri) : nullptr;
      },
      options_.screenshot, rename_to, [this, next](bool ok) {
        if (!ok && exit_code_ == kExitOk) exit_code_ = kExitRoadStopped;
        WaitForAdmission(next, 0);
      });
  waiting_room_leg_->Start();
}

// A scenario without such a meeting skips the leg and leaves the exit code alone; a road that
// stops on the way sets it. In both cases |next| runs.
void HostApp::StartJoinModeRoad(std::function<void()> next) {
  DemoRoad::Target target = RoadTarget("mode-road");
  target.move_to_this_device = true;
  const ScenarioMeeting* meeting = FirstMeetingOfKind("other_device");
  if (!meeting) {
    std::printf("road: the scenario has no meeting the account is in elsewhere\n");
    next();
    return;
  }
  target.meeting_code = meeting->meeting_code;
  // The road before left its meeting open: leave it, as the user would, before joining.
  LeaveAndCloseMeeting();
  join_mode_road_ = MakeRoad(target, [this, next](bool reached) {
    if (!reached) exit_code_ = kExitRoadStopped;
    next();
  });
  join_mode_road_->Start();
}

// Calls itself through a timer, so the event loop keeps running and the admission can arrive. The
// flag is tested before the limit, so an admission seen at the last round still counts, and one
// that came during the waiting-room leg continues at once.
void HostApp::WaitForAdmission(std::function<void()> next, int waited_ms) {
  if (admitted_) {
    std::printf("road: admitted from the waiting room to the meeting\n");
    std::fflush(stdout);
    next();
    return;
  }
  if (waited_ms >= kAdmissionTimeoutMs) {
    std::printf("road: gave up waiting for the admission\n");
    exit_code_ = kExitNotAdmitted;
    next();
    return;
  }
  QTimer::singleShot(kAdmissionPollMs, timers_.get(), [this, next, waited_ms] {
    WaitForAdmission(next, waited_ms + kAdmissionPollMs);
  });
}

void HostApp::StartRejoinRoad(std::function<void()> then) {
  // The rejoin of an interrupted meeting: the disaster-recovery page, its delay, the
  // lookup and the rejoin, to the in-meeting page again.
  Variant params = DisasterRecoveryParams();
  if (params.IsNull()) {
    std::printf("road: the scenario names no interrupted meeting\n");
    then();
    return;
  }
  // The service interrupted the meeting the last road entered: it is left.
  LeaveAndCloseMeeting();
  // No code or nickname is set, since a rejoin types nothing; the default arrival, the in-meeting
  // page, is the one wanted.
  DemoRoad::Target target;
  target.shot_prefix = "rejoin";
  rejoin_road_ = MakeRoad(target, [this, then](bool reached) {
    if (!reached) exit_code_ = kExitRoadStopped;
    // The in-meeting page stays up while the tour opens the others.
    fm::Dispatcher::GetInstance()->Finish(DemoRoad::kInMeetingUri);
    then();
  });
  rejoin_road_->StartRejoin(std::move(params));
}

// Takes the params from TourSteps and not from DemoSteps, so the legs see the scenario's account
// too. A URI without a step gives null params.
std::vector<PageClickLeg::Step> HostApp::PageLegSteps() const {
  auto params_of = [this](const char* uri) {
    for (const DemoStep& step : TourSteps()) {
      if (step.uri == uri) return step.params;
    }
    return Variant();
  };
  return {AnotherIdentityLeg(params_of(PageClickLeg::kSelectAccountUri)),
          UseCurrentAccountLeg(params_of(PageClickLeg::kWebActivityCardUri))};
}

// Runs one leg per call, like WalkRoad, and replaces page_leg_ from a timer after the finished
// leg's callback has returned. The steps are rebuilt on each call, so the index is all that is
// carried along.
void HostApp::WalkPageLegs(size_t index, std::function<void()> then) {
  const std::vector<PageClickLeg::Step> steps = PageLegSteps();
  if (index >= steps.size()) {
    then();
    return;
  }
  page_leg_ = std::make_unique<PageClickLeg>(
      steps[index], options_.screenshot, [this, index, then](bool ok) {
        if (!ok && exit_code_ == kExitOk) exit_code_ = kExitRoadStopped;
        // The page is on its way out before the next leg or the tour opens it again.
        QTimer::singleShot(DemoWalk::kSettleMs, timers_.get(),
                           [this, index, then] { WalkPageLegs(index + 1, then); });
      });
  page_leg_->Start();
}

// exit() has an effect only while the event loop runs, which is why Start queues the opening of
// pages instead of doing it directly. Leaving the loop emits aboutToQuit, and that unloads the
// module.
void HostApp::Quit(int code) {
  exit_code_ = code;
  QCoreApplication::exit(code);
}

}  // namespace orvane_host
