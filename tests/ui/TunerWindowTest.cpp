// The tuner as a maker uses it beside the pages: a recording from the phone opened, its notes
// listed and read, one handed on, and the cents measured from a target; with no microphone.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QAudioDevice>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMediaDevices>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <filesystem>
#include <memory>

#include "core/tuning/ReferencePitch.h"
#include "sheets/numbers/NumberSeparators.h"
#include "tests/core/pitch/Tones.h"
#include "tests/ui/MessageRecorder.h"
#include "tests/ui/WindowTest.h"
#include "tests/ui/audio/RecordingFiles.h"
#include "ui/audio/LiveInput.h"
#include "ui/tuner/TunerWindow.h"

namespace sorvel {
namespace {

using testing::RecordingFolder;
using testing::Samples;

// A4 for a second, a breath, then D5 for a second: two fingerings of a D whistle.
std::vector<float> TwoNotes() {
  std::vector<float> sound = Samples({.hz = 440.0, .seconds = 1.0});
  sound.resize(sound.size() + 48000 * 3 / 10, 0.0f);
  const std::vector<float> d5 = Samples({.hz = 587.33, .seconds = 1.0});
  sound.insert(sound.end(), d5.begin(), d5.end());
  return sound;
}

class TunerWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = std::make_unique<TunerWindow>([this] { return reference_; });
    // Tests have no sound card; the system's list is tried through the menu below.
    window_->listInputs = [] { return QList<QAudioDevice>(); };
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
  }

  template <typename Control>
  Control* Find(const char* name) const {
    auto* control = window_->findChild<Control*>(QString::fromLatin1(name));
    EXPECT_NE(control, nullptr) << "no control " << name;
    return control;
  }

  QString Reading() const { return Find<QLabel>("TunerReading")->text(); }
  QTableWidget* Notes() const { return Find<QTableWidget>("TunerNotes"); }
  QString Cell(int row, int column) const {
    const QTableWidgetItem* item = Notes()->item(row, column);
    return item != nullptr ? item->text() : QString();
  }

  // Opens `path` as the maker does, through the button and the file dialog.
  void Open(const std::string& path) {
    window_->askRecordingPath = [path] { return QString::fromStdString(path); };
    QTest::mouseClick(Find<QPushButton>("TunerOpenRecording"), Qt::LeftButton);
  }

  RecordingFolder folder_;
  double reference_ = 440.0;
  testing::MessageRecorder recorder_;
  std::unique_ptr<TunerWindow> window_;
};

TEST_F(TunerWindowTest, ListsTheNotesOfARecordingAndReadsTheFirst) {
  EXPECT_EQ(Reading(), QStringLiteral("нет устойчивой ноты"));
  Open(folder_.Write("whistle.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, TwoNotes()));
  EXPECT_TRUE(recorder_.Messages().empty());
  ASSERT_EQ(Notes()->rowCount(), 2);
  EXPECT_EQ(Cell(0, 1), QStringLiteral("440.0"));
  EXPECT_EQ(Cell(0, 2), QStringLiteral("A4"));
  EXPECT_EQ(Cell(0, 3), QStringLiteral("0.0"));
  EXPECT_EQ(Cell(1, 1), QStringLiteral("587.3"));
  EXPECT_EQ(Cell(1, 2), QStringLiteral("D5"));
  // D5 begins after a second of A4 and 0.3 s of silence.
  EXPECT_NEAR(Cell(1, 0).toDouble(), 1.3, 0.1);
  EXPECT_EQ(Reading(), QStringLiteral("440.0 Гц"));
  EXPECT_EQ(Find<QLabel>("TunerNote")->text(), QStringLiteral("A4"));

  Notes()->setCurrentCell(1, 0);
  EXPECT_EQ(Reading(), QStringLiteral("587.3 Гц"));
  EXPECT_EQ(Find<QLabel>("TunerNote")->text(), QStringLiteral("D5"));
}

TEST_F(TunerWindowTest, ReadingTakesTheLocalesDecimalSeparator) {
  const ScopedSeparators comma({",", " "});
  Open(folder_.Write("a4.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16,
                     Samples({.hz = 440.0, .seconds = 1.0})));
  EXPECT_EQ(Reading(), QStringLiteral("440,0 Гц"));
}

TEST_F(TunerWindowTest, CaptureHandsOnTheNoteShown) {
  auto* capture = Find<QPushButton>("TunerCapture");
  EXPECT_FALSE(capture->isEnabled()) << "no steady note yet";
  Open(folder_.Write("whistle.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, TwoNotes()));
  ASSERT_EQ(Notes()->rowCount(), 2);
  Notes()->setCurrentCell(1, 0);
  QSignalSpy captured(window_.get(), &TunerWindow::Captured);
  ASSERT_TRUE(capture->isEnabled());
  QTest::mouseClick(capture, Qt::LeftButton);
  ASSERT_EQ(captured.size(), 1);
  EXPECT_NEAR(CentsBetween(587.33, captured[0][0].toDouble()), 0.0, 1.0);
}

TEST_F(TunerWindowTest, CentsAreFromTheTargetOrTheNearestNote) {
  Open(folder_.Write("a4.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, Samples({.hz = 440.0})));
  auto* cents = Find<QLabel>("TunerCents");
  EXPECT_EQ(cents->text(), QStringLiteral("Центы: 0.0 от A4"));
  // 440 Hz against 445 Hz: 1200 log2(440 / 445) = −19.56 cents.
  window_->SetTarget(445.0);
  EXPECT_EQ(cents->text(), QStringLiteral("Центы: -19.6 от цели 445.0 Гц"));
  EXPECT_EQ(Cell(0, 3), QStringLiteral("-19.6"));
  window_->SetTarget(std::nullopt);
  EXPECT_EQ(cents->text(), QStringLiteral("Центы: 0.0 от A4"));
  EXPECT_EQ(Cell(0, 3), QStringLiteral("0.0"));
}

TEST_F(TunerWindowTest, NamesNotesInTheDesignsReference) {
  reference_ = 415.0;
  Open(folder_.Write("baroque.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, Samples({.hz = 415.0})));
  ASSERT_EQ(Notes()->rowCount(), 1);
  EXPECT_EQ(Cell(0, 2), QStringLiteral("A4"));
  EXPECT_EQ(Find<QLabel>("TunerCents")->text(), QStringLiteral("Центы: 0.0 от A4"));
}

TEST_F(TunerWindowTest, ARecordingThatCannotBeReadChangesNothing) {
  Open(folder_.Write("whistle.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, TwoNotes()));
  ASSERT_EQ(Notes()->rowCount(), 2);
  window_->recordingLimits.maxSeconds = 1.0;
  std::filesystem::create_directory(folder_.Path("folder.wav"));
  // Windows has no pipes among files; everywhere else the pipe is made.
  const bool pipe = folder_.MakePipe("pipe.wav");
#ifndef _WIN32
  ASSERT_TRUE(pipe);
#endif
  const struct {
    std::string path;
    const char* message;
  } kRefused[] = {
      {folder_.WriteText("empty.wav", ""),
       "Не удалось прочитать запись «empty.wav»: в ней нет звука !"},
      {folder_.WriteText("notes.wav", "A4 440\n"),
       "Не удалось прочитать запись «notes.wav»: тюнер читает только записи WAV, FLAC, OGG, "
       "Opus, MP3, M4A, 3GP, AAC, AMR, WebM — сохраните её в одном из них !"},
      {folder_.Path("folder.wav"),
       "Не удалось прочитать запись «folder.wav»: это папка или устройство, а не файл !"},
      {folder_.Path("pipe.wav"),
       "Не удалось прочитать запись «pipe.wav»: это папка или устройство, а не файл !"},
      {folder_.Path("gone.wav"), "Не удалось прочитать запись «gone.wav»: файл не читается !"},
      // Past the lowered bound of one minute's sixtieth.
      {folder_.Write("long.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, TwoNotes()),
       "Не удалось прочитать запись «long.wav»: она длиннее 0.016667 мин !"},
  };
  for (const auto& refused : kRefused) {
    if (!pipe && refused.path == folder_.Path("pipe.wav")) {
      continue;
    }
    recorder_.Clear();
    Open(refused.path);
    ASSERT_EQ(recorder_.Messages().size(), 1u) << refused.path;
    EXPECT_EQ(recorder_.Messages()[0].text, QString::fromUtf8(refused.message));
    EXPECT_EQ(Notes()->rowCount(), 2) << refused.path;
    EXPECT_EQ(Reading(), QStringLiteral("440.0 Гц")) << refused.path;
  }
}

// The open dialog's first filter, and the button's tooltip, name every kind of recording that
// opens: a phone's voice memo and an MP3 are not hidden behind «Все файлы».
TEST_F(TunerWindowTest, TheOpenDialogShowsEveryKindThatOpens) {
  QStringList filters;
  QTimer answer;
  answer.setInterval(0);
  QObject::connect(&answer, &QTimer::timeout, [&] {
    if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
      answer.stop();
      filters = dialog->nameFilters();
      dialog->reject();
    }
  });
  answer.start();
  EXPECT_EQ(window_->askRecordingPath(), QString());
  ASSERT_FALSE(filters.isEmpty());
  EXPECT_EQ(filters[0], QStringLiteral("Записи (*.wav *.flac *.ogg *.oga *.opus *.mp3 *.m4a *.3gp "
                                       "*.aac *.amr *.webm)"));
  EXPECT_EQ(Find<QPushButton>("TunerOpenRecording")->toolTip(),
            QStringLiteral("Ноты из записи WAV, FLAC, OGG, Opus, MP3, M4A, 3GP, AAC, AMR, WebM, "
                           "например с телефона"));
}

TEST_F(TunerWindowTest, WithNoMicrophoneSaysSoAndStillOpensRecordings) {
  EXPECT_EQ(Find<QLabel>("TunerInputStatus")->text(),
            QStringLiteral("Нет устройства записи звука; можно открыть запись"));
  EXPECT_FALSE(Find<QComboBox>("TunerDeviceCombo")->isEnabled());
  EXPECT_FALSE(Find<QPushButton>("TunerCapture")->isEnabled());
  window_->hide();
  window_->show();
  Open(folder_.Write("a4.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, Samples({.hz = 440.0})));
  EXPECT_EQ(Reading(), QStringLiteral("440.0 Гц"));
}

// The microphone's sound as the device hands it over, ten milliseconds a block.
void Play(LiveInput& live, const std::vector<float>& sound) {
  constexpr std::size_t kBlock = 480;
  for (std::size_t at = 0; at < sound.size(); at += kBlock) {
    live.Hear(std::span<const float>(sound).subspan(at, std::min(kBlock, sound.size() - at)),
              48000);
  }
}

TEST_F(TunerWindowTest, ANoteHeldOnTheMicrophoneIsReadOverItsLastSecond) {
  auto* live = Find<LiveInput>("TunerLiveInput");
  auto* capture = Find<QPushButton>("TunerCapture");
  // Breath, then A4 a little flat that the player lips up to 441 Hz and holds.
  std::vector<float> sound = Samples({.hz = 439.0, .seconds = 1.0, .breathSeconds = 0.4});
  const std::vector<float> held = Samples({.hz = 441.0, .seconds = 1.3});
  sound.insert(sound.end(), held.begin(), held.end());
  Play(*live, std::vector<float>(sound.begin(), sound.begin() + 48000 * 3 / 10));
  EXPECT_EQ(Reading(), QStringLiteral("нет устойчивой ноты"));
  EXPECT_FALSE(capture->isEnabled());

  Play(*live, std::vector<float>(sound.begin() + 48000 * 3 / 10, sound.end()));
  EXPECT_EQ(Reading(), QStringLiteral("441.0 Гц"));
  EXPECT_EQ(Find<QLabel>("TunerNote")->text(), QStringLiteral("A4"));
  QSignalSpy captured(window_.get(), &TunerWindow::Captured);
  ASSERT_TRUE(capture->isEnabled());
  QTest::mouseClick(capture, Qt::LeftButton);
  ASSERT_EQ(captured.size(), 1);
  EXPECT_NEAR(CentsBetween(441.0, captured[0][0].toDouble()), 0.0, 1.0);

  // The player stops: a fifth of a second of silence and the note is gone.
  Play(*live, std::vector<float>(48000 / 5, 0.0f));
  EXPECT_EQ(Reading(), QStringLiteral("нет устойчивой ноты"));
  EXPECT_FALSE(capture->isEnabled());
}

TEST_F(TunerWindowTest, AnInputThatWillNotOpenIsSaidPlainly) {
  // A device the system lists but will not give: a null one opens for no one.
  window_->hide();
  window_->listInputs = [] { return QList<QAudioDevice>{QAudioDevice()}; };
  window_->show();
  EXPECT_EQ(Find<QLabel>("TunerInputStatus")->text(),
            QStringLiteral("Нет доступа к устройству записи звука; можно открыть запись"));
  EXPECT_EQ(Reading(), QStringLiteral("нет устойчивой ноты"));
  EXPECT_FALSE(Find<QPushButton>("TunerCapture")->isEnabled());
}

class TunerMenuTest : public testing::WindowTest {};

TEST_F(TunerMenuTest, OpensOnceFromTheMenuWithTheSystemsInputs) {
  auto* action = form_->findChild<QAction*>(QStringLiteral("ActionTuner"));
  ASSERT_NE(action, nullptr);
  EXPECT_EQ(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_U));
  action->trigger();
  auto* tuner = form_->findChild<TunerWindow*>(QStringLiteral("TunerWindow"));
  ASSERT_NE(tuner, nullptr);
  EXPECT_TRUE(tuner->isVisible());
  EXPECT_EQ(tuner->windowTitle(), QStringLiteral("Тюнер"));
  tuner->hide();
  action->trigger();
  EXPECT_EQ(form_->findChildren<TunerWindow*>().size(), 1);
  EXPECT_TRUE(tuner->isVisible());
}

// The inputs offered are the system's own, as Qt Multimedia lists them: PulseAudio or ALSA on
// Linux, Windows Media Foundation on Windows. Under Wine the build's wine-run gives Wine one
// silent ALSA device when the machine has no sound card, which Windows' backend must list.
TEST_F(TunerMenuTest, OffersTheInputsTheSystemLists) {
  form_->findChild<QAction*>(QStringLiteral("ActionTuner"))->trigger();
  auto* combo = form_->findChild<QComboBox*>(QStringLiteral("TunerDeviceCombo"));
  ASSERT_NE(combo, nullptr);
  const QList<QAudioDevice> inputs = QMediaDevices::audioInputs();
  ASSERT_EQ(combo->count(), inputs.size());
  for (int i = 0; i < inputs.size(); ++i) {
    EXPECT_EQ(combo->itemText(i), inputs[i].description());
  }
#ifdef _WIN32
  EXPECT_GE(combo->count(), 1) << "Wine's sound device, through Windows Media Foundation";
  EXPECT_TRUE(combo->isEnabled());
#endif
}

// Ctrl+U opens the tuner from wherever the keyboard is, the bore's edit box included, where a
// line edit would otherwise take it to delete the line the maker typed.
TEST_F(TunerMenuTest, CtrlUOpensItEvenFromTheBoresBox) {
  auto* bore = form_->findChild<QLineEdit*>(QStringLiteral("Edit1"));
  ASSERT_NE(bore, nullptr);
  bore->setFocus();
  QTest::keyClicks(bore, QStringLiteral("19"));
  QTest::keyClick(bore, Qt::Key_U, Qt::ControlModifier);
  auto* tuner = form_->findChild<TunerWindow*>(QStringLiteral("TunerWindow"));
  ASSERT_NE(tuner, nullptr);
  EXPECT_TRUE(tuner->isVisible());
  EXPECT_EQ(bore->text(), QStringLiteral("19")) << "the bore typed is kept";
}

}  // namespace
}  // namespace sorvel
