/*
 * Lets the join page run without its host and offers three pages to measure: the module's own, the
 * same dialog built directly and a plain Qt one. PageEnvironment installs a stand-alone presenter,
 * a silent log sink and a paint spy, and puts the previous ones back when it ends. Each Show takes
 * a paint mark, opens its window and waits until the spy has seen a later paint, so it can succeed
 * only while an environment lives. History length and view model kind are file-wide variables, to
 * be set before the page that should use them opens.
 */
#include "join_page_env.h"

#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWindow>
#include <cstdio>
#include <map>
#include <string>
#include <unordered_map>

#include "base/log/log.h"
#include "framework/module/module_manifest.h"
#include "framework/module/module_runtime.h"
#include "framework/presenter.h"
#include "framework/view_model.h"
#include "harness.h"
#include "runtime/join_meeting_view_model_builder.h"
#include "ui/desktop/view/join_meeting_dialog.h"
#include "ui/desktop/view/join_meeting_qt_controller.h"
#include "viewmodel/join_meeting_pages.h"
#include "viewmodel/join_view_model_ids.h"
#include "widget_kit/check_box.h"
#include "widget_kit/meeting_code_edit.h"
#include "widget_kit/qf_label.h"
#include "widget_kit/qf_line_edit.h"
#include "widget_kit/qf_push_button.h"
#include "widget_kit/qt_ui_util.h"

namespace bench {

namespace {

using base::variant::Variant;
namespace ids = join_meeting::join_page;

// A text edited in this table changes for our page and the same look together, which the pixel
// comparison relies on. The plain page has its own literals.
struct PageText {
  const char* key;  // of JoinMeetingDialog::UpdateUiData
  uint32_t asset_id;
  const char* text;
};

// The host's texts for the page's asset ids (the view asks by id, the same look by key).
constexpr PageText kPageTexts[] = {
    {"title_join_meeting", 0xD792C246, "Join Meeting"},
    {"join_meeting_next", 0xF89223CE, "Next"},
    {"place_holder_meeting_code", 0x49F2486D, "Enter the meeting code"},
    {"place_holder_nickname", 0x98132065, "Enter your name"},
    {"title_meeting_code", 0x70CB547C, "Meeting code"},
    {"title_nick_name", 0xD96BB6B7, "Your name"},
    {"title_setting", 0x84B0FEFE, "Meeting settings"},
    {"title_audio_detect", 0x87D38A32, "Test speaker and microphone"},
    {"title_auto_audio", 0xC2B4FD19, "Connect audio automatically"},
    {"title_auto_camera", 0x53247858, "Turn on my camera"},
    {"title_auto_mic", 0x219EA17B, "Turn on my microphone"},
    {"title_auto_beauty", 0xF6A1CE4B, "Turn on the beauty filter"},
    {"click_preview_camera", 0x7BD5A800, "Preview"},
    {"preview_camera_desc", 0xFDDB227D, " the beauty filter"},
    {"clean_all", 0x689E1B2C, "Clear the history"},
};

// Used by both BenchJoinViewModel and SameLookPage::Show; separate literals could drift apart and
// make the looks differ.
constexpr char kCustomNickname[] = "Ada";
constexpr char kMicText[] = "Turn on my microphone";
constexpr char kTitle[] = "Orvane";

// Answers texts from the table and ignores alerts, toasts and loading, so nothing but the page
// itself opens a window through it.
class BenchPresenter : public framework::IPresenter {
 public:
  void ShowAlert(int64_t, const framework::AlertOptions&) override {}
  void UpdateAlert(int64_t, const Variant&) override {}
  void CloseAlert(int64_t) override {}
  int64_t ShowToast(const framework::ToastOptions&) override { return 0; }
  void CloseToast(int64_t) override {}
  void DisposeLoading(const Variant*) override {}
  std::string GetText(framework::TextKind, uint32_t id) override {
    for (const PageText& text : kPageTexts) {
      if (text.asset_id == id) return text.text;
    }
    // An id outside the table still gets a visible, repeatable text: 1234567 becomes "Text 567".
    return "Text " + std::to_string(id % 1000);
  }
  std::string FormatText(framework::TextKind kind, uint32_t id,
                         const std::map<std::string, std::string>&) override {
    // The arguments are ignored; the text comes back as GetText has it.
    return GetText(kind, id);
  }
};

// Read each time a view attaches to a BenchJoinViewModel, so it also decides the history of pages
// opened later.
int g_history_entries = 5;
// Read whenever a view model is created; a change does not touch a page that already has one.
PageViewModel g_view_model = PageViewModel::kBench;

// Appends the index to fixed digits, so each entry has its own code: entry 12 has "1234567812",
// masked as "123****812".
Variant HistoryItems(int entries) {
  Variant history = Variant::MakeArray();
  for (int i = 0; i < entries; ++i) {
    const std::string n = std::to_string(i);
    history.Append(Variant{{"meeting_code", "12345678" + n},
                           {"meeting_code_by_mask", "123****8" + n},
                           {"subject", "Weekly sync " + n}});
  }
  return history;
}

// Returns a reference to a static, so its address stays valid after the call. Both the view model
// and the same look read this one value.
const Variant& CustomNicknameSwitch() {
  static const Variant value{{"custom_nickname_switch", false},
                             {"custom_nickname_switch_visible", true},
                             {"custom_nickname_switch_title", "Remember this name"}};
  return value;
}

// The view model publishes the whole value, while the same look takes the masked and the full code
// from it one by one.
const Variant& CodeField() {
  static const Variant value{{"meeting_code", "123456780"}, {"meeting_code_by_mask", "123****80"}};
  return value;
}

const Variant& InitialData() {
  static const Variant value{{"not_auto_connect_local_device", true},
                             {"camera_on_default", false},
                             {"history_meeting_button_hidden", false}};
  return value;
}

// Publishes what the join view model publishes when its view attaches.
class BenchJoinViewModel : public framework::StatefulViewModel {
 public:
  // SameLookPage::Show repeats the effect of these properties by hand. A value changed here needs
  // the matching change there, or the pixel check refuses the comparison.
  void OnViewAttached(const Variant*) override {
    SetPropValue(ids::kPropHistoryItems, HistoryItems(g_history_entries));
    SetPropValue(ids::kPropHistoryButtonHidden, false);
    SetPropValue(ids::kPropMeetingCodeLengthMax, Variant{{"meeting_code_length_max", 12}});
    SetPropValue(ids::kPropNicknameMaxLength, 35);
    SetPropValue(ids::kPropAudioDetectVisible, false);
    SetPropValue(ids::kPropMicCheckText, kMicText);
    SetPropValue(ids::kPropMicOnDefault, true);
    SetPropValue(ids::kPropBeautySupported, true);
    SetPropValue(ids::kPropBeautyOn, false);
    SetPropValue(ids::kPropCustomNicknameSwitch, CustomNicknameSwitch());
    SetPropValue(ids::kPropMeetingCodeField, CodeField());
    SetStatefulData(ids::StateNumber(ids::PageState::kInitialData), &InitialData());
    SetPropValue(ids::kPropTitle, kTitle);
  }
  void HandleAction(int32_t action, const Variant* param) override {
    // The answer goes back through the action's own parameter, so without one there is nowhere to
    // put it.
    if (action == ids::kActionQueryCustomNickname && param) {
      AnswerInPlace(param)->Set("custom_nickname", kCustomNickname);
    }
  }
  // Replaces only the history of an attached view, leaving the other properties as they are.
  void PublishHistory(int entries) { SetPropValue(ids::kPropHistoryItems, HistoryItems(entries)); }
};

// Holds the newest bench view model weakly: the page decides how long it lives, and lock() answers
// null once it is gone.
std::weak_ptr<BenchJoinViewModel>& CurrentBenchViewModel() {
  static std::weak_ptr<BenchJoinViewModel> current;
  return current;
}

class BenchViewModelProvider : public framework::ViewModelProviderBaseImpl {
 public:
  using ViewModelProviderBaseImpl::ViewModelProviderBaseImpl;

 protected:
  // In kModule mode the module's builder makes every type. Otherwise only the join page's type
  // gets a view model and other types get null.
  std::shared_ptr<framework::StatefulViewModel> CreateViewModel(int32_t type_id) override {
    if (g_view_model == PageViewModel::kModule) {
      return join_meeting::JoinMeetingViewModelBuilder::Build(type_id);
    }
    if (type_id != join_meeting::kJoinViewModelType) return nullptr;
    auto view_model = std::make_shared<BenchJoinViewModel>();
    // Remembered so that SetHistoryEntries can reach the page that is open; a newer page's view
    // model takes the place of an older one.
    CurrentBenchViewModel() = view_model;
    return view_model;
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

// One runtime serves every OurPage in the process. It is created by the first OurPage constructor,
// before TimedShowMs starts its clock.
BenchRuntime& Runtime() {
  static BenchRuntime runtime;
  return runtime;
}

// Notes every paint of a window, so a wait can begin before the window exists.
class PaintSpy : public QObject {
 public:
  // Installed on the application, the filter sees events of widgets created later too. The
  // QApplication must therefore exist before the spy.
  PaintSpy() { qApp->installEventFilter(this); }
  ~PaintSpy() override {
    // qApp is null once the application is gone, and there is then no filter to remove.
    if (qApp) qApp->removeEventFilter(this);
  }
  uint64_t serial() const { return serial_; }
  // Answers 0 for a window that has not painted. Serials start at 1, so 0 never counts as later
  // than a mark.
  uint64_t LastPaintOf(const QObject* window) const {
    auto it = last_paint_.find(window);
    return it == last_paint_.end() ? 0 : it->second;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Counts top-level windows only; a paint of a child widget does not end a wait.
    if (event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow()) {
      last_paint_[watched] = ++serial_;
    } else if (event->type() == QEvent::Destroy) {
      // Forgets a destroyed window, so a new one at the same address does not inherit its serial.
      last_paint_.erase(watched);
    }
    // Lets the event go on to its receiver; the spy only watches.
    return false;
  }

 private:
  uint64_t serial_ = 0;
  std::unordered_map<const QObject*, uint64_t> last_paint_;
};

// The spy of the PageEnvironment that lives; pages are shown only inside one.
PaintSpy* g_spy = nullptr;

QString QStr(const char* text) { return QString::fromUtf8(text); }

}  // namespace

// Holds the environment's own presenter and spy beside what they replaced. Constructing it already
// installs the spy's event filter.
struct PageEnvironment::Saved {
  BenchPresenter presenter;
  framework::IPresenter* previous_presenter = nullptr;
  base::log::LogSink previous_sink;
  PaintSpy spy;
  PaintSpy* previous_spy = nullptr;
};

// Remembers whatever is installed at this moment, so environments can nest as long as they end in
// reverse order.
PageEnvironment::PageEnvironment() : saved_(std::make_unique<Saved>()) {
  saved_->previous_presenter = framework::GetPresenter();
  framework::SetPresenter(&saved_->presenter);
  // Log lines are still made, but not written out.
  saved_->previous_sink = base::log::SetLogSink([](const base::log::LogRecord&) {});
  saved_->previous_spy = g_spy;
  // From here PaintMark and WaitPainted use this environment's spy.
  g_spy = &saved_->spy;
}

PageEnvironment::~PageEnvironment() {
  // Runs first, while the presenter, sink and spy are still in place, because pages deleted here
  // may still call them. The members themselves are destroyed only after this body, when nothing
  // installed points to them.
  Flush();
  g_spy = saved_->previous_spy;
  base::log::SetLogSink(saved_->previous_sink);
  framework::SetPresenter(saved_->previous_presenter);
}

void SetHistoryEntries(int entries) {
  g_history_entries = entries;
  // An open bench page gets the new list at once; without one, the stored number waits for the
  // next view to attach.
  if (auto view_model = CurrentBenchViewModel().lock()) view_model->PublishHistory(entries);
}

void SetPageViewModel(PageViewModel kind) { g_view_model = kind; }

// Take the mark before showing: only paints with a higher serial satisfy WaitPainted. With a mark
// of 7, a last paint of 7 keeps it waiting and 8 is enough.
uint64_t PaintMark() { return g_spy ? g_spy->serial() : 0; }

// Needs both a paint after |since| and an exposed native window. Answers false at once without a
// window or an environment, or after the timeout. |window| is read on every turn, so nothing
// processed here may delete it.
bool WaitPainted(QWidget* window, uint64_t since, int timeout_ms) {
  if (!window || !g_spy) return false;
  QElapsedTimer timer;
  timer.start();
  while (g_spy->LastPaintOf(window) <= since || !window->windowHandle() ||
         !window->windowHandle()->isExposed()) {
    if (timer.elapsed() > timeout_ms) return false;
    // Returns when no event is pending and does not sleep, so a paint is noticed without added
    // delay and the timeout is checked often.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  return true;
}

// Plain processEvents can leave deferred deletions waiting, so they are sent explicitly. The last
// pass handles events that the deletions posted.
void Flush() {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

// ---- OurPage ----

OurPage::OurPage() : controller_(std::make_shared<join_meeting::JoinMeetingQTController>()) {
  controller_->set_runtime(&Runtime());
}

OurPage::~OurPage() = default;

bool OurPage::Show() {
  // Taken before the call, so a paint that happens while the controller is still showing the page
  // counts as well.
  const uint64_t mark = PaintMark();
  controller_->Call("show", std::make_unique<Variant>(Variant{{"join_from", uint32_t{4}}}));
  // The window is asked for only after "show" has run; if there is none, WaitPainted answers
  // false.
  return WaitPainted(window(), mark);
}

void OurPage::Hide() {
  // Hides the window directly and does not tell the controller, so the page stays built for the
  // next show.
  if (QWidget* shown = window()) shown->hide();
  Flush();
}

void OurPage::Close() {
  controller_->Call("close", nullptr);
  // Finishes pending deletions now, so they do not fall into the next page's timing or heap
  // sample.
  Flush();
}

QWidget* OurPage::window() const {
  // Asked of the controller each time and not cached, so a pointer to a closed window is not kept
  // here.
  auto answer = controller_->CallWithResult("get_qt_window", nullptr);
  return answer ? static_cast<QWidget*>(answer->ToPointer()) : nullptr;
}

join_meeting::JoinMeetingDialog* OurPage::dialog() const {
  // Null both when there is no window and when it is of another type; PutInState checks for that.
  return qobject_cast<join_meeting::JoinMeetingDialog*>(window());
}

// ---- SameLookPage ----

bool SameLookPage::Show() {
  using join_meeting::JoinMeetingDialog;
  // Taken before the dialog is built, as in OurPage::Show, so both sides wait under the same rule.
  const uint64_t mark = PaintMark();
  auto* dialog = new JoinMeetingDialog(nullptr, nullptr);
  dialog_ = dialog;
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  // What the view does with the bench view model's properties, in the order it gets them.
  dialog->meeting_code_edit()->SetMeetingCodeMinLength(9);
  // Some setters run twice or set what may be the default already. They stand for work that the
  // view does too, so dropping them would make the baseline cheaper.
  dialog->meeting_code_edit()->SetArrowDownBtnVisible(true);
  dialog->meeting_code_edit()->SetMeetingCodeMaxLength(12);
  dialog->SetNicknameMaxLength(35);
  dialog->audio_detect_label()->setVisible(true);
  dialog->auto_mic_check()->SetText(QStr(kMicText), true);
  dialog->auto_mic_check()->setChecked(true);
  dialog->auto_beauty_check()->setVisible(true);
  dialog->auto_beauty_check()->setChecked(false);
  dialog->SetCustomNicknameSwitch(&CustomNicknameSwitch());
  dialog->meeting_code_edit()->SetText(
      QString::fromStdString(CodeField().GetString("meeting_code_by_mask")), true);
  // The field shows the masked code, while the full one is handed over separately.
  dialog->SetHistoryMeetingCode(QString::fromStdString(CodeField().GetString("meeting_code")));
  dialog->join_button()->setEnabled(true);
  dialog->meeting_code_edit()->SetArrowDownBtnVisible(true);
  dialog->auto_audio_check()->setChecked(true);
  dialog->auto_camera_check()->setChecked(false);
  dialog->SetTitle(QStr(kTitle));
  Variant texts = Variant::MakeMap();
  for (const PageText& text : kPageTexts) {
    // "Next" is shown only when the view model asks for it; the bench's does not.
    const bool shown = std::string_view(text.key) != "join_meeting_next";
    texts.Set(text.key, shown ? std::string(text.text) : std::string());
  }
  dialog->UpdateUiData(&texts);
  // Comes after the texts, in the place where the view gets its nickname answer.
  dialog->nickname_edit()->SetText(QStr(kCustomNickname), false);
  dialog->show();
  // Raising and activating happen before the wait, so they are part of the measured time.
  dialog->raise();
  dialog->activateWindow();
  OVQtUiUtil::BringToTop(dialog);
  return WaitPainted(dialog, mark);
}

void SameLookPage::Close() {
  if (dialog_) {
    dialog_->reject();
    // Only posts the deletion; the Flush below carries it out, so the dialog is gone before
    // another page is built.
    dialog_->deleteLater();
  }
  Flush();
}

QWidget* SameLookPage::window() const { return dialog_.data(); }

// ---- PlainQtPage ----

namespace {

// Stands in for one of the kit's input fields: a line edit that takes the spare width, followed by
// |buttons| push buttons. The parent widget owns everything created here.
QWidget* PlainField(QWidget* parent, int buttons) {
  auto* field = new QWidget(parent);
  auto* row = new QHBoxLayout(field);
  row->setContentsMargins(10, 0, 6, 0);
  row->addWidget(new QLineEdit(field), 1);
  for (int i = 0; i < buttons; ++i) row->addWidget(new QPushButton(field));
  field->setFixedHeight(30);
  return field;
}

}  // namespace

bool PlainQtPage::Show() {
  const uint64_t mark = PaintMark();
  // After a Hide the dialog still exists and is only shown again; this is the path that the reshow
  // benchmark times.
  if (dialog_) {
    dialog_->show();
    return WaitPainted(dialog_, mark);
  }
  // A frameless, translucent window like the kit's dialog, its panel filled plainly.
  auto* dialog = new QDialog(nullptr, Qt::FramelessWindowHint | Qt::Dialog);
  dialog_ = dialog;
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setAttribute(Qt::WA_TranslucentBackground);
  const QRect fit = OVQtUiUtil::GetWidgetFitScreenRect(dialog);
  // Uses the fitted height only when it lies between 1 and 667: 600 stays 600, while 0 or 900
  // becomes 667.
  const int height = fit.height() > 0 && fit.height() <= 667 ? fit.height() : 667;
  // The extra 24 is the 12-pixel margin on both sides, so the panel itself is 375 wide and
  // |height| high.
  dialog->setFixedSize(375 + 24, height + 24);
  auto* outer_layout = new QVBoxLayout(dialog);
  outer_layout->setContentsMargins(12, 12, 12, 12);
  auto* panel = new QWidget(dialog);
  // The window is translucent, so without this the panel would have no background of its own.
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
  // The stretch gives this part all the height below the fixed 40-pixel bar.
  outer->addWidget(main, 1);
  auto* layout = new QVBoxLayout(main);
  layout->setContentsMargins(28, 0, 28, 20);
  layout->setSpacing(0);
  layout->addSpacing(28);
  layout->addWidget(new QLabel(QStringLiteral("Meeting code"), main));
  layout->addSpacing(4);
  // Two buttons for the code field; the name field below has one.
  layout->addWidget(PlainField(main, 2));
  layout->addSpacing(8);
  layout->addWidget(new QLabel(QStringLiteral("Your name"), main));
  layout->addSpacing(2);
  layout->addWidget(PlainField(main, 1));
  layout->addWidget(new QCheckBox(QStringLiteral("Remember this name"), main));
  layout->addSpacing(20);
  auto* settings = new QHBoxLayout();
  settings->addWidget(new QLabel(QStringLiteral("Meeting settings"), main));
  settings->addStretch(1);
  settings->addWidget(new QLabel(QStringLiteral("Test speaker and microphone"), main));
  // Hands the parentless row to the page's layout, which owns it from here on.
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
  // Takes up the spare height and so keeps the join button at the bottom.
  layout->addStretch(1);
  auto* join = new QPushButton(QStringLiteral("Join Meeting"), main);
  join->setFixedHeight(42);
  layout->addWidget(join);

  dialog->show();
  return WaitPainted(dialog, mark);
}

void PlainQtPage::Hide() {
  // Hiding does not trigger WA_DeleteOnClose, so the built tree survives for the next Show.
  if (dialog_) dialog_->hide();
  Flush();
}

void PlainQtPage::Close() {
  // Closing does trigger WA_DeleteOnClose; the deletion is deferred and Flush completes it.
  if (dialog_) dialog_->close();
  Flush();
}

// ---- warm-up ----

double WarmFontsAndStyle() {
  // Answers the seconds spent to build, paint and tear down a small window with a set of font
  // sizes and weights. ChildFirstOpen runs it ahead of the page, so that this cost is not in the
  // "running" first open.
  const double start = NowSeconds();
  {
    const uint64_t mark = PaintMark();
    // Lives on the stack: leaving the block destroys the window along with its layout and labels,
    // before the clock is read.
    QWidget window;
    window.setStyleSheet(QStringLiteral("QLabel { color: #333333; }"));
    auto* layout = new QVBoxLayout(&window);
    const char* fonts[] = {"",
                           "font-size: 12px;",
                           "font-size: 13px;",
                           "font-size: 14px;",
                           "font-size: 12px; font-weight: bold;",
                           "font-size: 13px; font-weight: bold;"};
    for (const char* font : fonts) {
      // Letters and digits both appear, so glyphs of either kind are drawn in each font.
      auto* label = new QLabel(QStringLiteral("Warm 0123456789 the quick brown fox"), &window);
      if (*font) label->setStyleSheet(QString::fromLatin1(font));
      layout->addWidget(label);
    }
    window.show();
    WaitPainted(&window, mark);
  }
  Flush();
  return NowSeconds() - start;
}

// ---- QuietStdout ----

QuietStdout::QuietStdout() {
  // Text already buffered belongs to the real output; unflushed, it would end up in the null
  // device.
  std::fflush(stdout);
  // Keeps a second descriptor for the real output, the only way back once descriptor 1 is
  // redirected.
  saved_ = dup(STDOUT_FILENO);
  const int null = open("/dev/null", O_WRONLY);
  // If the null device cannot be opened, output simply stays visible.
  if (null >= 0) {
    dup2(null, STDOUT_FILENO);
    // Descriptor 1 now refers to the null device itself, so the extra one can go.
    close(null);
  }
}

QuietStdout::~QuietStdout() {
  // Must come before the restore: text buffered while quiet is dropped here and would otherwise
  // appear in the real output.
  std::fflush(stdout);
  if (saved_ >= 0) {
    // Puts back what the constructor found, so nested objects must end in reverse order, as scopes
    // ensure. Closing the copy afterwards keeps repeated samples from using up descriptors.
    dup2(saved_, STDOUT_FILENO);
    close(saved_);
  }
}

}  // namespace bench
