/*
 * Turns a scenario into a list of secret texts and searches log lines and analytics property
 * values for them. A recursive walk over the parsed JSON picks texts by the key they sit under;
 * the constructor stores the resulting list in a shared state. Install swaps in capture sinks that
 * test each record against that state and then pass it on to the sinks found there before.
 * Uninstall, also run by the destructor, puts those sinks and the log level back, while the leaks
 * found so far stay readable.
 */
#include "host/secrets_check.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <mutex>
#include <utility>

#include "base/json/json.h"

namespace orvane_host {

using base::variant::Variant;

namespace {

// Keys whose values are codes that stand for the user, though not named like credentials.
bool IsCodeKey(std::string_view key) { return key == "auth_code" || key == "verify_code"; }

// Matches whole key names, case included, so "nickname_color" would not count.
bool IsNicknameKey(std::string_view key) {
  return key == "nickname" || key == "nick_name" || key == "account_name" || key == "rename_to" ||
         key == "nickname_history";
}

// Every text below |value| carries the label |what| of the outermost matching key. With
// "nickname_history": ["Al", "Anna"], "Al" is under the minimum of 3 and only {"nickname_history",
// "Anna"} is added. The length counts bytes, so a two-character Chinese name (6 bytes in UTF-8) is
// kept.
void AddTexts(const Variant& value, const std::string& what,
              std::vector<SecretsCheck::Secret>* out) {
  if (value.IsString()) {
    if (value.StringRef().size() >= SecretsCheck::kMinLength) {
      out->push_back({what, value.StringRef()});
    }
  } else if (value.IsArray()) {
    for (const Variant& element : value.AsArray()) AddTexts(element, what, out);
  } else if (value.IsMap()) {
    for (const auto& [key, element] : value.AsMap()) {
      // A kind ("identity_type": "id_email") says how, not who.
      if (key.ends_with("_type")) continue;
      AddTexts(element, what, out);
    }
  }
}

// Looks for matching keys at any depth. Once a key matches, its whole subtree goes to AddTexts and
// is not walked again here, so no text is added twice under two labels.
void Collect(const Variant& value, std::vector<SecretsCheck::Secret>* out) {
  if (value.IsArray()) {
    for (const Variant& element : value.AsArray()) Collect(element, out);
    return;
  }
  if (!value.IsMap()) return;
  for (const auto& [key, element] : value.AsMap()) {
    if (base::variant::IsSecretKey(key) || IsCodeKey(key) || IsNicknameKey(key)) {
      AddTexts(element, key, out);
    } else {
      Collect(element, out);
    }
  }
}

}  // namespace

// The list of secrets is filled before any sink is installed and does not change afterwards, so
// Check reads it without the lock; |mutex| guards |leaks|.
struct SecretsCheck::State {
  std::vector<Secret> secrets;
  std::mutex mutex;
  std::vector<std::string> leaks;
  base::log::LogSink previous_log;
  base::analytics::AnalyticsSink previous_analytics;

  void Check(const std::string& where, const std::string& text) {
    // One leak a line, however many secrets it holds.
    for (const Secret& secret : secrets) {
      if (text.find(secret.value) == std::string::npos) continue;
      std::lock_guard lock(mutex);
      leaks.push_back(secret.what + " in " + where + ": " + text);
      return;
    }
  }
};

std::vector<SecretsCheck::Secret> SecretsCheck::SecretsOf(const Variant& scenario) {
  std::vector<Secret> secrets;
  Collect(scenario, &secrets);
  return secrets;
}

// An empty list means the file parsed but names no secrets; nullopt means it could not be opened
// or is not valid JSON.
std::optional<std::vector<SecretsCheck::Secret>> SecretsCheck::SecretsOfFile(
    const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  auto scenario = base::json::ParseToVariant(text);
  if (!scenario) return std::nullopt;
  return SecretsOf(*scenario);
}

SecretsCheck::SecretsCheck(std::vector<Secret> secrets) : state_(std::make_shared<State>()) {
  state_->secrets = std::move(secrets);
}

SecretsCheck::~SecretsCheck() { Uninstall(); }

void SecretsCheck::Install() {
  // A second pass would save the capture sinks as the earlier ones and the raised level as the
  // level to restore.
  if (installed_) return;
  installed_ = true;
  previous_level_ = base::log::GetLogLevel();
  // Every statement is looked at, also those the log level would drop.
  base::log::SetLogLevel(base::log::kLevelNoCut);
  std::shared_ptr<State> state = state_;
  // The earlier sinks are taken out first, so each capture holds its own copy of them.
  state_->previous_log = base::log::SetLogSink(nullptr);
  state_->previous_analytics = base::analytics::SetAnalyticsSink(nullptr);
  // The lambda holds the state itself, not |this|, so a late record can still be checked after the
  // object is gone.
  base::log::SetLogSink([state, forward = state_->previous_log,
                         level = previous_level_](const base::log::LogRecord& record) {
    state->Check("log line " + record.file + ":" + std::to_string(record.line), record.text);
    // Higher numbers are more detailed: with an earlier level of 2, a record of level 3 is checked
    // but goes no further.
    if (record.level > level) return;
    if (forward) {
      forward(record);
      return;
    }
    // With no earlier sink the line is printed here, since the capture sink has taken the place of
    // the log's own output.
    std::fprintf(stderr, "[%d] %s:%d %s: %s\n", record.level, record.file.c_str(), record.line,
                 record.function.c_str(), record.text.c_str());
  });
  base::analytics::SetAnalyticsSink(
      [state, forward = state_->previous_analytics](const base::analytics::AnalyticsEvent& event) {
        for (const auto& [key, value] : event.properties) {
          state->Check("analytics event " + event.name + " property " + key, value);
        }
        if (forward) forward(event);
      });
}

void SecretsCheck::Uninstall() {
  if (!installed_) return;
  installed_ = false;
  base::log::SetLogSink(state_->previous_log);
  base::analytics::SetAnalyticsSink(state_->previous_analytics);
  base::log::SetLogLevel(previous_level_);
}

void SecretsCheck::Check(const std::string& where, const std::string& text) {
  state_->Check(where, text);
}

std::vector<std::string> SecretsCheck::Leaks() const {
  std::lock_guard lock(state_->mutex);
  return state_->leaks;
}

const std::vector<SecretsCheck::Secret>& SecretsCheck::secrets() const { return state_->secrets; }

}  // namespace orvane_host
