#include "orvane_common/utils/account.h"

namespace orvane_common::utils::account {

namespace {
bool g_custom_nickname_saved = false;
}  // namespace

bool IsCustomNicknameLocallySavedEnable() { return g_custom_nickname_saved; }
void SetCustomNicknameLocallySavedEnable(bool enable) { g_custom_nickname_saved = enable; }

}  // namespace orvane_common::utils::account
