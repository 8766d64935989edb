// The warm-up window's player bridge: the input decodes into a sequence of page callbacks
// (load error, full-screen ask, play, and codes the page does not use, with generated
// data or text that is not JSON), the page's channel coming up, and the view model's
// media-information, address, playlist, full-screen and text properties, with the
// full-screen button, Esc, window-state changes and the 150 ms shot in between. The page
// is the recording web engine; the view model only records the actions it gets.
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QWindowStateChangeEvent>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json/json.h"
#include "base/log/log.h"
#include "base/variant/variant.h"
#include "fuzz_check.h"
#include "fuzz_input.h"
#include "qt_once.h"
#include "support/recording_web_engine.h"
#include "support/scripted_host.h"
#include "support/scripted_view_model.h"
#include "ui/desktop/view/warmup_media_qt_view.h"
#include "ui/desktop/view/web_warmup_media_view.h"
#include "viewmodel/warmup_media_view_model_ids.h"

namespace {

namespace ids = join_meeting::warmup_page;
using base::variant::Variant;
using orvane_fuzz::FuzzInput;

// Bounds the work of one run: a long input stops after 40 steps, while a short one ends the loop
// in RunSteps as soon as its bytes are used up.
constexpr size_t kMaxSteps = 40;

// The string pool handed to the variant and payload generators. It mixes the keys with a few
// values (an address, a resource path, a file that does not exist), so generated data often hits
// names the window really reads. Built once and shared by every run, so it must stay constant.
const std::vector<std::string_view>& Keys() {
  static const std::vector<std::string_view> keys = {
      ids::kBridgeKeyLoadError,   ids::kBridgeKeyPlay,       ids::kMediaMaterialType,
      ids::kMediaImageUrl,        ids::kMediaStreamUrl,      ids::kMediaWebUrl,
      ids::kMediaMusicUrl,        ids::kMediaMusicType,      ids::kKeyWebviewUrl,
      ids::kKeyUpdateWebviewUrl,  ids::kKeyIsVideoLoadSuccess, ids::kPlaylistVideo,
      ids::kPlaylistAudio,        ids::kPlaylistImage,       ids::kPlaylistType,
      ids::kUiNavHeaderTitle,     ids::kUiWarmupTitle,       ids::kUiMeetingCodeTitle,
      ids::kUiMeetingThemeTitle,  ids::kUiMeetingTimeTitle,  ids::kUiLeaveTitle,
      ids::kUiInviteBtnText,      ids::kUiMeetingCode,       ids::kUiMeetingTheme,
      ids::kUiMeetingTime,        "event",                   "plugin",
      "https://media.orvane.example/warmup/player.html",     ":/images/warmup/warmup_pic",
      "/nonexistent/warmup.png",
  };
  return keys;
}

using RecordingViewModel = testing_support::ScriptedViewModel;

// Makes these members public, so the free functions below can inspect the window's state and run
// the full-screen shot directly instead of waiting for its timer.
class FuzzedView : public join_meeting::WarmupMediaQTView {
 public:
  using WarmupMediaQTView::dialog;
  using WarmupMediaQTView::full_screen_btn;
  using WarmupMediaQTView::image_label;
  using WarmupMediaQTView::is_entering_full_screen;
  using WarmupMediaQTView::is_full_screen;
  using WarmupMediaQTView::media_widget;
  using WarmupMediaQTView::RunFullScreenShotNow;
  using WarmupMediaQTView::web_media_view;
};

// The page's engine, while the window has a player.
test_support::RecordingWebEngine* Engine(const FuzzedView& view) {
  // The pointer is borrowed from the player and dies with it, so callers ask again after anything
  // that may replace the player. The cast is unchecked: it holds only while each player's engine
  // is a RecordingWebEngine, which is why the engine scope is set up before the window.
  const auto& player = view.web_media_view();
  if (!player) return nullptr;
  return static_cast<test_support::RecordingWebEngine*>(player->engine());
}

// Four draws in six give the real plug-in name, so most callbacks look genuine; the others give an
// empty name or generated bytes.
std::string GeneratePlugin(FuzzInput& input) {
  switch (input.Below(6)) {
    case 0: return std::string();
    case 1: return input.Bytes(16);
    default: return WebWarmupMediaView::kPluginName;
  }
}

// Draws 5 to 7 join the default, so play comes up three times in eight. The media-information and
// full-screen codes are the ones the window sends to the page; here they arrive from the wrong
// direction. One draw takes any 32-bit number.
int GenerateCode(FuzzInput& input) {
  switch (input.Below(8)) {
    case 0: return ids::kBridgeMediaInfo;
    case 1: return ids::kBridgeFullScreen;
    case 2: return static_cast<int>(input.Uint32());
    case 3: return ids::kBridgeLoadError;
    case 4: return ids::kBridgeFullScreenAsk;
    default: return ids::kBridgePlay;
  }
}

// What a page callback carries: the shapes the bridge expects, any JSON, or text that is
// not JSON at all.
std::string GenerateCallbackJson(FuzzInput& input) {
  // Draws 4 to 7 all reach the default, so half of the texts are generated JSON. Case 1 is valid
  // JSON that is no map, which a reader expecting keys has to survive.
  switch (input.Below(8)) {
    case 0: return input.Bytes(64);
    case 1: return input.Byte() % 2 ? "true" : "false";
    case 2: {
      Variant data = Variant::MakeMap();
      data.Set(ids::kBridgeKeyLoadError, Variant(input.Byte() % 2 == 1));
      return base::json::VariantToJson(data);
    }
    case 3: {
      Variant data = Variant::MakeMap();
      data.Set(ids::kBridgeKeyPlay, Variant(input.Byte() % 2 == 1));
      return base::json::VariantToJson(data);
    }
    default:
      return base::json::VariantToJson(orvane_fuzz::GenerateVariant(input, Keys()));
  }
}

// One draw in six replaces the whole record with a generated payload. Otherwise type and picture
// are drawn independently, so a record can pair any play type with a missing, odd or real picture.
Variant GenerateMediaInfo(FuzzInput& input) {
  if (input.Below(6) == 0) return orvane_fuzz::GeneratePayload(input, Keys());
  Variant record = Variant::MakeMap();
  // Absent (a picture), any number, or one of the three play types.
  const size_t type = input.Below(5);
  // Draw 0 leaves the key out, 1 stores any 32-bit value, negatives included, and 2 to 4 store 0,
  // 1 or 2.
  if (type == 1) {
    record.Set(ids::kMediaMaterialType, Variant(static_cast<int32_t>(input.Uint32())));
  } else if (type > 1) {
    record.Set(ids::kMediaMaterialType, Variant(static_cast<int32_t>(input.Below(3))));
  }
  switch (input.Below(4)) {
    case 0: break;
    case 1: record.Set(ids::kMediaImageUrl, Variant(input.Bytes(32))); break;
    case 2: record.Set(ids::kMediaImageUrl, Variant(":/images/warmup/warmup_pic")); break;
    // The value may be of any variant type here, so the picture address is not always a string.
    default: record.Set(ids::kMediaImageUrl, orvane_fuzz::GenerateVariant(input, Keys())); break;
  }
  return record;
}

// The caller names the key because two properties carry an address under different names. Apart
// from the wholesale payload, the key is always present, with generated bytes, an empty string or
// a well-formed address.
Variant GenerateAddress(FuzzInput& input, const char* key) {
  if (input.Below(6) == 0) return orvane_fuzz::GeneratePayload(input, Keys());
  Variant record = Variant::MakeMap();
  switch (input.Below(3)) {
    case 0: record.Set(key, Variant(input.Bytes(48))); break;
    case 1: record.Set(key, Variant(std::string())); break;
    default:
      record.Set(key, Variant("https://media.orvane.example/warmup/player.html"));
      break;
  }
  return record;
}

// One draw in four may not be a list at all; the others hold zero to three items, so the empty
// playlist is covered too.
Variant GeneratePlaylist(FuzzInput& input) {
  if (input.Below(4) == 0) return orvane_fuzz::GenerateVariant(input, Keys());
  Variant list = Variant::MakeArray();
  const size_t count = input.Below(4);
  for (size_t i = 0; i < count; ++i) {
    Variant item = Variant::MakeMap();
    item.Set(ids::kPlaylistVideo, Variant(input.Bytes(24)));
    item.Set(ids::kPlaylistAudio, Variant(input.Bytes(24)));
    item.Set(ids::kPlaylistImage, Variant(input.Bytes(24)));
    item.Set(ids::kPlaylistType, Variant(static_cast<int32_t>(input.Below(3))));
    list.Append(item);
  }
  return list;
}

// Three draws in four are a real flag, true for an odd byte; the fourth can be any variant, for a
// property that should hold a flag.
Variant GenerateBoolish(FuzzInput& input) {
  if (input.Below(4) == 0) return orvane_fuzz::GenerateVariant(input, Keys());
  return Variant(input.Byte() % 2 == 1);
}

// The media widget the window shows now: the player's container or the picture label.
QWidget* MediaWidget(const FuzzedView& view) {
  // The container comes first because the label exists beside it; without a player this falls back
  // to the label. Either may be null, so the senders below check their widget.
  if (QWidget* container = view.media_widget()) return container;
  return view.image_label();
}

// sendEvent runs the handlers before it returns, so the event can live on the stack and its
// effects are in place for the checks after the step.
void SendKey(QWidget* widget, int key) {
  if (!widget) return;
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &press);
}

// A full-screen media widget closed by the user (Alt+F4).
void SendClose(QWidget* widget) {
  if (!widget) return;
  // Only the close handler runs: unlike QWidget::close(), sending the event does not hide the
  // widget by itself.
  QCloseEvent close;
  QCoreApplication::sendEvent(widget, &close);
}

// The event carries just the previous state, and the widget's real state is left alone, so the
// handler can see any pairing of old and current state.
void SendWindowStateChange(FuzzInput& input, QWidget* widget) {
  if (!widget) return;
  const Qt::WindowStates old_states[] = {Qt::WindowNoState, Qt::WindowFullScreen,
                                         Qt::WindowMinimized, Qt::WindowMaximized};
  QWindowStateChangeEvent change(old_states[input.Below(4)]);
  QCoreApplication::sendEvent(widget, &change);
}

// What the window promises at any time.
void CheckWindow(const FuzzedView& view, const RecordingViewModel& vm, size_t actions_before,
                 size_t sent_before, test_support::RecordingWebEngine* engine) {
  // One-way rule: entering without being full screen yet is allowed, as between the request and
  // the shot, but full screen without a request is not.
  ORVANE_FUZZ_CHECK(!view.is_full_screen() || view.is_entering_full_screen(),
                    "full screen is only reached through a request");
  BaseDialog* dialog = view.dialog();
  // While full screen is being entered or is on, the media widget may be a window of its own, so
  // its place is checked only outside that time and only while the dialog exists.
  if (dialog && !view.is_entering_full_screen()) {
    // Windowed: the media area is back in the dialog, whatever came before.
    for (QWidget* widget : {static_cast<QWidget*>(view.image_label()), view.media_widget()}) {
      if (!widget) continue;
      ORVANE_FUZZ_CHECK(!widget->isWindow(), "a windowed media widget is no window of its own");
      ORVANE_FUZZ_CHECK(widget->parentWidget() == dialog,
                        "a windowed media widget is in the dialog");
    }
  }
  // Starts at the count taken before the step, so just the new actions are checked; those of
  // earlier steps had their turn.
  for (size_t i = actions_before; i < vm.actions.size(); ++i) {
    const int32_t id = vm.actions[i].id;
    ORVANE_FUZZ_CHECK(id == ids::kActionLoadError || id == ids::kActionEnterFullScreen ||
                          id == ids::kActionVideoLoadSuccess,
                      "the bridge sends only its three actions");
  }
  // Null when the window has no player or the step replaced it; the saved message count would then
  // belong to another engine.
  if (!engine) return;
  for (size_t i = sent_before; i < engine->messages.size(); ++i) {
    const auto& message = engine->messages[i];
    ORVANE_FUZZ_CHECK(message.plugin == WebWarmupMediaView::kPluginName,
                      "the page is spoken to through its plug-in");
    ORVANE_FUZZ_CHECK(
        message.code == ids::kBridgeMediaInfo || message.code == ids::kBridgeFullScreen,
        "the page gets only media information and the full-screen state");
  }
}

// One page callback through the player, with what the window answers to it.
void PageCalls(FuzzInput& input, FuzzedView& view, RecordingViewModel& vm) {
  test_support::RecordingWebEngine* engine = Engine(view);
  // All three values are drawn before the null check, so a callback uses up its input bytes
  // whether or not a player exists.
  const std::string plugin = GeneratePlugin(input);
  const int code = GenerateCode(input);
  const std::string json = GenerateCallbackJson(input);
  if (!engine) return;
  // Counts from before the call. The checks below compare differences, since earlier steps have
  // left actions in the list.
  const size_t load_errors = vm.Count(ids::kActionLoadError);
  const size_t plays = vm.Count(ids::kActionVideoLoadSuccess);
  const size_t full_screen_asks = vm.Count(ids::kActionEnterFullScreen);
  engine->PageCalls(plugin, code, json);
  // The same text is parsed here to predict the outcome: text that does not parse counts as not
  // delivered and must cause neither a load error nor a play result.
  const std::optional<Variant> data = base::json::ParseToVariant(json);
  const bool delivered = data.has_value();
  if (code == ids::kBridgeLoadError) {
    // The test of delivered comes first because data is empty when parsing failed. With two errors
    // on record, a true flag must make three, while a false flag or bad text leaves two.
    const bool error = delivered && data->GetBool(ids::kBridgeKeyLoadError);
    ORVANE_FUZZ_CHECK(vm.Count(ids::kActionLoadError) == load_errors + (error ? 1 : 0),
                      "526 reports one load error when it says so, none otherwise");
  } else {
    ORVANE_FUZZ_CHECK(vm.Count(ids::kActionLoadError) == load_errors,
                      "only 526 reports a load error");
  }
  // The plug-in name has no part in this condition: a play callback that parses must be answered
  // whatever name it came with.
  if (code == ids::kBridgePlay && delivered) {
    ORVANE_FUZZ_CHECK(vm.Count(ids::kActionVideoLoadSuccess) == plays + 1,
                      "602 answers with one load result");
    // Reads the last action, so the load result has to be the final thing the window sends in
    // answer to this callback.
    const Variant& result = vm.actions.back().param;
    ORVANE_FUZZ_CHECK(
        result.GetBool(ids::kKeyIsVideoLoadSuccess) == data->GetBool(ids::kBridgeKeyPlay),
        "the load result is the page's play flag");
  } else {
    ORVANE_FUZZ_CHECK(vm.Count(ids::kActionVideoLoadSuccess) == plays, "only 602 answers play");
  }
  // A full-screen ask itself has no required count here; the rule is only that no other code may
  // raise it.
  if (code != ids::kBridgeFullScreenAsk) {
    ORVANE_FUZZ_CHECK(vm.Count(ids::kActionEnterFullScreen) == full_screen_asks,
                      "only 601 asks for full screen");
  }
}

void RunSteps(FuzzInput& input, FuzzedView& view, RecordingViewModel& vm) {
  for (size_t step = 0; step < kMaxSteps && !input.empty(); ++step) {
    // Engine and counts are taken anew for each step, because a step can create, replace or
    // release the player.
    test_support::RecordingWebEngine* engine = Engine(view);
    const size_t actions_before = vm.actions.size();
    const size_t sent_before = engine ? engine->messages.size() : 0;
    // Callbacks take three draws of sixteen, the other kinds one each, so properties, user events
    // and page traffic interleave in any order.
    switch (input.Below(16)) {
      case 0:
      case 1:
      case 2:
        PageCalls(input, view, vm);
        break;
      case 3:
        if (engine) engine->PageReady(GeneratePlugin(input));
        break;
      case 4:
        vm.SetPropValue(ids::kPropMediaInfo, GenerateMediaInfo(input));
        break;
      case 5:
        vm.SetPropValue(ids::kPropWebviewInfo, GenerateAddress(input, ids::kKeyWebviewUrl));
        break;
      case 6:
        vm.SetPropValue(ids::kPropUpdateWebviewUrl,
                        GenerateAddress(input, ids::kKeyUpdateWebviewUrl));
        break;
      case 7:
        vm.SetPropValue(ids::kPropFullShowState, GenerateBoolish(input));
        break;
      case 8:
        vm.SetPropValue(ids::kPropPlaylist, GeneratePlaylist(input));
        break;
      case 9:
        if (QPushButton* button = view.full_screen_btn()) button->click();
        break;
      case 10:
        switch (input.Below(4)) {
          case 0: SendKey(MediaWidget(view), Qt::Key_Space); break;
          case 1: SendClose(MediaWidget(view)); break;
          default: SendKey(MediaWidget(view), Qt::Key_Escape); break;
        }
        break;
      case 11:
        SendWindowStateChange(input, MediaWidget(view));
        break;
      case 12:
        // Fires the delayed shot on demand, also when no full-screen request is pending.
        view.RunFullScreenShotNow();
        break;
      case 13:
        testing_support::ScriptedHost::ProcessEvents();
        break;
      case 14: {
        const int32_t props[] = {ids::kPropUiData, ids::kPropInviteButtonVisible,
                                 ids::kPropCopyButtonVisible, ids::kPropWindowDeactivated};
        vm.SetPropValue(props[input.Below(4)], orvane_fuzz::GeneratePayload(input, Keys()));
        break;
      }
      // Draw 15 ends here and then needs a 0 out of 8, so with even draws about one step in 128
      // disposes the window.
      default:
        // Rarely: the window goes away, and the steps after it meet a disposed window.
        if (input.Below(8) == 0) vm.SetPropValue(ids::kPropDisposeView, Variant());
        break;
    }
    if (view.IsDisposed()) {
      ORVANE_FUZZ_CHECK(view.web_media_view() == nullptr, "a disposed window keeps no player");
      // CheckWindow describes a live window, so it is skipped, but the loop goes on to send the
      // remaining steps to the disposed one.
      continue;
    }
    // The engine of a player released by this step is gone with it.
    CheckWindow(view, vm, actions_before, sent_before, engine == Engine(view) ? engine : nullptr);
  }
}

}  // namespace

// libFuzzer calls this once before the first input. Qt has to be running by then, since each run
// creates widgets.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  orvane_fuzz::StartQtOnce();
  // Every line is still formatted (the values logged are fuzzed too), then dropped.
  base::log::SetLogLevel(base::log::kLevelNoCut);
  base::log::SetLogSink([](const base::log::LogRecord&) {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput input(data, size);
  {
    // Declared first and so destroyed last: the recording engine and click injector outlive the
    // view model and the window that use them.
    test_support::RecordingWebEngineScope engines;
    test_support::RecordingClickInjector clicks;
    auto vm = std::make_shared<RecordingViewModel>();
    auto view = std::make_shared<FuzzedView>();
    // The view model is bound before the window is built and shown, so all steps meet a fully
    // wired window.
    view->BindViewModel(vm);
    view->Build({}, std::make_unique<Variant>(Variant::MakeMap()));
    view->Show();
    RunSteps(input, *view, *vm);
    // A step may have disposed the window already, so this can be the second call and Dispose has
    // to accept that.
    view->Dispose();
    view.reset();
    // Runs work the window left in the event queue while the engine scope is still alive, so that
    // late callbacks surface in this run and not in the next.
    testing_support::ScriptedHost::ProcessEvents();
    // Nothing is bound any more: properties published now reach no window.
    vm->SetPropValue(ids::kPropMediaInfo, Variant());
    vm->SetPropValue(ids::kPropFullShowState, Variant(true));
    testing_support::ScriptedHost::ProcessEvents();
  }
  return 0;
}
