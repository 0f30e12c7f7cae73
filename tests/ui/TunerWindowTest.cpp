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
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <semaphore>
#include <vector>

#include "core/tuning/ReferencePitch.h"
#include "sheets/numbers/NumberSeparators.h"
#include "tests/core/pitch/Tones.h"
#include "tests/ui/MessageRecorder.h"
#include "tests/ui/WindowTest.h"
#include "tests/ui/audio/RecordingFiles.h"
#include "ui/audio/LiveInput.h"
#include "ui/audio/RecordingFile.h"
#include "ui/files/SystemText.h"
#include "ui/fitting/FittingWindow.h"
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

// A maker's recording of one note: a stray D5 before it, a breath, then A4 blown 30 cents flat
// that the lips settle on the note. The attack is part of the A4, and the A4, held longest, is
// the note shown and handed on, where the first listed once was.
TEST_F(TunerWindowTest, ShowsTheNoteHeldLongestWithItsAttack) {
  std::vector<float> sound = Samples({.hz = 587.33, .seconds = 0.5});
  sound.resize(sound.size() + 48000 * 3 / 10, 0.0f);
  const std::vector<float> a4 =
      Samples({.hz = 440.0, .seconds = 1.6, .attackCents = -30.0, .attackSeconds = 0.4});
  sound.insert(sound.end(), a4.begin(), a4.end());
  Open(folder_.Write("a4.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, sound));
  ASSERT_EQ(Notes()->rowCount(), 2);
  EXPECT_EQ(Cell(0, 2), QStringLiteral("D5"));
  EXPECT_EQ(Cell(1, 2), QStringLiteral("A4"));
  // The A4 starts with its attack, after 0.5 s of D5 and 0.3 s of silence.
  EXPECT_NEAR(Cell(1, 0).toDouble(), 0.8, 0.1);
  EXPECT_EQ(Notes()->currentRow(), 1);
  EXPECT_EQ(Reading(), QStringLiteral("440.0 Гц"));
  const std::optional<double> steady = window_->Steady();
  ASSERT_TRUE(steady);
  EXPECT_NEAR(CentsBetween(440.0, *steady), 0.0, 1.0);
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

// Equal-tempered notes at A4 = 440 Hz, worked by hand: F4 is four semitones below A4,
// 440·2^(−4/12) = 349.2282 Hz; D5 five above, 440·2^(5/12) = 587.3295 Hz; nine semitones apart.
constexpr double kF4 = 349.2282;
constexpr double kD5 = 587.3295;

// The number of cents in a text such as "Центы: +900.0 от цели 349.2 Гц".
double CentsIn(const QString& text) {
  const QRegularExpressionMatch match =
      QRegularExpression(QStringLiteral("([+-]?[0-9]+\\.[0-9])")).match(text);
  return match.hasMatch() ? match.captured(1).toDouble() : std::nan("");
}

// The maker plays D5 while the fitting table's F4 row is chosen: the reading names D5, the note
// heard, with its 900 cents from F4 beside it, and «Записать» asks before writing it into F4's
// row. Before, the reading said F4, the row's target, and the note went in without a word.
TEST_F(TunerWindowTest, ANoteFarFromTheRowsTargetIsNamedAsHeardAndAskedAbout) {
  window_->SetTarget(kF4);
  Open(folder_.Write("d5.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT,
                     Samples({.hz = kD5, .seconds = 1.0})));
  ASSERT_EQ(Notes()->rowCount(), 1);
  EXPECT_EQ(Reading(), QStringLiteral("587.3 Гц"));
  EXPECT_EQ(Find<QLabel>("TunerNote")->text(), QStringLiteral("D5"));
  const QString cents = Find<QLabel>("TunerCents")->text();
  EXPECT_TRUE(cents.startsWith(QStringLiteral("Центы: +")) &&
              cents.endsWith(QStringLiteral(" от цели 349.2 Гц")))
      << cents.toStdString();
  EXPECT_NEAR(CentsIn(cents), 900.0, 0.2) << cents.toStdString();
  EXPECT_NEAR(CentsIn(Cell(0, 3)), 900.0, 0.2);

  QStringList asked;
  bool answer = false;
  window_->askToCapture = [&](const QString& question) {
    asked << question;
    return answer;
  };
  QSignalSpy captured(window_.get(), &TunerWindow::Captured);
  auto* capture = Find<QPushButton>("TunerCapture");
  ASSERT_TRUE(capture->isEnabled());
  QTest::mouseClick(capture, Qt::LeftButton);
  ASSERT_EQ(asked.size(), 1);
  EXPECT_TRUE(asked[0].startsWith(
      QStringLiteral("Слышна нота D5 (587.3 Гц), а цель выбранной строки — F4 (349.2 Гц). "
                     "Центы: +")))
      << asked[0].toStdString();
  EXPECT_TRUE(asked[0].endsWith(QStringLiteral(" от цели. Записать эту ноту в строку?")));
  EXPECT_NEAR(CentsIn(asked[0].section(QStringLiteral("Центы: "), 1)), 900.0, 0.2);
  EXPECT_EQ(captured.size(), 0) << "answered no: nothing written";

  answer = true;
  QTest::mouseClick(capture, Qt::LeftButton);
  EXPECT_EQ(asked.size(), 2);
  ASSERT_EQ(captured.size(), 1) << "answered yes: written";
  EXPECT_NEAR(CentsBetween(kD5, captured[0][0].toDouble()), 0.0, 1.0);

  // 45 cents above its target, a hole drilled too high: within half a semitone, written as is.
  window_->SetTarget(kD5 * std::exp2(-45.0 / 1200.0));
  EXPECT_EQ(Find<QLabel>("TunerNote")->text(), QStringLiteral("D5"));
  QTest::mouseClick(capture, Qt::LeftButton);
  EXPECT_EQ(asked.size(), 2) << "not asked";
  EXPECT_EQ(captured.size(), 2);
}

// Ten seconds of D5, twice the longest recording heard before OpenRecording returns.
std::vector<float> LongNote(double hz = kD5) {
  return Samples({.hz = hz, .seconds = 2.0 * TunerWindow::kHeardInPlaceSeconds});
}

// Lets a hearing the window let go run out, and its end reach the event loop, if it still
// would.
void LetHearingsEnd() {
  QThreadPool::globalInstance()->waitForDone();
  QCoreApplication::processEvents();
}

// A long recording is heard off the window's thread: the bar runs and the window's event loop
// goes on turning until its notes are listed. Before, the window froze while it was heard.
TEST_F(TunerWindowTest, ALongRecordingIsHeardWhileTheWindowGoesOn) {
  auto* bar = window_->findChild<QProgressBar*>(QStringLiteral("TunerHearing"));
  ASSERT_NE(bar, nullptr);
  EXPECT_FALSE(bar->isVisible());
  QSignalSpy heard(window_.get(), &TunerWindow::RecordingHeard);
  Open(folder_.Write("long.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, LongNote()));
  ASSERT_TRUE(bar->isVisible()) << "heard before Open returned";
  EXPECT_EQ(Notes()->rowCount(), 0) << "not heard yet";
  EXPECT_EQ(Reading(), QStringLiteral("нет устойчивой ноты"));

  int turns = 0;
  int turnsWithTheBar = 0;
  QTimer loop;
  QObject::connect(&loop, &QTimer::timeout, [&] {
    ++turns;
    turnsWithTheBar += bar->isVisible() && heard.isEmpty() ? 1 : 0;
  });
  loop.start(0);
  ASSERT_TRUE(heard.wait(60000));
  EXPECT_GT(turnsWithTheBar, 0) << "the event loop turned while the recording was heard";
  EXPECT_FALSE(bar->isVisible());
  ASSERT_EQ(Notes()->rowCount(), 1);
  EXPECT_EQ(Cell(0, 2), QStringLiteral("D5"));
  EXPECT_EQ(Reading(), QStringLiteral("587.3 Гц"));
  EXPECT_TRUE(recorder_.Messages().empty());
}

// A long recording refused only once it is read is said when it has been heard, and the notes
// shown before stay.
TEST_F(TunerWindowTest, ALongRecordingRefusedWhenHeardLeavesTheWindowAsItWas) {
  Open(folder_.Write("whistle.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, TwoNotes()));
  ASSERT_EQ(Notes()->rowCount(), 2);
  // Longer than the recording may be, 6 s, yet longer too than what is heard at once.
  window_->recordingLimits.maxSeconds = 6.0;
  auto* bar = window_->findChild<QProgressBar*>(QStringLiteral("TunerHearing"));
  ASSERT_NE(bar, nullptr);
  QSignalSpy heard(window_.get(), &TunerWindow::RecordingHeard);
  Open(folder_.Write("long.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, LongNote()));
  ASSERT_TRUE(bar->isVisible());
  EXPECT_TRUE(recorder_.Messages().empty()) << "not yet heard";
  ASSERT_TRUE(heard.wait(60000));
  ASSERT_EQ(recorder_.Messages().size(), 1u);
  EXPECT_EQ(recorder_.Messages()[0].text,
            QStringLiteral("Не удалось прочитать запись «long.wav»: она длиннее 0.1 мин !"));
  EXPECT_FALSE(bar->isVisible());
  EXPECT_EQ(Notes()->rowCount(), 2);
  EXPECT_EQ(Reading(), QStringLiteral("440.0 Гц"));
}

// A second recording opened while a long one is being heard lets the first go: only the second
// is listed, even once the first has been heard to its end.
TEST_F(TunerWindowTest, ARecordingOpenedWhileAnotherIsHeardLetsTheFirstGo) {
  const std::string longA4 =
      folder_.Write("a4-long.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, LongNote(440.0));
  const struct {
    const char* covers;
    std::string second;
  } kSeconds[] = {
      {"a short one, heard at once",
       folder_.Write("d5.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, Samples({.hz = kD5}))},
      {"another long one",
       folder_.Write("d5-long.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, LongNote())},
  };
  auto* bar = window_->findChild<QProgressBar*>(QStringLiteral("TunerHearing"));
  ASSERT_NE(bar, nullptr);
  for (const auto& c : kSeconds) {
    QSignalSpy heard(window_.get(), &TunerWindow::RecordingHeard);
    Open(longA4);
    ASSERT_TRUE(bar->isVisible()) << c.covers;
    Open(c.second);
    if (heard.isEmpty()) {
      ASSERT_TRUE(heard.wait(60000)) << c.covers;
    }
    LetHearingsEnd();
    EXPECT_EQ(heard.size(), 1) << c.covers;
    EXPECT_FALSE(bar->isVisible()) << c.covers;
    ASSERT_EQ(Notes()->rowCount(), 1) << c.covers;
    EXPECT_EQ(Cell(0, 2), QStringLiteral("D5")) << c.covers;
    EXPECT_EQ(Reading(), QStringLiteral("587.3 Гц")) << c.covers;
  }
}

// The bar counts the hearing rather than running busy: it rises, never back, through values
// between its ends to its end, and is gone when the notes are listed.
TEST_F(TunerWindowTest, TheBarCountsALongRecordingToItsEnd) {
  auto* bar = window_->findChild<QProgressBar*>(QStringLiteral("TunerHearing"));
  ASSERT_NE(bar, nullptr);
  std::vector<int> shown;
  QObject::connect(bar, &QProgressBar::valueChanged, bar, [&](int value) {
    if (bar->isVisible()) {
      shown.push_back(value);
    }
  });
  QSignalSpy heard(window_.get(), &TunerWindow::RecordingHeard);
  Open(folder_.Write("long.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, LongNote()));
  ASSERT_TRUE(bar->isVisible());
  EXPECT_LT(bar->minimum(), bar->maximum()) << "busy, not counting";
  ASSERT_TRUE(heard.wait(60000));
  ASSERT_FALSE(shown.empty());
  EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
  EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [&](int value) {
    return value > bar->minimum() && value < bar->maximum();
  })) << "filled only at the end";
  EXPECT_EQ(shown.back(), bar->maximum());
  EXPECT_FALSE(bar->isVisible());
  ASSERT_EQ(Notes()->rowCount(), 1);
}

// The maker closes the tuner, and the program takes it down, while a long recording is being
// heard: its thread finishes with nothing of the window left to touch.
TEST_F(TunerWindowTest, ClosingWhileALongRecordingIsHeardLeavesNothingBehind) {
  Open(folder_.Write("long.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, LongNote()));
  auto* bar = window_->findChild<QProgressBar*>(QStringLiteral("TunerHearing"));
  ASSERT_NE(bar, nullptr);
  ASSERT_TRUE(bar->isVisible());
  window_->close();
  window_.reset();
  LetHearingsEnd();
  EXPECT_TRUE(recorder_.Messages().empty());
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

// Microphones that come and go as the test says, with no sound card: each opens when it is
// listed, and the window's starts are kept.
class TestInputs : public InputDevices {
 public:
  QList<Input> inputs;
  QList<QByteArray> started;

  QList<Input> List() override { return inputs; }
  bool Start(LiveInput&, const QByteArray& id) override {
    started.push_back(id);
    return std::any_of(inputs.begin(), inputs.end(),
                       [&id](const Input& input) { return input.id == id; });
  }
  // Plugged in or pulled out: the list changes and the system says so.
  void Now(QList<Input> now) {
    inputs = std::move(now);
    emit Changed();
  }
};

const InputDevices::Input kBuiltIn{"alsa_input.pci-0000_00_1f.3.analog-stereo",
                                   QStringLiteral("Встроенный микрофон"), true};
const InputDevices::Input kUsb{"alsa_input.usb-0d8c_USB_Sound_Device-00.mono-fallback",
                               QStringLiteral("USB Sound Device"), false};
const InputDevices::Input kHeadset{"bluez_input.00_1B_66_0A_11_22.0", QStringLiteral("Гарнитура"),
                                   false};

class TunerInputsTest : public TunerWindowTest {
 protected:
  // The window shown anew with `inputs` listed.
  void ShowWith(QList<InputDevices::Input> inputs) {
    window_->hide();
    inputs_ = new TestInputs;
    inputs_->inputs = std::move(inputs);
    window_->UseInputs(inputs_);
    window_->show();
  }
  QString Status() const { return Find<QLabel>("TunerInputStatus")->text(); }
  QStringList Listed() const {
    QStringList listed;
    auto* combo = Find<QComboBox>("TunerDeviceCombo");
    for (int i = 0; i < combo->count(); ++i) {
      listed << combo->itemText(i);
    }
    return listed;
  }
  QString Chosen() const { return Find<QComboBox>("TunerDeviceCombo")->currentText(); }
  bool ListenEnabled() const { return Find<QPushButton>("TunerListen")->isEnabled(); }

  TestInputs* inputs_ = nullptr;
};

// The built-in microphone pulled out while the maker plays into it, a USB one left: once the
// sound server carried the stream over to the USB one without a word.
TEST_F(TunerInputsTest, SaysWhenTheInputHeardIsGoneAndListensAgainWhenItIsBack) {
  ShowWith({kBuiltIn, kUsb});
  ASSERT_EQ(inputs_->started, QList<QByteArray>{kBuiltIn.id});
  EXPECT_EQ(Status(), QString());
  EXPECT_FALSE(ListenEnabled());

  inputs_->Now({kUsb});
  EXPECT_EQ(Status(), QStringLiteral("Устройство записи звука «Встроенный микрофон» отключено; "
                                     "тюнер снова будет слушать, когда его подключат"));
  EXPECT_EQ(Listed(), QStringList{kUsb.description});
  EXPECT_EQ(inputs_->started.size(), 1) << "not carried over to another microphone";
  EXPECT_EQ(Reading(), QStringLiteral("нет устойчивой ноты"));
  EXPECT_TRUE(ListenEnabled()) << "another input can be chosen and listened to";

  inputs_->Now({kUsb, kBuiltIn});
  EXPECT_EQ(inputs_->started, (QList<QByteArray>{kBuiltIn.id, kBuiltIn.id}));
  EXPECT_EQ(Status(), QString());
  EXPECT_EQ(Chosen(), kBuiltIn.description);
  EXPECT_FALSE(ListenEnabled());
}

// A stream that stops by itself (ALSA's device unplugged, or taken by another program) once
// left «Слушать микрофон» disabled, and listening did not come back with the device.
TEST_F(TunerInputsTest, AStreamLostListensAgainWhenItsInputIsBack) {
  ShowWith({kUsb});
  emit Find<LiveInput>("TunerLiveInput")->Lost();
  EXPECT_EQ(Status(), QStringLiteral("Устройство записи звука отключилось"));
  EXPECT_TRUE(ListenEnabled());
  inputs_->Now({});
  EXPECT_TRUE(Listed().isEmpty());
  inputs_->Now({kUsb});
  EXPECT_EQ(inputs_->started, (QList<QByteArray>{kUsb.id, kUsb.id}));
  EXPECT_EQ(Status(), QString());
}

TEST_F(TunerInputsTest, AnInputPluggedInIsListedAndTheOneHeardKept) {
  ShowWith({kBuiltIn});
  inputs_->Now({kBuiltIn, kHeadset});
  EXPECT_EQ(Listed(), (QStringList{kBuiltIn.description, kHeadset.description}));
  EXPECT_EQ(Chosen(), kBuiltIn.description);
  EXPECT_EQ(inputs_->started, QList<QByteArray>{kBuiltIn.id}) << "listening goes on undisturbed";
}

TEST_F(TunerInputsTest, TheFirstInputPluggedInIsListenedTo) {
  ShowWith({});
  EXPECT_EQ(Status(), QStringLiteral("Нет устройства записи звука; можно открыть запись"));
  inputs_->Now({kHeadset});
  EXPECT_EQ(inputs_->started, QList<QByteArray>{kHeadset.id});
  EXPECT_EQ(Status(), QString());
}

// A recording shown stays shown as inputs come and go; «Слушать микрофон» follows whether
// there is one to listen to.
TEST_F(TunerInputsTest, ARecordingShownStaysShown) {
  ShowWith({kBuiltIn});
  Open(folder_.Write("a4.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, Samples({.hz = 440.0})));
  ASSERT_EQ(Notes()->rowCount(), 1);
  EXPECT_TRUE(ListenEnabled());
  inputs_->Now({});
  EXPECT_FALSE(ListenEnabled());
  inputs_->Now({kBuiltIn, kHeadset});
  EXPECT_TRUE(ListenEnabled());
  EXPECT_EQ(inputs_->started.size(), 1);
  EXPECT_EQ(Notes()->rowCount(), 1);
  EXPECT_EQ(Reading(), QStringLiteral("440.0 Гц"));
}

// A hearing held a quarter of the way through one recording until the test has done what the
// maker does meanwhile; the last share it told the window shows how much of it was heard in all.
class HeldHearing {
 public:
  static constexpr double kHeldAt = 0.25;

  explicit HeldHearing(std::filesystem::path held) : held_(std::move(held)) {}

  decltype(TunerWindow::hearRecording) Hear() {
    return [this](const std::filesystem::path& path, const RecordingLimits& limits,
                  const RecordingProgress& progress) {
      const bool held = path == held_;
      return HearRecording(path, limits, [&](double done) {
        if (held) {
          last_ = done;
          if (done >= kHeldAt && !reached_.exchange(true)) {
            heldAt_ = done;
            quarter_.release();
            goOn_.acquire();
          }
        }
        return !progress || progress(done);
      });
    };
  }
  // Whether the hearing got to the quarter: false only if it never will.
  bool AwaitTheQuarter() { return quarter_.try_acquire_for(std::chrono::minutes(1)); }
  void LetGoOn() { goOn_.release(); }
  double HeldAt() const { return heldAt_; }
  double Last() const { return last_; }

 private:
  std::filesystem::path held_;
  std::binary_semaphore quarter_{0};
  std::binary_semaphore goOn_{0};
  std::atomic<bool> reached_{false};
  std::atomic<double> heldAt_{0.0};
  std::atomic<double> last_{0.0};
};

// A long recording let go by whatever the maker does next stops being heard within a tenth of a
// second of its sound, the share it told the window no further than that past where it was when
// the maker acted. Before, it was heard to its end on its thread and only then dropped.
TEST_F(TunerInputsTest, ALongRecordingLetGoStopsBeingHeard) {
  constexpr double kLongSeconds = 20.0;
  const std::string longA4 = folder_.Write("a4-long.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16,
                                           Samples({.hz = 440.0, .seconds = kLongSeconds}));
  const std::string d5 =
      folder_.Write("d5.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, Samples({.hz = kD5}));
  const struct {
    const char* covers;
    std::function<void()> letGo;
    int heard;  // recordings listed or refused after the long one
  } kWays[] = {
      {"another recording opened", [&] { Open(d5); }, 1},
      {"«Слушать микрофон» pressed",
       [&] { QTest::mouseClick(Find<QPushButton>("TunerListen"), Qt::LeftButton); }, 0},
      {"the window closed", [&] { window_->close(); }, 0},
  };
  const auto heardAsAlways = window_->hearRecording;
  for (const auto& way : kWays) {
    ShowWith({kBuiltIn});
    // A recording shown, so that «Слушать микрофон» is on.
    Open(d5);
    ASSERT_EQ(Notes()->rowCount(), 1) << way.covers;
    HeldHearing hearing(SystemFileName(QString::fromStdString(longA4)));
    window_->hearRecording = hearing.Hear();
    QSignalSpy heard(window_.get(), &TunerWindow::RecordingHeard);
    Open(longA4);
    const bool reached = hearing.AwaitTheQuarter();
    if (reached) {
      way.letGo();
    }
    hearing.LetGoOn();
    LetHearingsEnd();
    window_->hearRecording = heardAsAlways;
    ASSERT_TRUE(reached) << way.covers;
    EXPECT_LE(hearing.Last() - hearing.HeldAt(), 0.1 / kLongSeconds) << way.covers;
    EXPECT_LT(hearing.Last(), 0.5) << way.covers;
    EXPECT_FALSE(Find<QProgressBar>("TunerHearing")->isVisible()) << way.covers;
    EXPECT_EQ(heard.size(), way.heard) << way.covers;
    EXPECT_TRUE(recorder_.Messages().empty()) << way.covers;
  }
}

// While a long recording is heard, the notes shown are the recording before it: «Записать», or
// its key, would write the note of hole 2's memo into the row the maker opened hole 3's for.
TEST_F(TunerInputsTest, NothingIsCapturedWhileARecordingIsHeard) {
  const std::string longA4 = folder_.Write("a4-long.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16,
                                           Samples({.hz = 440.0, .seconds = 20.0}));
  ShowWith({kBuiltIn});
  Open(folder_.Write("d5.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, Samples({.hz = kD5})));
  auto* capture = Find<QPushButton>("TunerCapture");
  ASSERT_TRUE(capture->isEnabled()) << "the D5 can be captured";
  QSignalSpy captured(window_.get(), &TunerWindow::Captured);
  const auto heardAsAlways = window_->hearRecording;
  HeldHearing hearing(SystemFileName(QString::fromStdString(longA4)));
  window_->hearRecording = hearing.Hear();
  Open(longA4);
  const bool reached = hearing.AwaitTheQuarter();
  const bool offWhileHeard = !capture->isEnabled();
  if (reached) {
    capture->click();
  }
  hearing.LetGoOn();
  LetHearingsEnd();
  window_->hearRecording = heardAsAlways;
  ASSERT_TRUE(reached);
  EXPECT_TRUE(offWhileHeard) << "«Записать» stayed on over the recording being heard";
  EXPECT_TRUE(captured.isEmpty()) << "the D5 was written while the A4 was heard";
  EXPECT_TRUE(capture->isEnabled()) << "the A4, heard, can be captured";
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

// «Записать» hands the note to the fitting table's chosen row: while nothing there can take it,
// the button stays off and its tooltip says what is missing, each in its turn as the maker
// opens the window, calculates and chooses a row. Before, it was on with a steady note, and
// the note went nowhere.
TEST_F(TunerMenuTest, CaptureIsOnOnlyWhileTheFittingTableCanTakeTheNote) {
  const testing::RecordingFolder folder;
  const std::string path =
      folder.Write("a4.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, testing::Samples({.hz = 440.0}));
  form_->findChild<QAction*>(QStringLiteral("ActionTuner"))->trigger();
  auto* tuner = form_->findChild<TunerWindow*>(QStringLiteral("TunerWindow"));
  ASSERT_NE(tuner, nullptr);
  tuner->askRecordingPath = [path] { return QString::fromStdString(path); };
  QTest::mouseClick(tuner->findChild<QPushButton*>("TunerOpenRecording"), Qt::LeftButton);
  ASSERT_EQ(tuner->findChild<QLabel*>("TunerReading")->text(), QStringLiteral("440.0 Гц"));
  auto* capture = tuner->findChild<QPushButton*>("TunerCapture");
  const auto expectOff = [capture](const char* reason) {
    EXPECT_FALSE(capture->isEnabled()) << reason;
    // The reason, and the key «Записать» will answer once it can.
    EXPECT_EQ(capture->toolTip(), QString::fromUtf8(reason) + QStringLiteral(" (Ctrl+Return)"));
  };
  expectOff("Некуда записать: откройте окно «Подгонка по трубе» и выберите в нём строку");

  form_->findChild<QAction*>(QStringLiteral("ActionFitToTube"))->trigger();
  auto* fitting = form_->findChild<FittingWindow*>(QStringLiteral("FittingWindow"));
  ASSERT_NE(fitting, nullptr);
  expectOff("Некуда записать: нет результатов расчёта, откройте страницу «Результаты»");

  EnterWorkedDesign();
  Calculate();
  expectOff("Некуда записать: выберите строку в окне «Подгонка по трубе»");

  fitting->activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([fitting] { return QApplication::activeWindow() == fitting; }));
  ClickCell("FittingTable", 0, 1);
  EXPECT_TRUE(capture->isEnabled());
  EXPECT_EQ(capture->toolTip(),
            QStringLiteral("Передать частоту устойчивой ноты: медиану её последней секунды или "
                           "ноты, выбранной в записи (Ctrl+Return)"));

  fitting->close();
  expectOff("Некуда записать: откройте окно «Подгонка по трубе» и выберите в нём строку");
  form_->findChild<QAction*>(QStringLiteral("ActionFitToTube"))->trigger();
  EXPECT_TRUE(capture->isEnabled()) << "the row chosen is still chosen";
}

}  // namespace
}  // namespace sorvel
