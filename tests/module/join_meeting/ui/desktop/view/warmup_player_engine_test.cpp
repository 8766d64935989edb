// The player on the real Qt WebEngine: a page with qwebchannel.js hears the media
// information and answers "play" through the "WarmupMediaPlugin" channel.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>
#include <vector>

#include "base/variant/variant.h"
#include "framework/view_model.h"
#include "support/recording_web_engine.h"
#include "ui/desktop/view/warmup_media_qt_view.h"
#include "viewmodel/warmup_media_view_model_ids.h"

namespace {

using base::variant::Variant;
namespace ids = join_meeting::warmup_page;

// Upper bound only: the wait loop ends with the first report, so just a run without an answer
// takes the full 30 seconds.
constexpr int kTimeoutMs = 30000;

// The page connects its handler before it calls ready(), so a message sent in reply to ready()
// finds a listener. It reacts only to code 443 with a one-element array, and the answered flag
// limits it to one play call even if that message is repeated.
constexpr char kPage[] = R"(<!DOCTYPE html>
<html><body style="background:#000">
<script src="qrc:///qtwebchannel/qwebchannel.js"></script>
<script>
new QWebChannel(qt.webChannelTransport, function (channel) {
  var plugin = channel.objects.WarmupMediaPlugin;
  var answered = false;
  plugin.message.connect(function (code, json) {
    if (code === 443 && JSON.parse(json).length === 1 && !answered) {
      answered = true;
      plugin.call(602, JSON.stringify({play: true}));
    }
  });
  plugin.ready();
});
</script></body></html>
)";

// Stands in for the real view model in both directions: the test pushes properties to the view
// through SetPropValue(), and the view's load reports come back through HandleAction().
class RecordingViewModel : public framework::StatefulViewModel {
 public:
  void HandleAction(int32_t id, const Variant* param) override {
    // Other actions, and a report without a parameter, are dropped, so play_reports holds nothing
    // but real load results.
    if (id == ids::kActionVideoLoadSuccess && param) {
      play_reports.push_back(param->GetBool(ids::kKeyIsVideoLoadSuccess));
    }
  }
  std::vector<bool> play_reports;
};

TEST(WarmupPlayerEngineTest, ThePageHearsTheMediaInformationAndAnswersPlay) {
#if defined(ORVANE_SANITIZE)
  GTEST_SKIP() << "the uninstrumented engine runs in the debug build only";
#endif
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QFile page(dir.filePath("player.html"));
  ASSERT_TRUE(page.open(QIODevice::WriteOnly));
  page.write(kPage);
  // Closing flushes the buffered text to disk; the engine opens the file by its URL later and has
  // to find the whole page.
  page.close();

  test_support::RecordingClickInjector clicks;
  auto vm = std::make_shared<RecordingViewModel>();
  auto view = std::make_shared<join_meeting::WarmupMediaQTView>();
  view->BindViewModel(vm);
  view->Build({}, std::make_unique<Variant>(Variant::MakeMap()));
  view->Show();

  Variant item = Variant::MakeMap();
  item.Set("video", "https://media.orvane.example/a.mp4");
  Variant playlist = Variant::MakeArray();
  playlist.Append(item);
  vm->SetPropValue(ids::kPropPlaylist, playlist);
  Variant webview = Variant::MakeMap();
  webview.Set(ids::kKeyWebviewUrl, QUrl::fromLocalFile(page.fileName()).toString().toStdString());
  vm->SetPropValue(ids::kPropWebviewInfo, webview);
  Variant media = Variant::MakeMap();
  media.Set(ids::kMediaMaterialType, 1);
  vm->SetPropValue(ids::kPropMediaInfo, media);

  QElapsedTimer elapsed;
  // The wait has to spin the event loop, which qWait() does in 20 ms slices; a plain sleep would
  // keep the page's answer from being delivered.
  elapsed.start();
  while (vm->play_reports.empty() && elapsed.elapsed() < kTimeoutMs) QTest::qWait(20);
  // Comparing the whole vector demands exactly one report with the value true; a timeout leaves it
  // empty and fails here.
  ASSERT_EQ(vm->play_reports, std::vector<bool>{true})
      << "no answer from the page within " << kTimeoutMs << " ms";
  ASSERT_EQ(clicks.clicks.size(), 1u);
  EXPECT_EQ(clicks.clicks[0].pos, QPoint(250, 141));

  view->Dispose();
  view.reset();
  QCoreApplication::processEvents();
  // No event loop is running at this point, so processEvents() leaves deleteLater() requests
  // pending; this call delivers them before the test ends.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
