#pragma once

namespace orvane {

// Which face-beauty engine the host runs.
class VideoBeautyUtil {
 public:
  // True when the newer engine (beauty with templates) is in use.
  static bool IsSupportBrivelBeauty();
  // Host side (off until set).
  static void SetSupportBrivelBeauty(bool support);
};

// The newer engine's switch: beauty and its template go on and off together.
class BeautyTemplateUtil {
 public:
  static void EnableBeautyAndTemplate();
  static void DisableBeautyAndTemplate();
  static bool IsBeautyOrTemplateEnabled();
  // Host side: the state the engine reports (off until set or enabled).
  static void SetBeautyOrTemplateEnabled(bool enabled);
};

}  // namespace orvane
