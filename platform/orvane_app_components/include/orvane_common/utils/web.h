#pragma once

#include <string>

namespace orvane_common::utils::web {

// True for an absolute http or https address with a host.
bool IsUrlValid(const std::string& url);
// The address as the web views load it: surrounding blanks removed, and the scheme and
// host in lower case.
std::string ReviseWebUrl(const std::string& url);

// Addresses of the user center that hand a page of the web over to the external browser
// with the signed-in account. They nest like this, around a target that is already
// percent-encoded once (util::crypto::RawUrlEncode):
//
//   Generate2ExternalBrowserUrlByToken(GetUserCenterMiddleLoginUrl(RawUrlEncode(target)))
//   = kBrowserJumpUrl?url=<the middle-login address, percent-encoded>
//   where the middle-login address is kMiddleLoginUrl?redirect_url=<encoded target>
//
// so the browser-jump page decodes once and gets the middle-login address, which decodes
// once more and gets the target.
inline constexpr const char kMiddleLoginUrl[] = "https://account.quor.example/middle_login";
inline constexpr const char kBrowserJumpUrl[] = "https://account.quor.example/browser_jump";

// The middle-login page of the user center that signs the browser in and then opens
// |encoded_target| (taken as it is: its percent-encoding stays).
std::string GetUserCenterMiddleLoginUrl(const std::string& encoded_target);

// The address that opens |url| in the external browser through the user center's jump
// page, which carries the account's session token over; |url| is percent-encoded once.
std::string Generate2ExternalBrowserUrlByToken(const std::string& url);

}  // namespace orvane_common::utils::web
