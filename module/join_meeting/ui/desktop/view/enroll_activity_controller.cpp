/*
 * Turns commands into calls on the card's view: "show" creates the view if needed and centres it
 * on a rectangle asked of the application model, while "close" and "bringtotop" act on a view that
 * already exists. Other command names are ignored.
 */
#include "ui/desktop/view/enroll_activity_controller.h"

#include <QRect>

#include "base/log/log.h"
#include "framework/module/app_model_ids.h"
#include "framework/module/module_service.h"

namespace join_meeting {

using ApplicationCmd = framework::module::application::Cmd;

namespace {

// The rectangle the card centres on, read from the application model; all 0 without it.
QRect QueryCenterRect() {
  base::variant::Variant answer = base::variant::Variant::MakeMap();
  if (auto model = framework::module::GetAppModuleModel(framework::module::kApplicationModelId)) {
    model->SyncCall(ApplicationCmd::kQueryCenterRect, nullptr, &answer);
  }
  int32_t start_x = answer.GetInt32("start_x");
  int32_t start_y = answer.GetInt32("start_y");
  int32_t end_x = answer.GetInt32("end_x");
  int32_t end_y = answer.GetInt32("end_y");
  BASE_LOG(base::log::kLevelDebug) << "center rect " << start_x << "," << start_y << ","
                                   << end_x << "," << end_y;
  return QRect(QPoint(start_x, start_y), QPoint(end_x, end_y));
}

}  // namespace

void EnrollActivityController::Call(const std::string& method,
                                    std::unique_ptr<base::variant::Variant> params) {
  if (method == "show") {
    CreateViewIfNeeded(std::move(params));
    QRect rect = QueryCenterRect();
    // isValid alone isn't enough. QRect built from two corners counts both, so the all-zero answer
    // is a valid 1 by 1 rectangle; its right minus left is 0, which rejects it here and passes
    // nullptr instead.
    bool usable = rect.isValid() && rect.right() - rect.left() > 0 && rect.bottom() - rect.top() > 0;
    // The pointer refers to a local, so it is good only for the length of this call.
    view_->ShowAndCenterToRect(usable ? &rect : nullptr);
  } else if (method == "close") {
    // No view exists before the first "show", so the command is then dropped silently.
    if (view_) view_->Close();
  } else if (method == "bringtotop") {
    if (view_) view_->SetDialogTopMost(true);
  }
}

std::unique_ptr<base::variant::Variant> EnrollActivityController::CallWithResult(
    const std::string& method, std::unique_ptr<base::variant::Variant>) {
  return method == "get_qt_window" ? WindowAnswer() : nullptr;
}

}  // namespace join_meeting
