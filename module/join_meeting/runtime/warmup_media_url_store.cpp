/*
 * Holds one web address for the whole process behind a mutex. It starts as the build's default,
 * Set replaces it after validating and revising the new one, and Get hands out copies, so no
 * caller keeps a reference into the guarded string. The two free functions forward to the single
 * store.
 */
#include "runtime/warmup_media_url_store.h"

#include <mutex>

#include "base/log/log.h"
#include "orvane_common/utils/web.h"

#ifndef JOIN_MEETING_WEB_HOST
#define JOIN_MEETING_WEB_HOST "meeting.orvane.example"
#endif

namespace join_meeting {

namespace {
constexpr char kWarmupMediaPath[] = "/v2/warmup-video";
}  // namespace

WarmupMediaUrlStore::WarmupMediaUrlStore() : url_(DefaultUrl()) {}

WarmupMediaUrlStore& WarmupMediaUrlStore::Instance() {
  // Never destroyed: a platform thread may still ask while the process exits.
  static WarmupMediaUrlStore* store = new WarmupMediaUrlStore();
  return *store;
}

std::string WarmupMediaUrlStore::DefaultUrl() {
  // Starting from a std::string is what lets + join the parts; two character arrays can't be
  // added.
  return std::string("https://") + JOIN_MEETING_WEB_HOST + kWarmupMediaPath;
}

std::string WarmupMediaUrlStore::Get() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return url_;
}

void WarmupMediaUrlStore::Set(const std::string& url) {
  if (!orvane_common::utils::web::IsUrlValid(url)) {
    BASE_LOG(base::log::kLevelError) << "warmup media url is invalid: url =" << url;
    return;
  }
  BASE_LOG(base::log::kLevelDebug) << "warmup media url::" << url;
  // Revised before the lock is taken, so the mutex covers only the assignment; with concurrent
  // calls the last one to lock wins.
  std::string revised = orvane_common::utils::web::ReviseWebUrl(url);
  std::lock_guard<std::mutex> lock(mutex_);
  url_ = std::move(revised);
}

void WarmupMediaUrlStore::ResetForTesting() {
  std::lock_guard<std::mutex> lock(mutex_);
  url_ = DefaultUrl();
}

std::string GetWarmupMediaUrl() { return WarmupMediaUrlStore::Instance().Get(); }

void SetWarmupMediaUrl(const std::string& url) { WarmupMediaUrlStore::Instance().Set(url); }

}  // namespace join_meeting
