#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/analytics/analytics.h"
#include "base/log/log.h"
#include "base/variant/variant.h"

namespace orvane_host {

// Watches the log and the analytics while the demo walks, for the secrets of its
// scenario: a log line or an analytics property that holds one of them, or a nickname in
// the clear, is a leak. Lines still reach the sinks that were there before.
class SecretsCheck {
 public:
  struct Secret {
    std::string what;  // the scenario key it came from: "password", "nickname", ...
    std::string value;
  };
  // Shorter values are too common to tell apart from other text.
  static constexpr size_t kMinLength = 3;

  // The secrets of a scenario's JSON: every text under a credential key ("password",
  // "token", ... and every text inside "account_token" but its kinds, "..._type"), the
  // "auth_code" and the "verify_code", and the nicknames ("nickname", "nick_name",
  // "account_name", "rename_to", the entries of "nickname_history"). Masked forms never
  // hold them.
  static std::vector<Secret> SecretsOf(const base::variant::Variant& scenario);
  // The same, read from a scenario file; nothing when it cannot be read.
  static std::optional<std::vector<Secret>> SecretsOfFile(const std::string& path);

  explicit SecretsCheck(std::vector<Secret> secrets);
  ~SecretsCheck();  // gives the sinks back
  SecretsCheck(const SecretsCheck&) = delete;
  SecretsCheck& operator=(const SecretsCheck&) = delete;

  // Puts the capture sinks in front of the log's and the analytics' own; every level is
  // captured, and only what the log level let through before reaches the earlier sink.
  void Install();
  void Uninstall();

  // Records a leak when |text| holds a secret; |where| says what the text was.
  void Check(const std::string& where, const std::string& text);
  // One line per leak, in the order seen: "<what> in <where>: <text>".
  std::vector<std::string> Leaks() const;
  const std::vector<Secret>& secrets() const;

 private:
  struct State;
  // Shared with the sinks, which may still run on another thread after Uninstall.
  std::shared_ptr<State> state_;
  bool installed_ = false;
  int previous_level_ = 0;
};

}  // namespace orvane_host
