#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "base/variant/variant.h"
#include "framework/model.h"

namespace framework::module {

// One call a module made on a host model, with a copy of its input.
struct HostModelCall {
  int32_t cmd = 0;
  base::variant::Variant input;
  bool p2p = false;
  SubscriberId caller = nullptr;
};

// Answers one command: writes |out| (may be null) and answers the call's result.
using HostModelAnswer =
    std::function<bool(const base::variant::Variant& input, base::variant::Variant* out)>;

// The host's side of a numbered model, answering by script: the sample host and tests
// give each command a function, fire events and read back what modules called.
class HostModelScript {
 public:
  virtual ~HostModelScript() = default;
  virtual int32_t model_id() const = 0;

  void SetAnswer(int32_t cmd, HostModelAnswer answer);
  // Answers |cmd| with |out| and |result|.
  void SetAnswerValue(int32_t cmd, base::variant::Variant out, bool result = true);
  void ClearAnswers();

  const std::vector<HostModelCall>& calls() const { return calls_; }
  std::vector<HostModelCall> CallsOf(int32_t cmd) const;
  size_t CallCount(int32_t cmd) const;
  void ClearCalls() { calls_.clear(); }

  // Delivers |payload| to every subscriber and answers it as they left it.
  virtual base::variant::Variant Fire(int32_t event, base::variant::Variant payload = {}) = 0;
  // Delivers to one subscriber alone (the later answer of a P2P call).
  virtual base::variant::Variant FireTo(SubscriberId subscriber, int32_t event,
                                        base::variant::Variant payload = {}) = 0;
  // Delivers no payload at all (a null pointer) to every subscriber, as a host may.
  virtual void FireWithoutPayload(int32_t event) = 0;

 protected:
  bool Answer(int32_t cmd, const base::variant::Variant* in, base::variant::Variant* out,
              bool p2p, SubscriberId caller);

 private:
  std::map<int32_t, HostModelAnswer> answers_;
  std::vector<HostModelCall> calls_;
};

template <class ModelBase>
class HostModelT : public ModelBase, public HostModelScript {
 public:
  explicit HostModelT(int32_t model_id) : model_id_(model_id) { this->set_type(model_id); }
  int32_t model_id() const override { return model_id_; }

  bool SyncCall(int32_t cmd, const base::variant::Variant* in,
                base::variant::Variant* out) override {
    return Answer(cmd, in, out, false, nullptr);
  }
  bool P2PCall(SubscriberId caller, int32_t cmd, const base::variant::Variant* in,
               base::variant::Variant* out) override {
    return Answer(cmd, in, out, true, caller);
  }
  base::variant::Variant Fire(int32_t event, base::variant::Variant payload = {}) override {
    this->Publish(event, &payload);
    return payload;
  }
  base::variant::Variant FireTo(SubscriberId subscriber, int32_t event,
                                base::variant::Variant payload = {}) override {
    this->PublishTo(subscriber, event, &payload);
    return payload;
  }
  void FireWithoutPayload(int32_t event) override { this->Publish(event, nullptr); }

 private:
  int32_t model_id_;
};

// A host model without priorities (a dynamic_cast to PriorityModel fails) and one with.
using HostModel = HostModelT<Model>;
using HostPriorityModel = HostModelT<PriorityModel>;

// True for the host models that take priority subscriptions.
bool IsPriorityAppModel(int32_t model_id);

}  // namespace framework::module
