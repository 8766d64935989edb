/*
 * Drives a card that asks which account should carry on a pending web activity: the one already
 * signed in, or another one after a login or switch. OnNewParams stores the token, meeting item
 * and district, fetches the pending activity and publishes the whole card as one property; clicks
 * come back through HandleAction. Two flags hold the closing together: finished_ blocks further
 * actions, and popped_ makes sure the page is popped once, since clicks and host events can both
 * close the card. The constructor and destructor tell the host's models when a card exists, and
 * event handlers hold the view model weakly.
 */
#include "viewmodel/meeting_web_activity_card_view_model.h"

#include <utility>

#include "base/log/log.h"
#include "framework/module/app_model_ids.h"
#include "framework/module/module_service.h"
#include "framework/module/navigator.h"
#include "framework/variant_helpers.h"
#include "orvane/web_page.h"
#include "orvane_common/utils/analytics.h"
#include "orvane_common/utils/login.h"
#include "orvane_common/utils/web.h"
#include "util/stringhelp.h"
#include "viewmodel/join_meeting_pages.h"
#include "viewmodel/meeting_web_activity_card_view_model_ids.h"

namespace join_meeting {

namespace fm = framework::module;
namespace analytics = orvane_common::utils::analytics;
using base::variant::Variant;
using namespace web_activity_card;  // NOLINT(google-build-using-namespace)

namespace {

// Texts of the host.
constexpr uint32_t kAssetTextAccountPrefix = 0x4ACCA46A;
constexpr uint32_t kAssetTextGuestTitle = 0x553177C2;
constexpr uint32_t kAssetTextSignedInTitle = 0x22ED9228;
constexpr uint32_t kAssetTextGuestContent = 0x87A6BA09;
constexpr uint32_t kAssetTextSignedInContent = 0x50A13087;
constexpr uint32_t kTextLogin = 0xDB9875E7;
constexpr uint32_t kAssetTextUseCurrentAccount = 0x086AC3F2;
constexpr uint32_t kTextSecondButton = 0x4F975DD3;
constexpr uint32_t kTextIdentityChanged = 0x6DD88476;

// The login channels an account token names, with the text of each.
struct LoginChannel {
  // Compared as a whole string with the token's "identity_type"; a type missing from the table
  // gives an empty channel text.
  const char* identity_type;
  uint32_t asset_text;
};
// Two types may share a text, as id_idaas and id_toa do.
constexpr LoginChannel kLoginChannels[] = {
    {"id_phone", 0x61821D1F},      {"id_email", 0x21C13A06}, {"id_sorel", 0x397F47A5},
    {"id_calyx", 0xF3B6FD61},      {"id_idaas", 0xF1E4BEEE}, {"id_toa", 0xF1E4BEEE},
    {"id_corp_admin", 0xD899CE47}, {"id_apple", 0x23139978}, {"id_google", 0xBA06E924},
};

// "is_same_user" values that give the signed-in user's second button its action.
constexpr int64_t kSameUserLogin = 0;
// The remaining values, 1 for instance, give the second button no action.
constexpr int64_t kSameUserSwitchAccount = 2;
// This client's own service district.
constexpr int32_t kOwnDistrict = 0;

constexpr const char kReportExplore[] = "e#main#account_popup#explore";
constexpr const char kReportClick[] = "e#main#account_popup#click";
constexpr const char kClickGuestLogin[] = "0";
// Reported for a signed-in user's login as well as for switching accounts, so the report alone
// does not separate the two.
constexpr const char kClickLoginOrSwitch[] = "1";
constexpr const char kClickUseCurrentAccount[] = "2";
constexpr const char kClickClose[] = "3";

Variant ButtonOf(std::string title, const char* title_color, const char* border_color,
                 const char* background_color) {
  Variant button = Variant::MakeMap();
  button.Set(kKeyButtonTitle, std::move(title));
  button.Set(kKeyButtonTitleColor, title_color);
  button.Set(kKeyButtonBorderColor, border_color);
  button.Set(kKeyButtonBackgroundColor, background_color);
  button.Set(kKeyButtonEnable, true);
  return button;
}

}  // namespace

// The shown flag follows the lifetime of this object, not the attaching of its view, so detaching
// alone does not clear it.
MeetingWebActivityCardViewModel::MeetingWebActivityCardViewModel() { SetCardShowing(true); }

MeetingWebActivityCardViewModel::~MeetingWebActivityCardViewModel() { SetCardShowing(false); }

// Two models keep their own copy of the flag. Each is told independently, so a missing collection
// model does not keep the card model from hearing about it.
void MeetingWebActivityCardViewModel::SetCardShowing(bool showing) {
  const Variant flag(showing);
  if (auto collection = fm::GetAppModuleModel(fm::kMeetingCollectionModelId)) {
    collection->SyncCall(fm::meeting_collection::Cmd::kSetWebActivityCardShown, &flag, nullptr);
  }
  CallModelSync(fm::kWebActivityCardModelId, fm::web_activity_card::Cmd::kSetWebActivityCardShowing,
                &flag);
}

// Null means that the model is absent or the call failed, while a successful call gives a non-null
// output even if the host wrote nothing into it. Callers that want only the effect drop the
// result.
std::unique_ptr<Variant> MeetingWebActivityCardViewModel::CallModelSync(int32_t model_id,
                                                                        int32_t cmd,
                                                                        const Variant* input) {
  auto model = fm::GetAppModuleModel(model_id);
  if (!model) return nullptr;
  auto output = std::make_unique<Variant>();
  if (!model->SyncCall(cmd, input, output.get())) return nullptr;
  return output;
}

// The handler captures a weak pointer, so a subscription does not keep the card alive and an event
// arriving after its destruction does nothing. During the call the locked pointer keeps the object
// alive, even if the handler closes the card.
template <class Handler>
framework::EventHandler MeetingWebActivityCardViewModel::Bind(Handler handler) {
  std::weak_ptr<MeetingWebActivityCardViewModel> weak =
      WeakSelf<MeetingWebActivityCardViewModel>();
  return [weak, handler](Variant* payload) {
    if (auto self = weak.lock()) (self.get()->*handler)(payload);
  };
}

// Merges instead of replacing: a key that is absent keeps its earlier value. With {"district": 5},
// district_ becomes 5 while the token and meeting item stay. Null params change nothing and log
// nothing, yet the card is still rebuilt and its display reported again.
void MeetingWebActivityCardViewModel::OnNewParams(const Variant* params) {
  if (params && params->IsMap()) {
    if (const Variant* token = params->Find("account_token")) account_token_ = *token;
    if (const Variant* item = params->Find("meeting_item")) meeting_item_ = *item;
    if (const Variant* district = params->Find("district")) {
      // A value that does not fit 32 bits leaves the previous district in place; a truncated one
      // could be mistaken for the client's own district, 0.
      if (auto value = framework::Int32Of(*district)) {
        district_ = *value;
      } else {
        BASE_LOG(base::log::kLevelWarning) << "district is not a 32-bit integer, ignored";
      }
    }
  } else if (params && !params->IsNull()) {
    BASE_LOG(base::log::kLevelWarning) << "card params are not a map, ignored";
  }

  auto pending = CallModelSync(fm::kWebActivityCardModelId,
                               fm::web_activity_card::Cmd::kQueryPendingWebActivity, nullptr);
  // An answer without a pending activity does not erase one stored earlier. The choice behind "use
  // current account" depends on this stored map.
  if (pending && pending->GetBool("has_pending")) pending_web_activity_ = std::move(*pending);

  UpdateMeetingCardUI();

  analytics::LogEventWithProperties(
      kReportExplore, framework::VariantToStdMap(Variant{{"popup_type", IsGuest() ? "0" : "1"}}));
}

// The token decides when its "is_login" is an integer: 0 is a guest, 1 is not, and the auth model
// is not asked. Otherwise the auth type decides. If that query fails, the user counts as signed
// in, which gives the card two buttons instead of one.
bool MeetingWebActivityCardViewModel::IsGuest() const {
  const Variant& is_login = account_token_.Get("is_login");
  if (is_login.IsInteger()) return is_login.ToInt64() == 0;
  Variant auth_data;
  auto auth = fm::GetAppModuleModel(fm::kAuthModelId);
  if (!auth || !auth->SyncCall(fm::auth::Cmd::kQueryAuthData, nullptr, &auth_data)) {
    BASE_LOG(base::log::kLevelError) << "Call kCallFuncQueryAuthData is error!";
    return false;
  }
  const Variant& auth_type = auth_data.Get("auth_type");
  return auth_type.IsInteger() && auth_type.ToInt64() == fm::auth::AuthType::kVisitor;
}

std::string MeetingWebActivityCardViewModel::GetLoginChannel() const {
  const std::string identity_type = account_token_.GetString("identity_type");
  for (const LoginChannel& channel : kLoginChannels) {
    if (identity_type == channel.identity_type) return GetAssetLocalizedString(channel.asset_text);
  }
  return std::string();
}

// Starts from an empty map each time, so optional entries such as the product name vanish when
// they no longer apply. The view gets the finished card in a single property write and never sees
// it half filled.
void MeetingWebActivityCardViewModel::UpdateMeetingCardUI() {
  Variant card = Variant::MakeMap();
  card.Set(kKeyAvatarUrl, account_token_.GetString("avatar_url"));
  card.Set(kKeyDisplayName, account_token_.GetString("account_name"));
  card.Set(kKeyLoginChannel, GetLoginChannel());
  card.Set(kKeyAccountPrefix, GetAssetLocalizedString(kAssetTextAccountPrefix));
  // The product is named only for an activity of a foreign district: with district_ at 0 the key
  // stays absent, with 1 it is set.
  if (district_ != kOwnDistrict) {
    BASE_LOG(base::log::kLevelDebug) << "client district " << kOwnDistrict
                                     << ", activity district " << district_;
    card.Set(kKeyProduct, kProductName);
  }
  // Asked once and reused for the title, the content and the buttons, so these cannot disagree
  // about who is signed in.
  const bool guest = IsGuest();
  card.Set(kKeyTitle,
           GetAssetLocalizedString(guest ? kAssetTextGuestTitle : kAssetTextSignedInTitle));
  card.Set(kKeyContent,
           GetAssetLocalizedString(guest ? kAssetTextGuestContent : kAssetTextSignedInContent));
  FillCardButtons(card, guest);
  SetPropValue(kPropCardState, std::move(card));
}

// A guest gets a single login button. A signed-in user gets two, with the second one's action
// taken from "is_same_user" in the token.
void MeetingWebActivityCardViewModel::FillCardButtons(Variant& card, bool guest) const {
  Variant buttons = Variant::MakeArray();
  if (guest) {
    Variant login =
        ButtonOf(GetLocalizedString(kTextLogin), "ov_color_text_senary", "", "ov_color_primary");
    login.Set(kKeyButtonAction, kActionLogin);
    buttons.Append(std::move(login));
  } else {
    Variant second = ButtonOf(GetLocalizedString(kTextSecondButton), "ov_color_text_senary", "",
                              "ov_color_primary");
    // Absent or not a number reads as 0, as int32 keys of the host do; the wide read
    // keeps a number out of the int32 range from wrapping onto 0 or 2.
    const int64_t same = account_token_.GetInt64("is_same_user", kSameUserLogin);
    // 0 or an absent value leads to login and 2 to switching the account. With another value, such
    // as 1, the button is still drawn and enabled but carries no action key.
    if (same == kSameUserLogin) {
      second.Set(kKeyButtonAction, kActionLogin);
    } else if (same == kSameUserSwitchAccount) {
      second.Set(kKeyButtonAction, kActionSwitchAccount);
    }
    Variant current = ButtonOf(GetAssetLocalizedString(kAssetTextUseCurrentAccount),
                               "ov_color_text_primary", "ov_color_text_disabled",
                               "ov_color_background_senary");
    current.Set(kKeyButtonAction, kActionUseCurrentAccount);
    // Use current account goes first, on the left.
    buttons.Append(std::move(current));
    buttons.Append(std::move(second));
  }
  card.Set(kKeyButtons, std::move(buttons));
}

void MeetingWebActivityCardViewModel::OnViewAttached(const Variant* params) {
  StatefulViewModel::OnViewAttached(params);
  // A second attach without a detach starts afresh, not with doubled handlers.
  subscriptions_.Clear();
  // Both subscriptions end in the same handler. The card shows the details of one account, so it
  // closes when that account logs out or is switched, just as when the host asks for it.
  subscriptions_.Subscribe(fm::AppRuntimeModelOf(fm::kWebActivityCardModelId),
                           fm::web_activity_card::Event::kCloseWebActivityCard,
                           Bind(&MeetingWebActivityCardViewModel::OnEventCloseWebActivityCard),
                           FROM_HERE);
  subscriptions_.Subscribe(fm::AppRuntimeModelOf(fm::kAuthModelId),
                           fm::auth::Event::kNotifyLogoutOrSwitchAccount,
                           Bind(&MeetingWebActivityCardViewModel::OnEventCloseWebActivityCard),
                           FROM_HERE);
}

void MeetingWebActivityCardViewModel::OnViewDetached() {
  // Handlers are removed before the page is finished, so an event raised by that step no longer
  // reaches this card.
  subscriptions_.Clear();
  fm::Dispatcher::GetInstance()->Finish(kWebActivityCardPageUri);
  framework::ViewModel::OnViewDetached();
}

void MeetingWebActivityCardViewModel::OnEventCloseWebActivityCard(const Variant*) {
  BASE_LOG(base::log::kLevelDebug) << "enent card close";
  Close();
}

// Entry point for clicks. Internal calls go to the handlers directly and so pass by the finished_
// test, which HandleActionSwitchAccount needs. Handlers that return early without closing leave
// finished_ false, and the user can click again.
void MeetingWebActivityCardViewModel::HandleAction(int32_t action, const Variant* param) {
  // The "statistics_report_id" of a map parameter has been reported by Handle already.
  if (finished_) {
    // The card is on its way out: a second click must not leave, join or navigate again.
    BASE_LOG(base::log::kLevelNotice) << "card closed, action " << action << " dropped";
    return;
  }
  switch (action) {
    case kActionSwitchAccount: HandleActionSwitchAccount(); break;
    case kActionLogin: HandleActionLogin(param); break;
    case kActionClose: HandleActionClose(); break;
    case kActionSwitchIdentity: HandleSwitchIdentity(); break;
    case kActionUseCurrentAccount: HandleActionUseCurrentAccount(); break;
    default: break;
  }
}

void MeetingWebActivityCardViewModel::ReportClick(const char* button) const {
  analytics::LogEventWithProperties(kReportClick,
                                    framework::VariantToStdMap(Variant{{"clk_but", button}}));
}

// A guest only needs the login guide, and the card closes behind it. A signed-in user first leaves
// a running meeting, then the auth model is told about the change of account, and last the guide
// replaces the other pages.
void MeetingWebActivityCardViewModel::HandleActionLogin(const Variant* param) {
  auto guide = fm::Navigator::Of(context(), framework::kPageStackLoginGuide);
  if (IsGuest()) {
    ReportClick(kClickGuestLogin);
    guide.Push(kLoginGuidePageUri, Variant());
    Close();
    return;
  }
  ReportClick(kClickLoginOrSwitch);
  // Leaving comes before the auth call, so the leave request goes out before the account starts to
  // change.
  LeaveMeetingIfNeeded();
  if (auto auth = fm::GetAppModuleModel(fm::kAuthModelId)) {
    Variant ignored;
    auth->SyncCall(fm::auth::Cmd::kLoginWithOtherAccount, param, &ignored);
  }
  // The guide replaces the pages, the card among them.
  finished_ = true;
  // The card is not popped here, because the push closes it with the other pages. finished_ alone
  // was set: it stops further clicks, while popped_ stays as it was.
  guide.PushWithClosingOthers(kLoginGuidePageUri, Variant());
}

// Needs the cached identity list. Without it the card stays open and nothing changes; if the list
// does not allow a change, the user gets a toast and the card also stays.
void MeetingWebActivityCardViewModel::HandleActionSwitchAccount() {
  ReportClick(kClickLoginOrSwitch);
  auto identities = CallModelSync(fm::kIdentityModelId, fm::identity::Cmd::kQueryIdentityList,
                                  nullptr);
  if (!identities || !identities->IsMap()) {
    BASE_LOG(base::log::kLevelError) << "identity list cache is null!!!";
    return;
  }
  if (identities->GetBool("can_change_identity")) {
    // Close sets finished_, but HandleSwitchIdentity is called directly and still runs. Its own
    // Close then finds popped_ set and does not pop a second page.
    Close();
    LeaveMeetingIfNeeded();
    HandleSwitchIdentity();
    return;
  }
  BASE_LOG(base::log::kLevelNotice) << "Identity has changed";
  ShowToast(0, GetLocalizedString(kTextIdentityChanged), kToastDurationMs);
}

// Also reached straight from HandleAction; there the Close at the end is the one that pops the
// card.
void MeetingWebActivityCardViewModel::HandleSwitchIdentity() {
  orvane_common::utils::login::GoToSwitchAccountPage(kSwitchAccountScene, context(), Variant());
  Close();
}

// The "scheme_url" of the stored activity picks the next step: the home or launch page goes to
// HandleActionCheck, the in-meeting page to HandleActionJoin. An unknown or missing scheme just
// closes the card, without telling the model to finish or continue the activity.
void MeetingWebActivityCardViewModel::HandleActionUseCurrentAccount() {
  ReportClick(kClickUseCurrentAccount);
  const std::string scheme = pending_web_activity_.GetString("scheme_url");
  if (scheme == kHomePageUri || scheme == kLaunchUri) {
    HandleActionCheck();
  } else if (scheme == kInMeetingPageUri) {
    HandleActionJoin();
  } else {
    BASE_LOG(base::log::kLevelDebug) << "scheme_param is invalid";
    Close();
  }
}

// A collected meeting is shown inside the app on the home page; one that is not collected opens in
// the browser by its own address.
void MeetingWebActivityCardViewModel::HandleActionCheck() {
  if (meeting_item_.IsNull()) {
    BASE_LOG(base::log::kLevelDebug) << "meeting_item is null, ignore";
    return;
  }
  CallModelSync(fm::kWebActivityCardModelId, fm::web_activity_card::Cmd::kFinishPendingWebActivity,
                nullptr);
  auto collection = fm::GetAppModuleModel(fm::kMeetingCollectionModelId);
  // The answer is the return value of SyncCall itself; no output is passed. A missing collection
  // model therefore counts as not collected and takes the browser path.
  const bool has_collected =
      collection && collection->SyncCall(fm::meeting_collection::Cmd::kQueryMeetingCollected,
                                         &meeting_item_, nullptr);
  if (has_collected) {
    fm::Navigator::Of(context(), framework::kPageStackOwn).Push(kHomePageUri, Variant());
    Close();
    return;
  }
  const Variant& meeting_url = meeting_item_.Get("meeting_url");
  if (!meeting_url.IsString() || meeting_url.StringRef().empty()) {
    BASE_LOG(base::log::kLevelError) << "meeting item has no  meeting url";
    return;
  }
  // The user center sends the browser on to this address after the login: web pages only.
  if (!orvane::IsWebUrl(meeting_url.StringRef())) {
    BASE_LOG(base::log::kLevelError) << "meeting url is not a web address, ignored";
    return;
  }
  // Popped only after the address has passed its checks, so a missing or refused address leaves
  // the card on screen.
  PopOnce();
  namespace web = orvane_common::utils::web;
  // The meeting address is carried inside the login address, so it is encoded first; otherwise its
  // own "?" or "&" would be read as part of the outer one.
  const std::string url = web::Generate2ExternalBrowserUrlByToken(
      web::GetUserCenterMiddleLoginUrl(util::crypto::RawUrlEncode(meeting_url.StringRef())));
  orvane::OpenWebPage(url, context(), false, nullptr, orvane::NavigateParams());
}

// The card is closed before the activity continues, so it is already on its way out when the host
// acts on the join.
void MeetingWebActivityCardViewModel::HandleActionJoin() {
  BASE_LOG(base::log::kLevelDebug) << "handle join";
  Close();
  CallModelSync(fm::kWebActivityCardModelId,
                fm::web_activity_card::Cmd::kContinuePendingWebActivity, nullptr);
}

// Besides closing, this ends the pending activity in the model. A close caused by an event skips
// that step and only pops the card.
void MeetingWebActivityCardViewModel::HandleActionClose() {
  ReportClick(kClickClose);
  CallModelSync(fm::kWebActivityCardModelId, fm::web_activity_card::Cmd::kFinishPendingWebActivity,
                nullptr);
  Close();
}

// The return value of the kIsInMeeting call is the answer, so no output is needed. A missing
// session model means there is no meeting to leave.
bool MeetingWebActivityCardViewModel::LeaveMeetingIfNeeded() {
  auto session = fm::GetAppModuleModel(fm::kMeetingSessionModelId);
  if (!session || !session->SyncCall(fm::meeting_session::Cmd::kIsInMeeting, nullptr, nullptr)) {
    return false;
  }
  BASE_LOG(base::log::kLevelDebug) << "in meeting, leave";
  const Variant leave{{"reason_code", kLeaveReasonCode}};
  session->SyncCall(fm::meeting_session::Cmd::kLeaveMeeting, &leave, nullptr);
  return true;
}

void MeetingWebActivityCardViewModel::Close() {
  BASE_LOG(base::log::kLevelDebug) << "card close";
  PopOnce();
}

// Returns true only for the call that really pops. A later pop on the same stack could take away a
// page that is not this card.
bool MeetingWebActivityCardViewModel::PopOnce() {
  finished_ = true;
  if (popped_) {
    BASE_LOG(base::log::kLevelDebug) << "card popped already";
    return false;
  }
  // Set before Pop, so a close that comes back in during the pop already finds it true and
  // returns.
  popped_ = true;
  fm::Navigator::Of(context(), framework::kPageStackOwn).Pop(Variant());
  return true;
}

}  // namespace join_meeting
