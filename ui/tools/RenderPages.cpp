// Renders the four pages of the window, the tuning check, the tuning system, the fitting window
// and the tuner to PNG files for the documentation, the results page with a worked design on
// it: sorvel_render_pages <folder> [en], the second argument for the window in English.
//
// The design is entered through the controls as a maker would: six holes, a 19 mm bore with
// 3 mm walls, a 10 mm blowing hole and 8 mm tone holes, a scale picked from C4.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>

#include <cmath>
#include <cstdio>
#include <vector>

#include "sheets/fitting/FittingSheet.h"
#include "ui/WindowLanguage.h"
#include "ui/audio/SoundFile.h"
#include "ui/files/SystemText.h"
#include "ui/pages/AboutSettings.h"
#include "ui/pages/Main.h"
#include "ui/tuner/TunerWindow.h"
#include "ui/tuning/DiameterChoicePanel.h"

namespace {

template <typename Control>
Control* Find(const sorvel::TMainForm& form, const char* name) {
  auto* control = form.findChild<Control*>(QString::fromLatin1(name));
  if (control == nullptr) {
    std::fprintf(stderr, "the window has no %s\n", name);
    std::exit(1);
  }
  return control;
}

void EnterWorkedDesign(sorvel::TMainForm& form) {
  form.findChild<QWidget*>(QStringLiteral("RadioGroup1"))
      ->findChildren<QRadioButton*>()
      .first()
      ->click();
  Find<QLineEdit>(form, "Edit1")->setText(QStringLiteral("19"));
  Find<QLineEdit>(form, "Edit2")->setText(QStringLiteral("3"));
  sorvel::Sheet& parameters = form.Bench().Sheets().diameters;
  parameters.SetCell(1, 1, "10");
  for (int hole = 1; hole <= 6; ++hole) {
    parameters.SetCell(1, hole + 1, "8");
  }
  // The frequencies page is made when it is first shown, as when the maker turns to it.
  Find<QTabWidget>(form, "PageControl1")->setCurrentIndex(sorvel::kFrequenciesPage);
  Find<QToolButton>(form, "SpeedButton3")->click();
}

// Two seconds of a note with its first three harmonics and a little breath noise, 48 kHz.
bool WriteTone(const QString& path, double hz) {
  constexpr int kRate = 48000;
  std::vector<float> samples(2 * kRate);
  unsigned noise = 12345;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    noise = noise * 1103515245u + 12345u;
    const double breath = (static_cast<double>(noise >> 16) / 32768.0 - 1.0) * 0.01;
    samples[i] = static_cast<float>(0.3 * std::sin(2.0 * M_PI * hz * t) +
                                    0.15 * std::sin(4.0 * M_PI * hz * t) +
                                    0.07 * std::sin(6.0 * M_PI * hz * t) + breath);
  }
  SF_INFO info{};
  info.samplerate = kRate;
  info.channels = 1;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SNDFILE* file = sorvel::OpenSoundFile(sorvel::SystemFileName(path), SFM_WRITE, &info);
  if (file == nullptr) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
  }
  sf_writef_float(file, samples.data(), static_cast<sf_count_t>(samples.size()));
  return sf_close(file) == 0;
}

bool Save(QWidget* window, const QString& path) {
  if (!window->grab().save(path)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
  }
  std::printf("%s\n", qPrintable(path));
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QString::fromUtf8(sorvel::about::kApplicationTitle));
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  // Qt's own arguments: on Windows argv is in the ANSI code page, which cannot name every folder.
  const QString folder = QCoreApplication::arguments().value(1, QStringLiteral("."));
  if (!QDir().mkpath(folder)) {
    std::fprintf(stderr, "cannot make %s\n", qPrintable(folder));
    return 1;
  }

  // The window speaks Russian unless the pictures are asked for in English; the dialogs of
  // Qt speak the same language either way.
  const bool english = argc > 2 && QString::fromLatin1(argv[2]) == QLatin1String("en");
  sorvel::SpeakLanguage(english ? sorvel::Language::kEnglish : sorvel::Language::kRussian);

  sorvel::TMainForm form;
  form.show();
  auto* pages = Find<QTabWidget>(form, "PageControl1");

  struct Page {
    int index;
    const char* file;
  };
  const Page order[] = {
      {sorvel::kParametersPage, "page-parameters.png"},
      {sorvel::kFrequenciesPage, "page-frequencies.png"},
      {sorvel::kResultsPage, "page-results.png"},
      {sorvel::kAboutPage, "page-about.png"},
  };
  EnterWorkedDesign(form);
  for (const Page& page : order) {
    // A change of page as the maker makes it, so the results page calculates.
    pages->setCurrentIndex(page.index);
    QApplication::processEvents();
    const QString path = folder + "/" + page.file;
    if (!form.grab().save(path)) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
      return 1;
    }
    std::printf("%s\n", qPrintable(path));
  }

  // The tuning check of the worked design, opened from the corner menu.
  Find<QAction>(form, "ActionTuningCheck")->trigger();
  QApplication::processEvents();
  const QString tuningPath = folder + "/tuning-check.png";
  if (!Find<QWidget>(form, "TuningWindow")->grab().save(tuningPath)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(tuningPath));
    return 1;
  }
  std::printf("%s\n", qPrintable(tuningPath));

  // The same check after «Подобрать диаметры», on its second tab, the search run to its end.
  auto* tuning = Find<QWidget>(form, "TuningWindow");
  auto* views = tuning->findChild<QTabWidget*>(QStringLiteral("TuningViews"));
  views->setCurrentIndex(1);
  auto* panel =
      tuning->findChild<sorvel::DiameterChoicePanel*>(QStringLiteral("DiameterChoicePanel"));
  QEventLoop searched;
  QObject::connect(panel, &sorvel::DiameterChoicePanel::ChoiceFinished, &searched,
                   &QEventLoop::quit);
  tuning->findChild<QPushButton*>(QStringLiteral("FitDiametersButton"))->click();
  if (panel->Searching()) {
    searched.exec();
  }
  QApplication::processEvents();
  if (!Save(tuning, folder + "/diameter-choice.png")) {
    return 1;
  }
  views->setCurrentIndex(0);

  // The tuning system as it opens from the corner menu, over the same six holes.
  Find<QAction>(form, "ActionTuningSystem")->trigger();
  QApplication::processEvents();
  const QString systemPath = folder + "/tuning-system.png";
  if (!Find<QWidget>(form, "TuningSystemDialog")->grab().save(systemPath)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(systemPath));
    return 1;
  }
  std::printf("%s\n", qPrintable(systemPath));

  // The fitting window as a maker has it after playing the tube: the bottom note and every
  // hole measured, some flat and some sharp, as a first tube from the template plays.
  Find<QAction>(form, "ActionFitToTube")->trigger();
  QApplication::processEvents();
  auto* fitting = Find<QWidget>(form, "FittingWindow");
  auto* table = fitting->findChild<QTableView*>(QStringLiteral("FittingTable"));
  QAbstractItemModel* cells = table->model();
  const double centsOff[] = {-22.0, -14.0, +6.0, -9.0, -18.0, -12.0, -38.0};
  for (int row = 0; row < cells->rowCount() && row < 7; ++row) {
    const double target =
        cells->index(row, static_cast<int>(sorvel::FittingColumn::kTargetHz)).data().toDouble();
    const double measured = target * std::exp2(centsOff[row] / 1200.0);
    cells->setData(cells->index(row, static_cast<int>(sorvel::FittingColumn::kMeasured)),
                   QString::number(measured, 'f', 1));
  }
  QApplication::processEvents();
  if (!Save(fitting, folder + "/fitting.png")) {
    return 1;
  }

  // The tuner over the fitting table's hole 2, reading a recording of it played 12 cents flat:
  // a plain tone with a few harmonics and a breath of noise, written here as a phone would.
  table->selectRow(1);
  Find<QAction>(form, "ActionTuner")->trigger();
  QApplication::processEvents();
  auto* tuner = form.findChild<sorvel::TunerWindow*>(QStringLiteral("TunerWindow"));
  const double target =
      cells->index(1, static_cast<int>(sorvel::FittingColumn::kTargetHz)).data().toDouble();
  const QTemporaryDir phone;
  // Named as a maker of the window's language would name it.
  const QString recording =
      phone.filePath(english ? QStringLiteral("hole-2.wav") : QString::fromUtf8("отверстие-2.wav"));
  if (!WriteTone(recording, target * std::exp2(-12.0 / 1200.0))) {
    return 1;
  }
  tuner->askRecordingPath = [recording] { return recording; };
  tuner->findChild<QAbstractButton*>(QStringLiteral("TunerOpenRecording"))->click();
  QApplication::processEvents();
  if (!Save(tuner, folder + "/tuner.png")) {
    return 1;
  }
  return 0;
}
