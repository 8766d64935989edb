/*
 * Connects the join dialog to its view model: published properties and page states change the
 * widgets, while clicks and edits go out as actions through Send. BuildFrame creates and wires the
 * dialog, and OnActivate fills in its texts and nickname. A join takes two steps: OnJoinMeeting
 * submits the code, and once the meeting item comes back DoJoin completes it, at once or after the
 * password dialog is confirmed. The item waits in meeting_item_ between the steps. An action can
 * change state or close a dialog before Send returns, so pointers are tested again afterwards.
 */
#include "ui/desktop/view/join_meeting_qt_view.h"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <utility>

#include "base/log/log.h"
#include "ui/desktop/view/join_meeting_dialog.h"
#include "viewmodel/join_meeting_pages.h"
#include "viewmodel/join_view_model_ids.h"
#include "widget_kit/check_box.h"
#include "widget_kit/controller_manager.h"
#include "widget_kit/meeting_code_edit.h"
#include "widget_kit/password_input_dialog.h"
#include "widget_kit/qf_label.h"
#include "widget_kit/qf_line_edit.h"
#include "widget_kit/qf_push_button.h"
#include "widget_kit/qt_ui_util.h"

namespace join_meeting {

using base::variant::Variant;
namespace ids = join_page;

namespace {

constexpr int kToastMs = 2000;
// Asset text of the toast shown when the connection check stops a join.
constexpr uint32_t kAssetNoConnection = 0xE161E1EF;

// Pairs a key of the dialog's text map with the id of a localized string, which OnActivate
// resolves through the view model.
struct AssetText {
  const char* key;
  uint32_t id;
};

// The dialog's texts, by key of JoinMeetingDialog::UpdateUiData.
constexpr AssetText kAssetTexts[] = {
    {"title_join_meeting", 0xD792C246},
    {"join_meeting_next", 0xF89223CE},
    {"place_holder_meeting_code", 0x49F2486D},
    {"place_holder_nickname", 0x98132065},
    {"title_meeting_code", 0x70CB547C},
    {"title_nick_name", 0xD96BB6B7},
    {"title_setting", 0x84B0FEFE},
    {"title_audio_detect", 0x87D38A32},
    {"title_auto_audio", 0xC2B4FD19},
    {"title_auto_camera", 0x53247858},
    {"title_auto_mic", 0x219EA17B},
    {"title_auto_beauty", 0xF6A1CE4B},
    {"click_preview_camera", 0x7BD5A800},
    {"preview_camera_desc", 0xFDDB227D},
    {"clean_all", 0x689E1B2C},
};

// fromStdString reads the bytes as UTF-8 and toStdString writes UTF-8, so a nickname outside ASCII
// survives the trip both ways.
QString QStr(const std::string& text) { return QString::fromStdString(text); }

// Widget addresses travel in variant maps as plain integers. Such a number neither keeps the
// widget alive nor turns null when it goes, so it must not be stored beyond the call that needs
// it.
uint64_t AddressOf(const void* pointer) { return reinterpret_cast<uintptr_t>(pointer); }

}  // namespace

JoinMeetingQTView::JoinMeetingQTView() = default;

JoinMeetingDialog* JoinMeetingQTView::dialog() const { return dialog_.data(); }

PasswordInputDialog* JoinMeetingQTView::password_dialog() const { return password_dialog_.data(); }

// The password dialog is detached first and the base disposed next. The stored items go last, so
// whatever Dispose sets off still finds them.
JoinMeetingQTView::~JoinMeetingQTView() {
  std::printf("JoinMeetingQTView::~JoinMeetingQTView()\n");
  std::fflush(stdout);
  // A password dialog that outlives the view must not call back into it.
  if (password_dialog_) {
    password_dialog_->SetDelegate(nullptr);
    password_dialog_->disconnect(this);
  }
  AppBaseQTView::Dispose();
  history_items_.reset();
  meeting_item_.reset();
  submitted_meeting_code_.clear();
}

// Wraps a handler so that a binding never keeps the view alive: the callback holds a weak pointer
// and drops the value, with a log line, once the view is gone.
framework::PropCallback JoinMeetingQTView::MakeGuardedPropCallback(
    std::weak_ptr<AppBaseView> self, std::function<void(const Variant&)> handler) {
  return
      [self = std::move(self), handler = std::move(handler)](const Variant* value, const Variant*) {
        // The strong pointer lives until the handler returns, so the view cannot be destroyed
        // halfway through even if the handler causes the page to close.
        auto alive = self.lock();
        if (!alive) {
          BASE_LOG(base::log::kLevelError) << "self is released";
          return;
        }
        // A missing value becomes the null variant, so handlers can take a reference and leave the
        // rest to their type checks.
        handler(value ? *value : Variant::Null());
      };
}

// Without a view model the action is dropped silently. Some actions are answered by writing into
// param before Handle returns, so a caller wanting an answer must pass a non-const variant that
// outlives the call, and must cope with finding it unchanged.
void JoinMeetingQTView::Send(int32_t action, const Variant* param) {
  if (auto* vm = view_model()) vm->Handle(action, param);
}

// The raw this in the lambda is used only after the guard has locked the weak pointer. The view
// must already be owned by a shared pointer here, otherwise weak_from_this() is empty and the
// callback would only log.
void JoinMeetingQTView::Bind(int32_t prop_id, void (JoinMeetingQTView::*handler)(const Variant&)) {
  BindProp(prop_id,
           MakeGuardedPropCallback(weak_from_this(), [this, handler](const Variant& value) {
             (this->*handler)(value);
           }));
}

// ---- binding ----

void JoinMeetingQTView::OnViewModelBoundEx(framework::StatefulViewModel*) {
  // Values can arrive while no dialog exists, so the handlers test dialog_ before touching it.
  // Only the history items, the beauty support flag and the next-text flag are remembered without
  // a dialog.
  Bind(ids::kPropHistoryItems, &JoinMeetingQTView::OnHistoryItems);
  Bind(ids::kPropMeetingCodeField, &JoinMeetingQTView::OnMeetingCodeField);
  Bind(ids::kPropSelectAllCode, &JoinMeetingQTView::OnSelectAllCode);
  Bind(ids::kPropHistoryButtonHidden, &JoinMeetingQTView::OnHistoryButtonHidden);
  Bind(ids::kPropMeetingCodeLengthMax, &JoinMeetingQTView::OnMeetingCodeLengthMax);
  Bind(ids::kPropNicknameMaxLength, &JoinMeetingQTView::OnNicknameMaxLength);
  Bind(ids::kPropPasswordDialog, &JoinMeetingQTView::OnPasswordDialog);
  Bind(ids::kPropTitle, &JoinMeetingQTView::OnTitle);
  Bind(ids::kPropHistoryLabelText, &JoinMeetingQTView::OnHistoryLabelText);
  Bind(ids::kPropBeautyOn, &JoinMeetingQTView::OnBeautyOn);
  Bind(ids::kPropBeautySupported, &JoinMeetingQTView::OnBeautySupported);
  Bind(ids::kPropAudioDetectVisible, &JoinMeetingQTView::OnAudioDetectHidden);
  Bind(ids::kPropMicCheckText, &JoinMeetingQTView::OnMicCheckText);
  Bind(ids::kPropMicOnDefault, &JoinMeetingQTView::OnMicOnDefault);
  Bind(ids::kPropCustomNicknameSwitch, &JoinMeetingQTView::OnCustomNicknameSwitch);
  Bind(ids::kPropShowNextText, &JoinMeetingQTView::OnShowNextText);
}

void JoinMeetingQTView::OnHistoryItems(const Variant& value) {
  // Only stored here. The popup is filled from this copy when the history button is clicked.
  history_items_ = std::make_shared<Variant>(value);
}

void JoinMeetingQTView::OnMeetingCodeField(const Variant& value) {
  if (!dialog_ || !value.IsMap()) return;
  // The field shows the masked code while the real one is kept aside in the dialog, where
  // GetMeetingCode prefers it. Both must be set together, or the join would use a code that does
  // not match the one on display.
  dialog_->meeting_code_edit()->SetText(QStr(value.GetString("meeting_code_by_mask")), true);
  dialog_->SetHistoryMeetingCode(QStr(value.GetString("meeting_code")));
  dialog_->join_button()->setEnabled(true);
}

void JoinMeetingQTView::OnSelectAllCode(const Variant& value) {
  // Read as a bool whatever it holds: anything but true does nothing.
  if (dialog_ && value.ToBool()) dialog_->meeting_code_edit()->SelectAll();
}

void JoinMeetingQTView::OnHistoryButtonHidden(const Variant& value) {
  if (dialog_ && value.IsBool())
    dialog_->meeting_code_edit()->SetArrowDownBtnVisible(!value.ToBool());
}

void JoinMeetingQTView::OnMeetingCodeLengthMax(const Variant& value) {
  if (!dialog_ || !value.IsMap()) return;
  const Variant* max = value.Find("meeting_code_length_max");
  // The limit arrives inside a map, unlike the nickname limit, which is a bare integer. A missing
  // or non-integer entry leaves the current limit in force.
  if (max && max->IsInteger())
    dialog_->meeting_code_edit()->SetMeetingCodeMaxLength(max->ToInt32());
}

void JoinMeetingQTView::OnNicknameMaxLength(const Variant& value) {
  if (dialog_ && value.IsInteger()) dialog_->SetNicknameMaxLength(value.ToInt32());
}

void JoinMeetingQTView::OnTitle(const Variant& value) {
  if (dialog_) dialog_->SetTitle(QStr(value.ToString()));
}

void JoinMeetingQTView::OnHistoryLabelText(const Variant&) {}

void JoinMeetingQTView::OnBeautyOn(const Variant& value) {
  // While beauty is not supported the value is dropped, not saved for later.
  if (!dialog_ || !value.IsBool() || !beauty_supported_) return;
  // setChecked makes the dialog report a change just as a click does. The flag is up during the
  // call so that the handler in ConnectDialog does not send the view model its own value back.
  updating_beauty_check_ = true;
  dialog_->auto_beauty_check()->setChecked(value.ToBool());
  updating_beauty_check_ = false;
}

void JoinMeetingQTView::OnBeautySupported(const Variant& value) {
  if (!value.IsBool()) return;
  // Remembered even without a dialog, because OnBeautyOn depends on it.
  beauty_supported_ = value.ToBool();
  if (dialog_) dialog_->auto_beauty_check()->setVisible(beauty_supported_);
}

void JoinMeetingQTView::OnAudioDetectHidden(const Variant& value) {
  // The view model publishes false for a visible link.
  if (dialog_ && value.IsBool()) dialog_->audio_detect_label()->setVisible(!value.ToBool());
}

void JoinMeetingQTView::OnMicCheckText(const Variant& value) {
  if (dialog_ && value.IsString())
    dialog_->auto_mic_check()->SetText(QStr(value.StringRef()), true);
}

void JoinMeetingQTView::OnMicOnDefault(const Variant& value) {
  if (!dialog_ || !value.IsBool()) return;
  // Same guard as for the beauty box: the default must not return as a device change made by the
  // user.
  updating_mic_check_ = true;
  dialog_->auto_mic_check()->setChecked(value.ToBool());
  updating_mic_check_ = false;
}

void JoinMeetingQTView::OnCustomNicknameSwitch(const Variant& value) {
  if (dialog_) dialog_->SetCustomNicknameSwitch(&value);
}

void JoinMeetingQTView::OnShowNextText(const Variant& value) {
  // Takes effect at the next OnActivate, which is where the texts are built.
  if (value.IsBool()) show_next_text_ = value.ToBool();
}

// ---- frame ----

QWidget* JoinMeetingQTView::BuildFrame(QWidget* parent, Variant* params) {
  // The dialog is built and connected once. Further calls reuse it, which avoids double
  // connections, and at most replace the meeting code.
  if (!dialog_) {
    dialog_ = new JoinMeetingDialog(this, parent);
    // A plain copy of the address, only compared and never dereferenced, lets OnDestroyEvent
    // recognise the dialog.
    dialog_identity_ = dialog_.data();
    dialog_->meeting_code_edit()->SetMeetingCodeMinLength(meeting_code_min_length_);
    ConnectDialog();
  }
  if (params && params->HasKey("meeting_code")) {
    dialog_->meeting_code_edit()->SetText(QStr(params->GetString("meeting_code")), true);
  }
  return dialog_;
}

void JoinMeetingQTView::ConnectDialog() {
  JoinMeetingDialog* dialog = dialog_.data();
  connect(dialog, &JoinMeetingDialog::JoinMeeting, this, &JoinMeetingQTView::OnJoinMeeting);
  connect(dialog, &JoinMeetingDialog::HistoryListBtnClicked, this, [this] {
    // The popup opens at once with the items known so far, and only then is the view model told.
    // Before the first publication the pointer passed is null.
    if (dialog_) dialog_->InitHistoryList(history_items_.get());
    Send(ids::kActionShowHistoryRecordMeeting);
  });
  connect(dialog, &JoinMeetingDialog::ShowFacebeautySetting, this,
          [this] { Send(ids::kActionOpenBeautySettings); });
  connect(dialog, &JoinMeetingDialog::AudioDetectClicked, this,
          [this] { Send(ids::kActionOpenAudioDetect); });
  connect(dialog, &JoinMeetingDialog::CleanHistoryListClicked, this,
          [this] { Send(ids::kActionClearHistoryRecordMeeting); });
  connect(dialog, &JoinMeetingDialog::FaceBeautyCheckChanged, this, [this](bool is_check) {
    // Set while OnBeautyOn applies a published value, so only changes from elsewhere are sent.
    if (updating_beauty_check_) return;
    Variant checked(is_check);
    Send(ids::kActionBeautyCheckChanged, &checked);
  });
  // The type number says which box changed: 3 for audio, 2 for camera, 0 for microphone. Ticking
  // the camera box sends is_enable true with type 2. The slots below capture this lambda by value
  // because it is a local of this method.
  auto device_changed = [this](bool is_check, int32_t type) {
    Variant param{{"is_enable", is_check}, {"type", type}};
    Send(ids::kActionDeviceStateChanged, &param);
  };
  connect(dialog, &JoinMeetingDialog::AutoConnectAudioCheckChanged, this,
          [this, device_changed](bool is_check) {
            if (!applying_device_defaults_) device_changed(is_check, 3);
          });
  connect(dialog, &JoinMeetingDialog::AutoOpenCameraCheckChanged, this,
          [this, device_changed](bool is_check) {
            if (!applying_device_defaults_) device_changed(is_check, 2);
          });
  connect(dialog, &JoinMeetingDialog::AutoOpenMicrophoneCheckChanged, this,
          [this, device_changed](bool is_check) {
            if (!updating_mic_check_) device_changed(is_check, 0);
          });
  connect(dialog, &JoinMeetingDialog::HistoryListItemClicked, this,
          [this](int index, const QString& code, const QString& masked) {
            // Carries the real and the masked code under the same keys that OnMeetingCodeField
            // reads.
            Variant param{{"index", static_cast<int32_t>(index)},
                          {"meeting_code", code.toStdString()},
                          {"meeting_code_by_mask", masked.toStdString()}};
            Send(ids::kActionSelectHistoryMeetingCode, &param);
          });
  // Using the dialog as context object ends these connections when it is destroyed, so the
  // captured raw pointer is not used after that.
  connect(this, &JoinMeetingQTView::autoAudioCheckStateChanged, dialog,
          [dialog](bool checked) { dialog->auto_audio_check()->setChecked(checked); });
  connect(this, &JoinMeetingQTView::autoCameraCheckStateChanged, dialog,
          [dialog](bool checked) { dialog->auto_camera_check()->setChecked(checked); });
}

void JoinMeetingQTView::OnActivate() {
  if (!dialog_) return;
  if (auto* vm = view_model()) {
    Variant texts = Variant::MakeMap();
    for (const AssetText& text : kAssetTexts) {
      // The key is compared by content through string_view; comparing the char pointers would
      // depend on where the literals are stored. When the flag is off the key is still sent, with
      // an empty text, so an earlier label is replaced.
      const bool shown = std::string_view(text.key) != "join_meeting_next" || show_next_text_;
      texts.Set(text.key, shown ? vm->GetAssetLocalizedString(text.id) : std::string());
    }
    dialog_->UpdateUiData(&texts);
  }
  // Answered in place: the view model writes "custom_nickname" into it.
  Variant answer;
  Send(ids::kActionQueryCustomNickname, &answer);
  // Handling the query may have closed the page, so the pointer is tested again before the
  // nickname is written.
  if (!dialog_) return;
  dialog_->nickname_edit()->SetText(QStr(answer.GetString("custom_nickname")), false);
}

void JoinMeetingQTView::Show() {
  AppQTWindowView::Show();
  OVQtUiUtil::BringToTop(dialog_);
  MakeSameCenterToScheme(kHomePageUri, 24, 24, 24, 24);
}

// Tells the two dialogs apart by address. The end of the password dialog must not count as the end
// of the page, so that branch returns without calling the base class; a dialog that matches
// neither address is ignored.
void JoinMeetingQTView::OnDestroyEvent(BaseDialog* dialog) {
  if (password_dialog_identity_ && dialog == password_dialog_identity_) {
    password_dialog_ = nullptr;
    password_dialog_identity_ = nullptr;
    return;
  }
  if (dialog_identity_ && dialog == dialog_identity_) {
    dialog_ = nullptr;
    dialog_identity_ = nullptr;
    AppQTWindowView::OnDestroyEvent(dialog);
  }
}

// ---- joining ----

void JoinMeetingQTView::OnJoinMeeting(const QString& meeting_code, const QString& nick_name,
                                      bool auto_audio, bool auto_open_camera, bool auto_mic,
                                      bool /*auto_beauty*/,
                                      bool use_current_nickname_join_meeting) {
  // Kept for ShowUnhandledState, which judges by the code's length whether the Join button may be
  // used again.
  submitted_meeting_code_ = meeting_code.toStdString();
  Variant join = Variant::MakeMap();
  join.Set("meeting_code", submitted_meeting_code_);
  // A ticked audio box means "do not connect". The default in the initial state has the same
  // sense, so true there ticks the box and is sent as true here.
  join.Set("not_connect_local_audio_device", auto_audio);
  join.Set("camera_on", auto_open_camera);
  join.Set("nickname", nick_name.toStdString());
  join.Set("mic_on", auto_mic);
  join.Set("custom_nickname_switch", use_current_nickname_join_meeting);
  if (const Variant* join_from = build_params().Find("join_from"))
    join.Set("join_from", *join_from);
  // Locked before sending: a state pushed during Send may unlock the dialog, and locking
  // afterwards would undo that and leave it stuck.
  if (dialog_) dialog_->SetJoining(true);
  Send(ids::kActionJoinMeeting, &join);
}

void JoinMeetingQTView::ForgetJoinSecrets() {
  // Dropped after the join call on purpose (the stored item would keep them): the
  // in-meeting page gets no secret and no dangling window address.
  if (!meeting_item_) return;
  // Erases from the stored item itself. DoJoin writes both entries anew on each run, so a repeated
  // join does not miss them.
  meeting_item_->Erase("password");
  meeting_item_->Erase("parent_widget");
}

// Second step of a join, reached when a checked meeting needs no authorization or when the
// password is confirmed. Without a stored item or a dialog it does nothing.
void JoinMeetingQTView::DoJoin() {
  if (!meeting_item_ || !dialog_) return;
  // Sent actions may push states that drop the item, or close the page.
  auto self = weak_from_this().lock();
  Variant& item = *meeting_item_;
  // The widgets are read again, so their present values replace whatever the checked item carried,
  // and a picked history entry yields its real code, not the masked text.
  item.Set("meeting_code", dialog_->GetMeetingCode().toStdString());
  item.Set("nickname", dialog_->nickname_edit()->GetText().toStdString());
  item.Set("camera_on", dialog_->auto_camera_check()->isChecked());
  item.Set("mic_on", dialog_->auto_mic_check()->isChecked());
  item.Set("custom_nickname_switch", dialog_->use_current_nickname_check()->isChecked());
  item.Set("not_connect_local_audio_device", dialog_->auto_audio_check()->isChecked());
  // While the password dialog is open it supplies the password and is named as the parent window;
  // otherwise the join dialog is the parent.
  if (password_dialog_) {
    item.Set("parent_widget", AddressOf(password_dialog_.data()));
    item.Set("password", password_dialog_->GetPswText().toStdString());
  } else {
    item.Set("parent_widget", AddressOf(dialog_.data()));
    item.Set("password", std::string());
  }

  // Answered in place; without an answer the join goes on.
  Variant connection = Variant::MakeMap();
  Send(ids::kActionCheckNetworkConnected, &connection);
  const Variant* connected = connection.Find("is_connected");
  // Only an explicit boolean false stops the join. A missing entry or a value of another type
  // counts as connected.
  if (connected && connected->IsBool() && !connected->ToBool()) {
    const std::string text =
        view_model() ? view_model()->GetAssetLocalizedString(kAssetNoConnection) : std::string();
    ShowToast(QStr(text), kToastMs);
    // The join stops here: the dialog must not stay locked in its joining state.
    if (dialog_) dialog_->SetJoining(false);
    ForgetJoinSecrets();
    return;
  }
  // A state pushed during the connection check can have reset the item. From here on the item
  // reference taken above must not be used.
  if (!meeting_item_) return;

  Variant join = *meeting_item_;
  // Tested again because the connection check may have closed the password dialog. Without one,
  // the remember entry is not added.
  if (password_dialog_) {
    join.Set("auto_remember_password_check",
             password_dialog_->GetRememberPasswordCheckBoxCheckState());
  }
  BASE_LOG(base::log::kLevelDebug) << "Joining meeting has been called";
  Send(ids::kActionJoinWithPassword, &join);
  ForgetJoinSecrets();
}

// Goes through the registered controller, whose "close" ignores its parameters, so null is fine.
// If no controller is found, nothing happens.
void JoinMeetingQTView::ClosePage() {
  if (auto controller = ControllerManager::Instance().IocGet(kJoinPageUri, true)) {
    controller->Call("close", nullptr);
  }
}

// Common way out for states without handling of their own. It uses dialog_ unchecked, so callers
// must have tested it.
void JoinMeetingQTView::ShowUnhandledState() {
  BASE_LOG(base::log::kLevelWarning) << "Unknow event type";
  dialog_->SetJoining(false);
  // Comes after SetJoining so that the code length has the last word on the button. With a minimum
  // of 9, for example, a submitted code of 9 characters enables it and one of 8 disables it.
  dialog_->join_button()->setEnabled(static_cast<int32_t>(submitted_meeting_code_.size()) >=
                                     meeting_code_min_length_);
}

// Moves the page along by the state the view model reports. Without a dialog the state is ignored,
// and missing data is read as a null payload.
void JoinMeetingQTView::OnViewStatefulChanged(int32_t state, const Variant* data) {
  if (!dialog_) return;
  BASE_LOG(base::log::kLevelDebug) << "[View state change] The state changes to " << state;
  const Variant& payload = data ? *data : Variant::Null();
  const std::optional<ids::PageState> known = ids::PageStateOf(state);
  // A number that matches no known page state still unlocks the dialog, so the user is not left
  // waiting.
  if (!known) {
    ShowUnhandledState();
    return;
  }
  switch (*known) {
    case ids::PageState::kMeetingChecked:
      // Stored before anything else, since DoJoin does nothing without it and the password path
      // needs it later.
      meeting_item_ = payload.Get("meeting_item");
      BASE_LOG(base::log::kLevelDebug)
          << "[Join meeting from join meeting view] The input meeting code is right";
      // Stops here with the item kept. The join continues from OnPasswordConfirm once the user has
      // entered a password.
      if (meeting_item_->GetBool("need_auth")) {
        BASE_LOG(base::log::kLevelDebug)
            << "[Join meeting from join meeting view] The meeting needs authorization";
        return;
      }
      BASE_LOG(base::log::kLevelDebug)
          << "[Join meeting from join meeting view] The meeting does not need authorization";
      DoJoin();
      return;
    case ids::PageState::kQueryFailed:
      // Dropping the item also makes a late password confirmation harmless, because DoJoin then
      // returns at once.
      meeting_item_.reset();
      dialog_->SetJoining(false);
      dialog_->join_button()->setEnabled(false);
      BASE_LOG(base::log::kLevelWarning)
          << "[Join meeting from join meeting view] The input meeting code is wrong";
      return;
    case ids::PageState::kJoined:
    case ids::PageState::kJoinedRoomType1: {
      // Sending the action or closing the page may release the last other owner of this view. The
      // local pointer keeps it alive until the case is finished.
      auto self = weak_from_this().lock();
      if (meeting_item_) {
        Variant item = *meeting_item_;
        item.Set("from_where", kJoinPageUri);
        Send(ids::kActionGoInMeeting, &item);
      } else {
        // Without an item the in-meeting page is not requested, but this page closes all the same.
        BASE_LOG(base::log::kLevelWarning) << "The content of meeting item is empty";
      }
      ClosePage();
      return;
    }
    case ids::PageState::kJoining:
      dialog_->SetJoining(true);
      return;
    case ids::PageState::kIdle:
    case ids::PageState::kMembersOnly:
      dialog_->SetJoining(false);
      return;
    case ids::PageState::kInitialData: {
      // The two emits below tick boxes through direct connections, so the resulting change signals
      // arrive before the flag is lowered and are not sent as user changes. The microphone default
      // has its own flag in OnMicOnDefault.
      applying_device_defaults_ = true;
      const Variant* hidden = payload.Find("history_meeting_button_hidden");
      if (hidden && hidden->IsBool()) {
        dialog_->meeting_code_edit()->SetArrowDownBtnVisible(!hidden->ToBool());
      }
      // A missing entry counts as false and so clears the box.
      emit autoAudioCheckStateChanged(payload.GetBool("not_auto_connect_local_device", false));
      emit autoCameraCheckStateChanged(payload.GetBool("camera_on_default", false));
      applying_device_defaults_ = false;
      return;
    }
    case ids::PageState::kJoinFailed:
    case ids::PageState::kJoinCancelled:
    case ids::PageState::kToWarmup:
      ShowUnhandledState();
      return;
  }
}

// ---- password dialog ----

void JoinMeetingQTView::OnPasswordDialog(const Variant& value) {
  // Opens, updates or closes the password dialog from one published map. A map without
  // dialog_visible counts as a request to close.
  const bool visible = value.GetBool("dialog_visible", false);
  if (!visible) {
    if (password_dialog_) {
      PasswordInputDialog* closing = password_dialog_.data();
      // Both members are cleared before the dialog closes, so a new dialog can be opened at once
      // without being mistaken for the old one.
      password_dialog_ = nullptr;
      password_dialog_identity_ = nullptr;
      // Forgotten now: nothing it still reports belongs to a later dialog, and its close
      // or destroy must not reach a view that may be gone by then.
      closing->SetDelegate(nullptr);
      closing->disconnect(this);
      // This can run inside the dialog's own confirm signal, by way of DoJoin and a pushed
      // property. Closing at the next event loop lets that signal return first.
      closing->CloseAtNextEventLoop();
    }
    return;
  }
  if (!dialog_) return;
  if (!password_dialog_) {
    password_dialog_ = new PasswordInputDialog(this, dialog_);
    password_dialog_identity_ = password_dialog_.data();
    // Applied before the signals are connected, so filling in a remembered password or check state
    // is not reported as user input.
    ApplyPasswordDialogMap(value);
    PasswordInputDialog* dialog = password_dialog_.data();
    connect(dialog, &PasswordInputDialog::InputChanged, this,
            &JoinMeetingQTView::OnPasswordChanged);
    connect(dialog, &PasswordInputDialog::ConfirmBtnClicked, this,
            &JoinMeetingQTView::OnPasswordConfirm);
    connect(dialog, &PasswordInputDialog::CancelBtnClicked, this,
            &JoinMeetingQTView::OnPasswordCancel);
    connect(dialog, &PasswordInputDialog::RememberPasswordCheckStateChanged, this,
            &JoinMeetingQTView::OnRememberPasswordCheckStateChanged);
    dialog->CenterToWidget(dialog_);
    // Must be set before the dialog is shown, as Qt does not apply a new modality to a visible
    // window. It blocks the join dialog beneath while other windows stay usable.
    dialog->setWindowModality(Qt::WindowModal);
    dialog->ShowWithAutoRelease();
  } else {
    // An open dialog is updated in place, which keeps the text the user has typed.
    ApplyPasswordDialogMap(value);
  }
  // The join now waits for the user, so the dialog leaves its joining state.
  if (dialog_) dialog_->SetJoining(false);
}

// Treats the map as a partial update: an entry that is absent leaves its part of the dialog as it
// was.
void JoinMeetingQTView::ApplyPasswordDialogMap(const Variant& map) {
  PasswordInputDialog* dialog = password_dialog_.data();
  if (!dialog) return;
  if (map.HasKey("dialog_title")) dialog->SetTitle(QStr(map.GetString("dialog_title")));
  if (map.HasKey("dialog_edittext_hint")) {
    dialog->SetPswPlaceHolder(QStr(map.GetString("dialog_edittext_hint")));
  }
  if (map.HasKey("pattern")) {
    const std::string pattern = map.GetString("pattern");
    // An empty pattern is skipped, so the pattern already set stays in force.
    if (!pattern.empty()) dialog->SetPswPattern(QStr(pattern));
  }
  if (map.HasKey("dialog_negative_text")) {
    dialog->SetCancelBtnText(QStr(map.GetString("dialog_negative_text")));
  }
  if (map.HasKey("dialog_negative_enable")) {
    dialog->SetCancelBtnEnable(map.GetBool("dialog_negative_enable"));
  }
  if (map.HasKey("dialog_positive_text")) {
    dialog->SetConfirmBtnText(QStr(map.GetString("dialog_positive_text")));
  }
  if (map.HasKey("dialog_positive_enable")) {
    dialog->SetConfirmBtnEnable(map.GetBool("dialog_positive_enable"));
  }
  const Variant* remember = map.Find("auto_remember_password");
  // The remember settings sit in a nested map. They come last, so returning here skips nothing
  // else.
  if (!remember || !remember->IsMap()) return;
  if (remember->HasKey("auto_remember_password_text")) {
    dialog->SetRememberPasswordCheckBoxTitle(
        QStr(remember->GetString("auto_remember_password_text")));
  }
  if (remember->HasKey("auto_remember_password_check")) {
    dialog->SetRememberPasswordCheckBoxChecked(remember->GetBool("auto_remember_password_check"));
  }
  if (remember->HasKey("auto_remember_password_show")) {
    dialog->SetRememberPasswordCheckBoxVisible(remember->GetBool("auto_remember_password_show"));
  }
  if (remember->HasKey("password")) {
    // Only into an empty field: what the user typed is never overwritten.
    const QString password = QStr(remember->GetString("password"));
    const QString current = dialog->GetPswText();
    // If the field holds "ab" and the map brings "xyz", "ab" stays; if the field is empty, "xyz"
    // goes in. The second test avoids a pointless call when both are empty.
    if (current.isEmpty() && password != current) dialog->SetPswText(password);
  }
}

void JoinMeetingQTView::OnPasswordChanged(QString text) {
  Variant param{{"password", text.toStdString()}};
  Send(ids::kActionPasswordTextChanged, &param);
}

// Only reports the click. The view drops the dialog when dialog_visible is published as false.
void JoinMeetingQTView::OnPasswordCancel() { Send(ids::kActionPasswordDialogNegativeClick); }

// DoJoin reads the password straight from the dialog, so password_dialog_ must still be set at
// this point.
void JoinMeetingQTView::OnPasswordConfirm() { DoJoin(); }

void JoinMeetingQTView::OnRememberPasswordCheckStateChanged(bool checked) {
  BASE_LOG(base::log::kLevelDebug) << (checked ? "1" : "0");
  Variant value(checked);
  Send(ids::kActionAutoRememberPasswordChanged, &value);
}

}  // namespace join_meeting
