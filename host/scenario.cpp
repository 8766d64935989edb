/*
 * Turns a JSON scenario into a Scenario, or into one error message that names the place of the
 * first mistake. LoadScenario reads the file and ParseScenario checks the raw text, parses it and
 * hands the root object to the Read functions, which mirror the nesting of the JSON. They all read
 * through FieldReader objects that share one State, so a failure anywhere turns the remaining
 * reads into no-ops and the half-filled result is dropped. The lookups on the finished Scenario
 * rely on the codes having been stored without white space.
 */
#include "host/scenario.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <set>
#include <sstream>

#include "base/json/json.h"
#include "host/printable_text.h"
#include "orvane_common/utils/string_utils.h"

namespace orvane_host {

using base::variant::Variant;

namespace {

using Limits = ScenarioTextLimits;

// Kept as int64_t so that range checks happen before a value is narrowed to its field's type.
constexpr int64_t kInt32Min = std::numeric_limits<int32_t>::min();
constexpr int64_t kInt32Max = std::numeric_limits<int32_t>::max();
constexpr int64_t kInt64Max = std::numeric_limits<int64_t>::max();
constexpr int64_t kMaxAdmitAfterMs = 600000;
constexpr int64_t kMaxJoinDelayMs = 600000;
constexpr int64_t kMaxWarmupState = 100;
// How much of a wrong value an error message shows.
constexpr size_t kShownChars = 40;

// The whole text has to be a number that fits: "12" and "-5" are read, while "", "12a", " 12",
// "+5" and "2147483648" give nothing.
std::optional<int32_t> NumberOf(std::string_view text) {
  int32_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Accepts a null |error| from callers that do not want the message.
bool Fail(std::string* error, std::string message) {
  if (error) *error = std::move(message);
  return false;
}

// Counts the bytes that are not UTF-8 continuation bytes (binary 10xxxxxx), so "é", stored as 0xC3
// 0xA9, is one character.
size_t CharacterCount(std::string_view utf8) {
  size_t count = 0;
  for (char c : utf8) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

// The first |chars| characters of |utf8|, never cut inside one.
std::string_view PrefixOf(std::string_view utf8, size_t chars) {
  size_t end = 0;
  for (size_t seen = 0; end < utf8.size(); ++end) {
    // Stops at the first byte of the character after the last wanted one. For "éa" and one
    // character, the continuation byte at 1 is passed over and the loop ends at 2, which keeps
    // both bytes of "é".
    if ((static_cast<unsigned char>(utf8[end]) & 0xC0) != 0x80 && seen++ == chars) break;
  }
  return utf8.substr(0, end);
}

std::string BoundText(int64_t bound) {
  if (bound == kInt64Max) return "2^63-1";
  if (bound == kInt32Max) return "2^31-1";
  if (bound == kInt32Min) return "-2^31";
  return std::to_string(bound);
}

std::string KindName(const Variant& value) {
  if (value.IsBool()) return "a boolean";
  if (value.IsInteger()) return "an integer";
  if (value.IsDouble()) return "a fraction";
  if (value.IsString()) return "a text";
  if (value.IsArray()) return "an array";
  if (value.IsMap()) return "an object";
  return "null";
}

// A wrong value as an error message shows it: short scalars as JSON, the rest by kind,
// and a secret never.
std::string Shown(std::string_view key, const Variant& value) {
  if (value.IsArray() || value.IsMap() || base::variant::IsSecretKey(key)) return KindName(value);
  if (value.IsString() && CharacterCount(value.StringRef()) > kShownChars) {
    // Cut before escaping, so that an escape such as "\n" cannot be split and the limit counts the
    // characters of the original text.
    return "\"" + EscapeControlCharacters(PrefixOf(value.StringRef(), kShownChars)) + "...\"";
  }
  return EscapeControlCharacters(base::json::VariantToJson(value));
}

// Integers of every width as int64; nothing for other kinds and for values beyond it.
std::optional<int64_t> Int64Of(const Variant& value) {
  if (!value.IsInteger()) return std::nullopt;
  // A uint64 of 2^63 or more has no int64 equal, so it is refused here instead of being converted
  // to a different number.
  if (value.kind() == Variant::Kind::kUint64 &&
      value.ToUint64() > static_cast<uint64_t>(kInt64Max)) {
    return std::nullopt;
  }
  return value.ToInt64();
}

// Levenshtein distance in bytes, kept in a single row: after round i, row[j] is the distance
// between the first i bytes of |a| and the first j bytes of |b|. "subjet" and "subject" are 1
// apart.
size_t EditDistance(std::string_view a, std::string_view b) {
  std::vector<size_t> row(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    // Holds the previous round's row[j - 1], which the inner loop has already overwritten when it
    // needs it; |above| saves the next one.
    size_t diagonal = row[0];
    row[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      const size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
      diagonal = above;
    }
  }
  return row[b.size()];
}

// A raw control character inside a string of a JSON text, which JSON forbids and the
// parser lets through: which one and where, or nothing.
std::optional<std::string> RawControlCharacterIn(std::string_view json) {
  bool in_string = false;
  bool escaped = false;
  size_t line = 1;
  size_t line_start = 0;
  for (size_t i = 0; i < json.size(); ++i) {
    const auto byte = static_cast<unsigned char>(json[i]);
    // Tested before the newline count, so a line break inside a string is reported at the line
    // where it stands. Control characters between tokens are left to the parser.
    if (in_string && byte < 0x20) {
      char where[96];
      std::snprintf(where, sizeof where,
                    "a raw control character (0x%02x) in a string at line %zu, column %zu", byte,
                    line, CharacterCount(json.substr(line_start, i - line_start)) + 1);
      return std::string(where);
    }
    if (byte == '\n') {
      ++line;
      line_start = i + 1;
    }
    // The scan tracks just enough JSON to know where strings end: in "a\"b" the backslash sets
    // |escaped|, which makes the following quote part of the string. The flag lasts for one byte,
    // so "\\" closes normally.
    if (!in_string) {
      in_string = byte == '"';
    } else if (escaped) {
      escaped = false;
    } else if (byte == '\\') {
      escaped = true;
    } else if (byte == '"') {
      in_string = false;
    }
  }
  return std::nullopt;
}

// Reads the fields of one object of the scenario, each checked for its kind and range.
// The first wrong field ends the reading with "<path>: <what is wrong>" in the shared
// error; later reads then do nothing. A field no read names is refused as unknown, so a
// misspelt key is not silently read as absent. Null reads as absent.
class FieldReader {
 public:
  // Shared by pointer between a reader and the nested readers it makes, which is how an error deep
  // inside also stops the outer ones.
  struct State {
    std::string* error;
    bool ok = true;
  };

  FieldReader(const Variant& object, std::string path, State* state)
      : object_(object), path_(std::move(path)), state_(state) {}

  bool ok() const { return state_->ok; }
  // The root has an empty path, so its fields are named plainly; below it the parts join up, as in
  // "meetings[0].state". Keys come from the file, hence the escaping and the cut at 40 characters.
  std::string PathOf(std::string_view key) const {
    if (key.empty()) return path_;
    std::string name = EscapeControlCharacters(PrefixOf(key, kShownChars));
    if (CharacterCount(key) > kShownChars) name += "...";
    return path_.empty() ? name : path_ + "." + name;
  }
  std::vector<std::string> Keys() const { return object_.Keys(); }

  // Fails the field |key| (the object itself for an empty key).
  void Fail(std::string_view key, const std::string& what) {
    // Keeps the first message: later failures may only follow from it.
    if (!state_->ok) return;
    state_->ok = false;
    if (state_->error) *state_->error = PathOf(key) + ": " + what;
  }
  void Expected(std::string_view key, const std::string& what, const Variant& got) {
    // The key goes along so that the value of a secret field is described by its kind alone.
    Fail(key, "expected " + what + ", got " + Shown(key, got));
  }

  // The value of |key|, now counted as read.
  const Variant& Take(std::string_view key) {
    // Recorded even when the field is absent. The set thereby also lists the names this object
    // knows, which Finish uses for its suggestions.
    read_.emplace(key);
    return object_.Get(key);
  }
  // Has and Require do not count as reading. A field that is only tested with them is still
  // refused by Finish, so a real read has to follow.
  bool Has(std::string_view key) const { return !object_.Get(key).IsNull(); }
  void Require(std::string_view key) {
    if (ok() && !Has(key)) Fail(key, "missing");
  }

  void Text(std::string_view key, std::string* out, size_t max_chars) {
    // Taken before looking at ok() or null, as in the other reads. An absent field leaves |out|
    // alone, so a default set beforehand survives.
    const Variant& value = Take(key);
    if (!value.IsNull()) CheckText(key, value, out, max_chars);
  }
  // |value| as the text of |key|; null is no text here.
  void CheckText(std::string_view key, const Variant& value, std::string* out, size_t max_chars) {
    if (!ok()) return;
    if (!value.IsString()) return Expected(key, "a text", value);
    const size_t chars = CharacterCount(value.StringRef());
    if (chars > max_chars) {
      return Fail(key, "expected a text of at most " + std::to_string(max_chars) +
                           " characters, got one of " + std::to_string(chars));
    }
    *out = value.StringRef();
  }
  void Choice(std::string_view key, std::string* out,
              std::initializer_list<std::string_view> choices) {
    const Variant& value = Take(key);
    if (!ok() || value.IsNull()) return;
    // A value that is not a text matches nothing and ends in the same error, which lists the
    // choices.
    for (std::string_view choice : choices) {
      if (value.IsString() && value.StringRef() == choice) {
        *out = choice;
        return;
      }
    }
    std::string names;
    for (std::string_view choice : choices) {
      names += (names.empty() ? "\"" : ", \"") + std::string(choice) + "\"";
    }
    Expected(key, "one of " + names, value);
  }
  void Flag(std::string_view key, bool* out) {
    const Variant& value = Take(key);
    if (!ok() || value.IsNull()) return;
    if (!value.IsBool()) return Expected(key, "true or false", value);
    *out = value.ToBool();
  }
  // Both bounds are inclusive and have to fit T, since the cast is unchecked. A warmup state of
  // 101 fails with "expected an integer in 0..100, got 101".
  template <class T>
  void Integer(std::string_view key, T* out, int64_t min, int64_t max) {
    const Variant& value = Take(key);
    if (!ok() || value.IsNull()) return;
    const std::optional<int64_t> number = Int64Of(value);
    if (!number || *number < min || *number > max) {
      return Expected(key, "an integer in " + BoundText(min) + ".." + BoundText(max), value);
    }
    *out = static_cast<T>(*number);
  }
  // An object kept as it is (a host answer, a payload); its own keys are not checked.
  void Object(std::string_view key, Variant* out) {
    const Variant& value = Take(key);
    if (!ok() || value.IsNull()) return;
    if (!value.IsMap()) return Expected(key, "an object", value);
    *out = value;
  }
  // The object under |key| read field by field with |read|, then checked for unknown
  // fields. Answers whether it was there.
  bool Nested(std::string_view key, const std::function<void(FieldReader&)>& read) {
    const Variant& value = Take(key);
    if (!ok() || value.IsNull()) return false;
    if (!value.IsMap()) {
      Expected(key, "an object", value);
      return false;
    }
    // Uses the same State, so its errors carry the full path and stop this reader too. The answer
    // is true even if a field inside was wrong; callers may then store the value, because
    // ParseScenario discards the scenario.
    FieldReader nested(value, PathOf(key), state_);
    read(nested);
    nested.Finish();
    return true;
  }
  // Each element of the array under |key|, with its path ("chat[2]").
  void Each(std::string_view key,
            const std::function<void(const Variant&, const std::string& path)>& read) {
    const Variant& value = Take(key);
    if (!ok() || value.IsNull()) return;
    if (!value.IsArray()) return Expected(key, "an array", value);
    const std::string path = PathOf(key);
    // ok() in the condition ends the loop at the first bad element.
    for (size_t i = 0; i < value.Size() && ok(); ++i) {
      read(value.At(i), path + "[" + std::to_string(i) + "]");
    }
  }
  // Each element of the array under |key| as an object read with |read|.
  void EachObject(std::string_view key, const std::function<void(FieldReader&)>& read) {
    Each(key, [this, &read](const Variant& element, const std::string& path) {
      if (!element.IsMap()) {
        // A throwaway reader over an empty object, made to report under the element's own path.
        // The empty key keeps PathOf from adding anything after "chat[2]".
        FieldReader(Variant(), path, state_).Expected("", "an object", element);
        return;
      }
      FieldReader reader(element, path, state_);
      read(reader);
      reader.Finish();
    });
  }
  // The array under |key| as texts of at most |max_chars| characters.
  void TextList(std::string_view key, std::vector<std::string>* out, size_t max_chars) {
    Each(key, [this, out, max_chars](const Variant& element, const std::string& path) {
      std::string text;
      FieldReader(Variant(), path, state_).CheckText("", element, &text, max_chars);
      // The shared state tells whether CheckText accepted the element, so a rejected one is not
      // added as an empty text.
      if (ok()) out->push_back(std::move(text));
    });
  }
  // Every field counts as read: for objects that carry a host's payload as it is.
  void AllowOtherFields() {
    for (const std::string& key : object_.Keys()) read_.insert(key);
  }

  // Has to run after the object's last read, since a field not read by then is taken for unknown.
  // It is called explicitly by Nested, EachObject and ReadScenario; code that makes its own reader
  // must do the same. After an earlier error Fail ignores the call.
  void Finish() {
    for (const auto& [key, value] : object_.AsMap()) {
      if (read_.count(key)) continue;
      std::string what = "unknown field";
      // A near miss of a field this object has is most likely a typo of it.
      for (const std::string& known : read_) {
        const size_t longer = std::max(key.size(), known.size());
        // The distance is at least the difference in length, so names more than 2 apart are
        // skipped without computing it.
        if (longer - std::min(key.size(), known.size()) > 2) continue;
        // The set is sorted, so the suggestion is the first close name in that order and not
        // necessarily the closest.
        if (EditDistance(key, known) <= 2) {
          what += " (did you mean \"" + known + "\"?)";
          break;
        }
      }
      Fail(key, what);
      return;
    }
  }

 private:
  // A reference, so the object must outlive the reader. The temporary Variant() in EachObject and
  // TextList lasts until the end of the full expression, which covers the one call made on it.
  const Variant& object_;
  std::string path_;
  State* state_;
  std::set<std::string, std::less<>> read_;
};

void ReadUser(FieldReader& r, ScenarioUser* user) {
  r.Text("nickname", &user->nickname, Limits::kName);
  r.Text("app_uid", &user->app_uid, Limits::kCode);
  // Copied before the next read, so that app_uid serves as unique_id when the file gives none, and
  // an explicit unique_id replaces it.
  user->unique_id = user->app_uid;
  r.Text("unique_id", &user->unique_id, Limits::kCode);
  r.Flag("authenticated", &user->authenticated);
  r.Flag("save_custom_nickname", &user->save_custom_nickname);
}

void ReadWarmupStep(FieldReader& r, ScenarioWarmupStep* step) {
  r.Require("after_ms");
  r.Integer("after_ms", &step->delay_ms, 0, ScenarioWarmupStep::kMaxDelayMs);
  // Equal answers mean both are there or neither is; a step with both is as wrong as an empty one.
  // The empty key blames the step itself, for example "meetings[0].warmup[1]".
  if (r.ok() && r.Has("materials") == r.Has("state")) {
    r.Fail("", "a step needs either \"materials\" (an object) or \"state\" (an integer)");
  }
  r.Object("materials", &step->materials);
  r.Integer("state", &step->state, 0, kMaxWarmupState);
}

void ReadWaitingRoom(FieldReader& r, ScenarioWaitingRoom* room) {
  r.Text("wording", &room->wording, Limits::kText);
  r.Text("limit_notice", &room->limit_notice, Limits::kText);
  r.Integer("begin_time", &room->begin_time, 0, kInt64Max);
  r.Integer("host_status", &room->host_status, 0, 1);
  r.Integer("admit_after_ms", &room->admit_after_ms, 0, kMaxAdmitAfterMs);
  r.Flag("rename", &room->rename);
  r.Text("rename_to", &room->rename_to, Limits::kName);
  // Optional as a whole, but once the object is there it needs both fields.
  r.Nested("secondary_verify", [room](FieldReader& verify) {
    verify.Require("after_ms");
    verify.Require("verify_code");
    verify.Integer("after_ms", &room->verify_after_ms, 0, kMaxAdmitAfterMs);
    verify.Text("verify_code", &room->verify_code, Limits::kCode);
  });
  r.EachObject("chat", [room](FieldReader& message) {
    ScenarioWaitingRoom::ChatMessage parsed;
    message.Require("nickname");
    message.Require("text");
    message.Text("nickname", &parsed.nickname, Limits::kName);
    message.Text("text", &parsed.text, Limits::kText);
    // Also reached after a failed read, with a partly filled message; that does no harm because
    // the scenario is then dropped.
    room->chat.push_back(std::move(parsed));
  });
}

void ReadMeeting(FieldReader& r, ScenarioMeeting* meeting) {
  using orvane_common::utils::string::RemoveWhiteSpace;
  r.Text("meeting_code", &meeting->meeting_code, Limits::kCode);
  // Lets the file write "123 456 789": FindMeeting strips its argument in the same way, so both
  // sides compare as "123456789". The length limit was applied with the spaces still in.
  meeting->meeting_code = RemoveWhiteSpace(meeting->meeting_code);
  r.Integer("meeting_id", &meeting->meeting_id, 1, kInt64Max);
  r.Text("subject", &meeting->subject, Limits::kName);
  // Set first because Choice leaves its target unchanged when the field is absent.
  meeting->kind = "plain";
  r.Choice("kind", &meeting->kind,
           {"plain", "password", "webinar", "waiting_room", "other_device"});
  r.Text("password", &meeting->password, Limits::kCode);
  r.Text("webinar_token", &meeting->webinar_token, Limits::kCode);
  r.Text("pmi_code", &meeting->pmi_code, Limits::kCode);
  meeting->pmi_code = RemoveWhiteSpace(meeting->pmi_code);
  r.Integer("state", &meeting->state, kInt32Min, kInt32Max);
  r.Flag("lock_meeting", &meeting->lock_meeting);
  r.Integer("join_result", &meeting->join_result, kInt32Min, kInt32Max);
  r.Text("join_error_msg", &meeting->join_error_msg, Limits::kText);
  r.Nested("waiting_room",
           [meeting](FieldReader& room) { ReadWaitingRoom(room, &meeting->waiting_room); });
  r.Object("multi_join_info", &meeting->multi_join_info);
  r.Integer("begin_time", &meeting->begin_time, 0, kInt64Max);
  r.EachObject("warmup", [meeting](FieldReader& step) {
    ScenarioWarmupStep parsed;
    ReadWarmupStep(step, &parsed);
    meeting->warmup.push_back(std::move(parsed));
  });
  r.Text("creator_appid", &meeting->creator_appid, Limits::kCode);
}

void ReadAnswers(FieldReader& r, Scenario* scenario) {
  // The keys are data here, not field names, so the loop takes them from the object itself. A key
  // such as "abc" is reported as a wrong value under its own path.
  for (const std::string& model_key : r.Keys()) {
    const auto model_id = NumberOf(model_key);
    if (!model_id) {
      r.Expected(model_key, "a model id as the key", Variant(model_key));
      return;
    }
    r.Nested(model_key, [scenario, id = *model_id](FieldReader& commands) {
      for (const std::string& cmd_key : commands.Keys()) {
        const auto cmd = NumberOf(cmd_key);
        if (!cmd) {
          commands.Expected(cmd_key, "a command number as the key", Variant(cmd_key));
          return;
        }
        // Stored as it stands, of whatever kind. "7" and "07" are the same number, so they share
        // an entry and the one taken later stays.
        scenario->answers[id][*cmd] = commands.Take(cmd_key);
      }
    });
  }
}

// Checks only and stores nothing: corp_id is read into a local to test its kind and length, and
// ReadScenario then keeps the original object.
void ReadIdentities(FieldReader& r) {
  r.Require("corp_detail");
  r.EachObject("corp_detail", [](FieldReader& item) {
    std::string corp_id;
    item.Require("corp_id");
    item.Text("corp_id", &corp_id, Limits::kCode);
    // The rest is the host's identity item as the page reads it.
    item.AllowOtherFields();
  });
  r.AllowOtherFields();
}

void ReadWebActivity(FieldReader& r, ScenarioWebActivity* activity) {
  r.Text("scheme_url", &activity->scheme_url, Limits::kUrl);
  r.Flag("meeting_collected", &activity->meeting_collected);
  r.Flag("can_change_identity", &activity->can_change_identity);
  // The page's own parameter, as the card reads it.
  r.Object("account_token", &activity->account_token);
}

void ReadCenterRect(FieldReader& r, ScenarioRect* rect) {
  // A rectangle is given whole or not at all, so all four are required before the first is read.
  // Negative coordinates are accepted.
  for (const char* key : {"start_x", "start_y", "end_x", "end_y"}) r.Require(key);
  r.Integer("start_x", &rect->start_x, kInt32Min, kInt32Max);
  r.Integer("start_y", &rect->start_y, kInt32Min, kInt32Max);
  r.Integer("end_x", &rect->end_x, kInt32Min, kInt32Max);
  r.Integer("end_y", &rect->end_y, kInt32Min, kInt32Max);
}

// The route parameters of the disaster-recovery page, checked as the page reads them.
void ReadDisasterRecovery(FieldReader& r, Scenario* scenario) {
  std::string code;
  std::string title;
  std::string subject;
  int32_t delay = 0;
  int64_t start = 0;
  r.Require("meeting_code");
  r.Require("delay_join_time");
  r.Text("meeting_code", &code, Limits::kCode);
  code = orvane_common::utils::string::RemoveWhiteSpace(code);
  // Require is satisfied by a text of spaces, which is empty only after stripping, so this needs a
  // test of its own.
  if (r.ok() && code.empty()) r.Fail("meeting_code", "expected a meeting code, got an empty one");
  // Starts at 1, so a delay of zero is refused.
  r.Integer("delay_join_time", &delay, 1, kMaxJoinDelayMs);
  r.Text("title", &title, Limits::kText);
  r.Text("meeting_subject", &subject, Limits::kName);
  r.Integer("meeting_start_time", &start, 0, kInt64Max);
  // Every key the page requires, with the defaults of absent optional ones.
  Variant route = Variant::MakeMap();
  route.Set("title", title);
  route.Set("meeting_subject", subject);
  route.Set("meeting_start_time", start);
  route.Set("meeting_code", code);
  route.Set("delay_join_time", delay);
  scenario->disaster_recovery = std::move(route);
}

void ReadScenario(FieldReader& r, Scenario* scenario) {
  using orvane_common::utils::string::RemoveWhiteSpace;
  r.Nested("user", [scenario](FieldReader& user) { ReadUser(user, &scenario->user); });
  r.EachObject("meetings", [scenario](FieldReader& meeting) {
    ScenarioMeeting parsed;
    ReadMeeting(meeting, &parsed);
    scenario->meetings.push_back(std::move(parsed));
  });
  r.Nested("answers", [scenario](FieldReader& answers) { ReadAnswers(answers, scenario); });
  r.Nested("switches", [scenario](FieldReader& switches) {
    for (const std::string& key : switches.Keys()) {
      bool value = false;
      // Reading with the file's own keys leaves no unknown fields for Finish; a null switch is
      // stored as false.
      switches.Flag(key, &value);
      scenario->switches[key] = value;
    }
  });
  // Local settings are whatever the module reads, of any kind.
  r.Nested("settings", [scenario](FieldReader& settings) {
    for (const std::string& key : settings.Keys()) scenario->settings[key] = settings.Take(key);
  });
  // Nested validates and Take then copies the untouched object, so fields the check does not know
  // are kept as well. The same pattern serves web_url_info and promotion.
  if (r.Nested("identities", ReadIdentities)) scenario->identities = r.Take("identities");
  if (r.Nested("web_url_info", [](FieldReader& web) {
        web.Require("warmup_media_url");
        std::string url;
        web.Text("warmup_media_url", &url, Limits::kUrl);
        // The rest of the platform's value goes to the module as it is.
        web.AllowOtherFields();
      })) {
    scenario->web_url_info = r.Take("web_url_info");
  }
  // Keeps an absent history apart from an empty one: "history": [] means no codes, whereas without
  // the field HistoryCodes falls back to the meetings.
  if (r.Has("history")) {
    std::vector<std::string> codes;
    r.TextList("history", &codes, Limits::kCode);
    for (std::string& code : codes) code = RemoveWhiteSpace(code);
    scenario->history = std::move(codes);
  }
  r.TextList("nickname_history", &scenario->nickname_history, Limits::kName);
  // The banner is the configuration service's JSON fields, texts and numbers.
  if (r.Nested("promotion", [](FieldReader& promotion) {
        for (const std::string& key : promotion.Keys()) {
          const Variant& value = promotion.Take(key);
          // Unlike most fields, null is refused here, as it is neither an integer nor a text.
          // Integers pass with no range check; texts go through Text below for their length.
          if (value.IsInteger()) continue;
          std::string text;
          if (!value.IsString()) return promotion.Expected(key, "a text or an integer", value);
          promotion.Text(key, &text, Limits::kText);
        }
      })) {
    scenario->promotion = r.Take("promotion");
  }
  r.Nested("web_activity", [scenario](FieldReader& activity) {
    ReadWebActivity(activity, &scenario->web_activity);
  });
  r.Nested("center_rect", [scenario](FieldReader& rect) {
    // The rectangle is created inside the callback, so it exists only when the file has the
    // object.
    ReadCenterRect(rect, &scenario->center_rect.emplace());
  });
  r.Text("language", &scenario->language, Limits::kCode);
  r.Nested("disaster_recovery",
           [scenario](FieldReader& dialog) { ReadDisasterRecovery(dialog, scenario); });
  // Must stay the last step: a root field read after it would already have been refused as
  // unknown.
  r.Finish();
}

}  // namespace

Variant ScenarioMeeting::MultiJoinInfo() const {
  Variant info = multi_join_info;
  // Information from the file wins over the kind; the built-in values apply only to
  // "other_device", and the remaining kinds give null.
  if (info.IsNull()) {
    if (kind != "other_device") return Variant();
    // The account is already in this meeting on one other device.
    info = Variant{{"support_multi_join", true},
                   {"joined_instances", 1u},
                   {"enable_select_multi", true}};
  }
  // Set last, so the meeting's own id replaces one that the file's object may contain.
  info.Set("meeting_id", meeting_id);
  return info;
}

const ScenarioMeeting* Scenario::FindMeeting(std::string_view code) const {
  std::string digits = orvane_common::utils::string::RemoveWhiteSpace(code);
  // An empty code must not be compared, because it would match the first meeting that has no
  // pmi_code.
  if (digits.empty()) return nullptr;
  for (const auto& meeting : meetings) {
    // Either code finds the meeting; if two meetings share one, the earlier in the file is
    // returned.
    if (meeting.meeting_code == digits || meeting.pmi_code == digits) return &meeting;
  }
  return nullptr;
}

std::vector<std::string> Scenario::HistoryCodes() const {
  if (history) return *history;
  std::vector<std::string> codes;
  for (const auto& meeting : meetings) codes.push_back(meeting.meeting_code);
  return codes;
}

std::optional<Scenario> ParseScenario(std::string_view json, std::string* error) {
  // Works on the raw text, where line and column can still be told, and therefore comes before
  // parsing.
  if (auto where = RawControlCharacterIn(json)) {
    Fail(error, "malformed JSON: " + *where + " (JSON wants it escaped, as \\n or \\u0001)");
    return std::nullopt;
  }
  std::string parse_error;
  auto root = base::json::ParseToVariant(json, &parse_error);
  if (!root) {
    Fail(error, "malformed JSON: " + parse_error);
    return std::nullopt;
  }
  if (!root->IsMap()) {
    Fail(error, "the scenario is not a JSON object");
    return std::nullopt;
  }
  Scenario scenario;
  // Lives here, outside all readers, because they keep a pointer to it; it writes straight into
  // the caller's |error|.
  FieldReader::State state{error};
  FieldReader reader(*root, std::string(), &state);
  ReadScenario(reader, &scenario);
  // The scenario may be half filled at this point, so it is not handed out.
  if (!state.ok) return std::nullopt;
  return scenario;
}

std::optional<Scenario> LoadScenario(const std::string& path, std::string* error) {
  std::error_code ignored;
  // On some platforms a directory opens as a stream and fails only when read, which would end in a
  // misleading JSON error. With the error code the test does not throw; a path it cannot examine
  // goes on to the open below.
  if (std::filesystem::is_directory(path, ignored)) {
    Fail(error, path + " is a directory, not a scenario file");
    return std::nullopt;
  }
  // Binary mode keeps line endings as they are in the file.
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    Fail(error, "cannot read " + path);
    return std::nullopt;
  }
  std::ostringstream text;
  text << file.rdbuf();
  // A separate string, so that the path can be put in front, as in "demo.json: meetings[0].state:
  // ...", and |error| may be null.
  std::string parse_error;
  auto scenario = ParseScenario(text.str(), &parse_error);
  if (!scenario) Fail(error, path + ": " + parse_error);
  return scenario;
}

}  // namespace orvane_host
