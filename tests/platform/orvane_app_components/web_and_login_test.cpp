/*
 * Nests a target address in a login address and that one in a browser jump address, then decodes
 * one level at a time to get each back. The account page test reads the pushes a scripted host
 * recorded.
 */
#include <gtest/gtest.h>

#include <QUrl>
#include <QUrlQuery>

#include <memory>
#include <string>

#include "framework/context.h"
#include "orvane_common/utils/login.h"
#include "orvane_common/utils/web.h"
#include "support/scripted_host.h"
#include "util/stringhelp.h"

namespace {

namespace web = orvane_common::utils::web;
using base::variant::Variant;

// One decoding per level gives back what went in.
QString QueryValue(const std::string& address, const char* key) {
  // FullyDecoded undoes the percent encoding completely; the default decoding may leave some
  // characters encoded.
  return QUrlQuery(QUrl(QString::fromStdString(address)))
      .queryItemValue(QString::fromLatin1(key), QUrl::FullyDecoded);
}

TEST(UserCenterUrlTest, TheTargetSurvivesBothLevelsOfNesting) {
  // The targets carry what nesting can damage: a query and fragment of their own, a space, a
  // literal %41 that must not become A, a plus sign, and raw UTF-8 bytes.
  const char* targets[] = {
      "https://meet.quor.example/w/1",
      "https://meet.quor.example/w/1?a=1&b=two words#part",
      "https://meet.quor.example/w/%41+x",
      "https://meet.quor.example/\xC3\xA9v\xC3\xA9nement",
  };
  for (const char* target : targets) {
    SCOPED_TRACE(target);
    // The target is encoded by the caller here, whereas the middle address is handed on as it is
    // and encoded by the next call.
    const std::string middle = web::GetUserCenterMiddleLoginUrl(util::crypto::RawUrlEncode(target));
    EXPECT_EQ(middle.rfind(web::kMiddleLoginUrl, 0), 0u) << middle;
    EXPECT_EQ(QueryValue(middle, "redirect_url").toStdString(), target);

    const std::string outer = web::Generate2ExternalBrowserUrlByToken(middle);
    EXPECT_EQ(outer.rfind(web::kBrowserJumpUrl, 0), 0u) << outer;
    EXPECT_EQ(QueryValue(outer, "url").toStdString(), middle);
    // One query item per level: nothing of the target leaks into the outer query.
    EXPECT_EQ(QUrlQuery(QUrl(QString::fromStdString(outer))).queryItems().size(), 1);
    EXPECT_EQ(outer.find('#'), std::string::npos);
  }
}

TEST(SwitchAccountPageTest, OpensTheHostPageOnTheCallersOwnStack) {
  testing_support::ScriptedHost host;
  auto context = std::make_shared<framework::Context>();
  orvane_common::utils::login::GoToSwitchAccountPage("scene_a", context, Variant());
  orvane_common::utils::login::GoToSwitchAccountPage("scene_b", context, Variant{{"k", 1}});
  auto pushes = host.navigator().CallsOf("Push");
  ASSERT_EQ(pushes.size(), 2u);
  EXPECT_EQ(pushes[0].uri, orvane_common::utils::login::kSwitchAccountPageUri);
  EXPECT_EQ(pushes[0].stack, framework::kPageStackOwn);
  EXPECT_EQ(pushes[0].context, context);
  // A null Variant leaves the params key out altogether.
  EXPECT_EQ(pushes[0].value, (Variant{{"scene", "scene_a"}}));
  EXPECT_EQ(pushes[1].value, (Variant{{"scene", "scene_b"}, {"params", Variant{{"k", 1}}}}));
}

}  // namespace
