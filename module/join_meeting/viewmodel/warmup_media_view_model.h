#pragma once

#include "framework/view_model.h"
#include "orvane/view_model_bases.h"

namespace join_meeting {

// The webinar warm-up page: materials, playlist and entering the meeting when it starts.
class WarmupMediaViewModel
    : public orvane::AuthorizeViewModelT<
          orvane::ContributesViewModelT<framework::StatefulViewModel, 0>> {
 public:
  WarmupMediaViewModel() : AuthorizeViewModelT(13) {}
  ~WarmupMediaViewModel() override = default;
};

}  // namespace join_meeting
