#pragma once

#include <QValidator>

// Keeps a nickname within |max| characters (Unicode code points: an emoji counts once) and
// free of line breaks and tabs. An input that would pass the limit is refused as a whole, so
// typing stops at the limit; fixup cuts a longer text (for example one set before the
// validator) to the limit. A |max| of 0 or less sets no limit.
class QFNicknameValidator : public QValidator {
  Q_OBJECT

 public:
  explicit QFNicknameValidator(int max, QObject* parent = nullptr);
  ~QFNicknameValidator() override;

  int MaxLength() const { return max_; }
  void SetMaxLength(int max) { max_ = max; }

  State validate(QString& input, int& pos) const override;
  void fixup(QString& input) const override;

  static int CodePointCount(const QString& text);

 private:
  int max_;
};
