#pragma once

namespace testing_support {

// Runs posted events and deferred deletes a few rounds, so a page closed with
// deleteLater() is really gone before the next check.
void FlushUi();

}  // namespace testing_support
