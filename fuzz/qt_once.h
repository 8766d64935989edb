#pragma once

namespace orvane_fuzz {

// Starts one QApplication on the offscreen platform for the whole process (fuzzing runs
// millions of inputs through the same application); later calls do nothing.
void StartQtOnce();

// Ends that application, so a leak check at exit sees what it held (font caches among
// them) released. Only the replay driver calls it, once it is done.
void StopQt();

}  // namespace orvane_fuzz
