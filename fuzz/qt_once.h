#pragma once

namespace orvane_fuzz {

// Starts one QApplication on the offscreen platform for the whole process (fuzzing runs
// millions of inputs through the same application); later calls do nothing.
void StartQtOnce();

}  // namespace orvane_fuzz
