// What QAbstractItemModelTester finds wrong with a model, kept for the test to show instead of
// passing by as a warning. Each model test makes one and asks it for Reports() at its end.
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <string>
#include <vector>

namespace sorvel::testing {

// Collects what the model tester reports instead of letting it pass by as a warning.
class TesterReports {
 public:
  TesterReports() { previous_ = qInstallMessageHandler(&TesterReports::Handle); }
  ~TesterReports() { qInstallMessageHandler(previous_); }
  static std::vector<std::string>& Reports() {
    static std::vector<std::string> reports;
    return reports;
  }

 private:
  static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtDebugMsg && QByteArray(context.category) == "qt.modeltest") {
      Reports().push_back(text.toStdString());
    }
  }
  QtMessageHandler previous_;
};

}  // namespace sorvel::testing
