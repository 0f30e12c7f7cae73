// The corner menu's acoustic check.
#include "ui/Main.h"
#include "ui/TuningWindow.h"

namespace sorvel {

void TMainForm::ShowTuningCheck() {
  if (tuningWindow_ == nullptr) {
    tuningWindow_ = new TuningWindow(calculation_, layoutReview_, airTemperature_, this);
    connect(tuningWindow_, &TuningWindow::TemperatureChanged, this,
            [this](double celsius) { airTemperature_ = celsius; });
  }
  tuningWindow_->show();
  tuningWindow_->raise();
  tuningWindow_->activateWindow();
}

}  // namespace sorvel
