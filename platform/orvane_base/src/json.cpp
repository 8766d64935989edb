/*
 * Turns JSON text into Variant trees through Qt's parser, and back into text through
 * AppendVariantText. ParseToVariant tries the text as a whole document first, then retries a lone
 * scalar inside brackets; FromJsonValue copies the resulting Qt tree. JsonValue::ParseFromJson
 * puts a status code on top: 0 for success, 1 for failure.
 */
#include "base/json/json.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QMetaType>
#include <QString>
#include <QVariant>


#include "variant_text.h"

namespace base::json {

namespace {

using base::variant::Variant;

// Recurses once per nesting level; null and undefined both end as a null Variant.
Variant FromJsonValue(const QJsonValue& value) {
  switch (value.type()) {
    case QJsonValue::Bool: return Variant(value.toBool());
    case QJsonValue::Double:
      // Qt keeps integral numbers that fit 64 bits as integers; the rest are doubles.
      if (value.toVariant().metaType().id() == QMetaType::LongLong) {
        return Variant(static_cast<int64_t>(value.toInteger()));
      }
      return Variant(value.toDouble());
    case QJsonValue::String: return Variant(value.toString().toStdString());
    case QJsonValue::Array: {
      Variant::Array array;
      const QJsonArray source = value.toArray();
      array.reserve(static_cast<size_t>(source.size()));
      for (const QJsonValue& element : source) array.push_back(FromJsonValue(element));
      return Variant(std::move(array));
    }
    case QJsonValue::Object: {
      Variant::Map map;
      const QJsonObject source = value.toObject();
      for (auto it = source.begin(); it != source.end(); ++it) {
        map.insert_or_assign(it.key().toStdString(), FromJsonValue(it.value()));
      }
      return Variant(std::move(map));
    }
    case QJsonValue::Null:
    case QJsonValue::Undefined: break;
  }
  return Variant();
}

// Judges by the first character that is not JSON whitespace. Blank text answers false and so
// reaches the bracket retry, where "[]" parses but holds no element, and the size check turns it
// down.
bool StartsWithContainer(std::string_view text) {
  for (char c : text) {
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r') continue;
    return c == '{' || c == '[';
  }
  return false;
}

}  // namespace

std::optional<Variant> ParseToVariant(std::string_view text, std::string* error) {
  QByteArray bytes(text.data(), static_cast<qsizetype>(text.size()));
  QJsonParseError parse_error;
  QJsonDocument document = QJsonDocument::fromJson(bytes, &parse_error);
  if (parse_error.error == QJsonParseError::NoError) {
    if (document.isObject()) return FromJsonValue(document.object());
    if (document.isArray()) return FromJsonValue(document.array());
  }
  if (!StartsWithContainer(text)) {
    // Qt accepts only an object or array at the top: try a lone scalar as "[text]".
    QJsonParseError wrapped_error;
    QJsonDocument wrapped =
        QJsonDocument::fromJson(QByteArray("[") + bytes + QByteArray("]"), &wrapped_error);
    // Exactly one element, or "1,2" would pass as a scalar.
    if (wrapped_error.error == QJsonParseError::NoError && wrapped.isArray() &&
        wrapped.array().size() == 1) {
      // For example, "42" is parsed as "[42]" and its single element, 42, is the answer.
      return FromJsonValue(wrapped.array().at(0));
    }
  }
  // Reports the first parse, not the retry, so the offset counts in the caller's text without the
  // added bracket.
  if (error) {
    *error = parse_error.errorString().toStdString() + " at offset " +
             std::to_string(parse_error.offset);
  }
  return std::nullopt;
}

std::string VariantToJson(const Variant& value) {
  std::string out;
  base::internal::AppendVariantText(out, value, base::internal::VariantTextStyle::kJson);
  return out;
}

// Null text counts as a failed parse. Failure also resets value_ to null, so an earlier result
// does not survive it.
int JsonValue::ParseFromJson(const char* text, size_t length, int /*mode*/, bool /*strict*/) {
  std::optional<Variant> parsed;
  if (text) parsed = ParseToVariant(std::string_view(text, length));
  if (!parsed) {
    value_ = Variant();
    return 1;
  }
  value_ = std::move(*parsed);
  return 0;
}

}  // namespace base::json
