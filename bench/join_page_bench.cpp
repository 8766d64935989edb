#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>
#include <QWindow>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "base/log/log.h"
#include "base/variant/variant.h"
#include "comparison.h"
#include "framework/module/module_manifest.h"
#include "framework/module/module_runtime.h"
#include "framework/presenter.h"
#include "framework/view_model.h"
#include "runtime/join_meeting_view_model_builder.h"
#include "ui/desktop/view/join_meeting_qt_controller.h"
#include "viewmodel/join_view_model_ids.h"
#include "widget_kit/qt_ui_util.h"

// The join page opened through its controller against a bare-Qt QDialog with the same widget
// tree, built in the same process: "show" until the window is exposed and painted once.
// Cold runs each happen in a fresh child process; warm runs are the later shows of one.

namespace {

using base::variant::Variant;
namespace ids = join_meeting::join_page;

constexpr char kChildName[] = "join_page_show";

// Texts as the host would answer them.
class BenchPresenter : public framework::IPresenter {
 public:
  void ShowAlert(int64_t, const framework::AlertOptions&) override {}
  void UpdateAlert(int64_t, const Variant&) override {}
  void CloseAlert(int64_t) override {}
  int64_t ShowToast(const framework::ToastOptions&) override { return 0; }
  void CloseToast(int64_t) override {}
  void DisposeLoading(const Variant*) override {}
  std::string GetText(framework::TextKind, uint32_t id) override {
    return "Text " + std::to_string(id % 1000);
  }
  std::string FormatText(framework::TextKind kind, uint32_t id,
                         const std::map<std::string, std::string>&) override {
    return GetText(kind, id);
  }
};

// Publishes what the join view model publishes when its view attaches.
class BenchJoinViewModel : public framework::StatefulViewModel {
 public:
  void OnViewAttached(const Variant*) override {
    Variant history = Variant::MakeArray();
    for (int i = 0; i < 5; ++i) {
      history.Append(Variant{{"meeting_code", "12345678" + std::to_string(i)},
                             {"meeting_code_by_mask", "123****8" + std::to_string(i)},
                             {"subject", "Weekly sync " + std::to_string(i)}});
    }
    SetPropValue(ids::kPropHistoryItems, history);
    SetPropValue(ids::kPropHistoryButtonHidden, false);
    SetPropValue(ids::kPropMeetingCodeLengthMax, Variant{{"meeting_code_length_max", 12}});
    SetPropValue(ids::kPropNicknameMaxLength, 35);
    SetPropValue(ids::kPropAudioDetectVisible, false);
    SetPropValue(ids::kPropMicCheckText, "Turn on my microphone");
    SetPropValue(ids::kPropMicOnDefault, true);
    SetPropValue(ids::kPropBeautySupported, true);
    SetPropValue(ids::kPropBeautyOn, false);
    SetPropValue(ids::kPropCustomNicknameSwitch,
                 Variant{{"custom_nickname_switch", false},
                         {"custom_nickname_switch_visible", true},
                         {"custom_nickname_switch_title", "Remember this name"}});
    SetPropValue(ids::kPropMeetingCodeField,
                 Variant{{"meeting_code", "123456780"}, {"meeting_code_by_mask", "123****80"}});
    const Variant defaults{{"not_auto_connect_local_device", true},
                           {"camera_on_default", false},
                           {"history_meeting_button_hidden", false}};
    SetStatefulData(ids::kStateInitialData, &defaults);
    SetPropValue(ids::kPropTitle, "Orvane");
  }
  void HandleAction(int32_t action, const Variant* param) override {
    if (action == ids::kActionQueryCustomNickname && param) {
      AnswerInPlace(param)->Set("custom_nickname", "Ada");
    }
  }
};

class BenchViewModelProvider : public framework::ViewModelProviderBaseImpl {
 public:
  using ViewModelProviderBaseImpl::ViewModelProviderBaseImpl;

 protected:
  std::shared_ptr<framework::StatefulViewModel> CreateViewModel(int32_t type_id) override {
    if (type_id != join_meeting::kJoinViewModelType) return nullptr;
    return std::make_shared<BenchJoinViewModel>();
  }
};

class BenchRuntime : public framework::module::ModuleRuntimeBaseImpl {
 public:
  BenchRuntime()
      : ModuleRuntimeBaseImpl(std::make_shared<framework::module::ModuleManifest>(), nullptr) {}

 protected:
  framework::ViewModelProviderBaseImpl* CreateViewModelProvider() override {
    return new BenchViewModelProvider(this);
  }
};

struct BenchEnvironment {
  BenchEnvironment() {
    framework::SetPresenter(&presenter);
    // Log lines are still made, but not written out.
    base::log::SetLogSink([](const base::log::LogRecord&) {});
  }
  ~BenchEnvironment() { framework::SetPresenter(nullptr); }
  BenchPresenter presenter;
  BenchRuntime runtime;
};

BenchEnvironment& Environment() {
  static BenchEnvironment environment;
  return environment;
}

// The page's destructor writes a line to standard output; it must not land in the tables.
class QuietStdout {
 public:
  QuietStdout() {
    std::fflush(stdout);
    saved_ = dup(STDOUT_FILENO);
    const int null = open("/dev/null", O_WRONLY);
    if (null >= 0) {
      dup2(null, STDOUT_FILENO);
      close(null);
    }
  }
  ~QuietStdout() {
    std::fflush(stdout);
    if (saved_ >= 0) {
      dup2(saved_, STDOUT_FILENO);
      close(saved_);
    }
  }
  QuietStdout(const QuietStdout&) = delete;
  QuietStdout& operator=(const QuietStdout&) = delete;

 private:
  int saved_ = -1;
};

void Flush() {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

// Waits until |window| is exposed, then lets it paint once.
void WaitExposed(QWidget* window) {
  while (!window->windowHandle() || !window->windowHandle()->isExposed()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  QCoreApplication::processEvents();
}

// ---- ours ----

class OurPage {
 public:
  OurPage() : controller_(std::make_shared<join_meeting::JoinMeetingQTController>()) {
    controller_->set_runtime(&Environment().runtime);
  }
  void Show() {
    controller_->Call("show", std::make_unique<Variant>(Variant{{"join_from", uint32_t{4}}}));
    auto answer = controller_->CallWithResult("get_qt_window", nullptr);
    WaitExposed(static_cast<QWidget*>(answer->ToPointer()));
  }
  void Close() {
    controller_->Call("close", nullptr);
    Flush();
  }

 private:
  std::shared_ptr<join_meeting::JoinMeetingQTController> controller_;
};

// ---- baseline: the same tree in plain Qt widgets ----

QWidget* Field(QWidget* parent, int buttons) {
  auto* field = new QWidget(parent);
  auto* row = new QHBoxLayout(field);
  row->setContentsMargins(10, 0, 6, 0);
  row->addWidget(new QLineEdit(field), 1);
  for (int i = 0; i < buttons; ++i) row->addWidget(new QPushButton(field));
  field->setFixedHeight(30);
  return field;
}

class BaselinePage {
 public:
  void Show() {
    // A frameless, translucent window like the kit's dialog, its panel filled plainly.
    dialog_ = new QDialog(nullptr, Qt::FramelessWindowHint | Qt::Dialog);
    dialog_->setAttribute(Qt::WA_DeleteOnClose);
    dialog_->setAttribute(Qt::WA_TranslucentBackground);
    const QRect fit = OVQtUiUtil::GetWidgetFitScreenRect(dialog_);
    const int height = fit.height() > 0 && fit.height() <= 667 ? fit.height() : 667;
    dialog_->setFixedSize(375 + 24, height + 24);
    auto* outer_layout = new QVBoxLayout(dialog_);
    outer_layout->setContentsMargins(12, 12, 12, 12);
    auto* panel = new QWidget(dialog_);
    panel->setAutoFillBackground(true);
    outer_layout->addWidget(panel);
    auto* outer = new QVBoxLayout(panel);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    auto* bar = new QWidget(panel);
    bar->setFixedHeight(40);
    auto* bar_row = new QHBoxLayout(bar);
    bar_row->addWidget(new QLabel(QStringLiteral("Join Meeting"), bar));
    bar_row->addStretch(1);
    bar_row->addWidget(new QPushButton(bar));
    bar_row->addWidget(new QPushButton(bar));
    outer->addWidget(bar);

    auto* main = new QWidget(panel);
    outer->addWidget(main, 1);
    auto* layout = new QVBoxLayout(main);
    layout->setContentsMargins(28, 0, 28, 20);
    layout->setSpacing(0);
    layout->addSpacing(28);
    layout->addWidget(new QLabel(QStringLiteral("Meeting code"), main));
    layout->addSpacing(4);
    layout->addWidget(Field(main, 2));
    layout->addSpacing(8);
    layout->addWidget(new QLabel(QStringLiteral("Your name"), main));
    layout->addSpacing(2);
    layout->addWidget(Field(main, 1));
    layout->addWidget(new QCheckBox(QStringLiteral("Remember this name"), main));
    layout->addSpacing(20);
    auto* settings = new QHBoxLayout();
    settings->addWidget(new QLabel(QStringLiteral("Meeting settings"), main));
    settings->addStretch(1);
    settings->addWidget(new QLabel(QStringLiteral("Test speaker and microphone"), main));
    layout->addLayout(settings);
    auto* column = new QVBoxLayout();
    column->setSpacing(6);
    for (const char* text : {"Connect audio automatically", "Turn on my camera",
                             "Turn on my microphone", "Turn on the beauty filter"}) {
      column->addWidget(new QCheckBox(QString::fromLatin1(text), main));
    }
    auto* preview = new QHBoxLayout();
    preview->addWidget(new QLabel(QStringLiteral("Preview"), main));
    preview->addWidget(new QLabel(QStringLiteral(" the beauty filter"), main));
    column->addLayout(preview);
    layout->addLayout(column);
    layout->addStretch(1);
    auto* join = new QPushButton(QStringLiteral("Join Meeting"), main);
    join->setFixedHeight(42);
    layout->addWidget(join);

    dialog_->show();
    WaitExposed(dialog_);
  }
  void Close() {
    dialog_->close();
    Flush();
  }

 private:
  QDialog* dialog_ = nullptr;
};

template <class Page>
double TimedShow(Page& page) {
  QElapsedTimer timer;
  timer.start();
  page.Show();
  return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

// The child process: one first show, its time in nanoseconds on stdout.
int ChildShow(const std::string& which) {
  double seconds = 0;
  {
    QuietStdout quiet;
    if (which == "ours") {
      OurPage page;
      seconds = TimedShow(page);
      page.Close();
    } else {
      BaselinePage page;
      seconds = TimedShow(page);
      page.Close();
    }
  }
  std::printf("%.0f\n", seconds * 1e9);
  return 0;
}

const bool kChildRegistered = [] {
  ChildRuns()[kChildName] = &ChildShow;
  return true;
}();

void ShowCold(benchmark::State& state, const char* which) {
  for (auto _ : state) {
    QProcess child;
    child.start(
        QCoreApplication::applicationFilePath(),
        {QStringLiteral("--child=%1:%2").arg(QLatin1String(kChildName), QLatin1String(which))});
    if (!child.waitForFinished(60000) || child.exitCode() != 0) {
      state.SkipWithError("the child run failed");
      return;
    }
    // The last line holds the time.
    const QStringList lines = QString::fromLatin1(child.readAllStandardOutput())
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const double ns = lines.isEmpty() ? 0.0 : lines.last().trimmed().toDouble();
    state.SetIterationTime(ns / 1e9);
  }
}

template <class Page>
void ShowWarm(benchmark::State& state) {
  QuietStdout quiet;
  Page page;
  // The first show pays for what every later one reuses.
  page.Show();
  page.Close();
  for (auto _ : state) {
    state.SetIterationTime(TimedShow(page));
    page.Close();
  }
}

size_t AllocatedBytes() {
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

// What one open join page adds to the heap, once the first show has warmed the caches.
void Memory(benchmark::State& state) {
  QuietStdout quiet;
  OurPage page;
  page.Show();
  page.Close();
  for (auto _ : state) {
    const size_t before = AllocatedBytes();
    page.Show();
    const size_t after = AllocatedBytes();
    page.Close();
    const double kib = after > before ? static_cast<double>(after - before) / 1024.0 : 0.0;
    state.counters["kib"] = kib;
    ReportFigure("join_page_memory_kib", kib);
  }
}

void OursCold(benchmark::State& state) { ShowCold(state, "ours"); }
void BaselineCold(benchmark::State& state) { ShowCold(state, "baseline"); }

BENCHMARK(OursCold)
    ->Name("join_page_show_cold")
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BaselineCold)
    ->Name("join_page_show_cold/baseline")
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ShowWarm<OurPage>)
    ->Name("join_page_show_warm")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ShowWarm<BaselinePage>)
    ->Name("join_page_show_warm/baseline")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Memory)->Name("join_page_memory")->Iterations(1);

}  // namespace
