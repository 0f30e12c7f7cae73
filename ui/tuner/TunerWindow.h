// The tuner: the maker plays each note of the tube as drilled and reads its frequency, its
// note and how far it is from the target.
//
// A separate window beside the pages. Sound comes from the microphone (ui/audio/LiveInput.h),
// listened to only while the window is shown, or from a recording the maker made on a phone
// (ui/audio/RecordingFile.h), heard whole. Either way the pitch detector's track goes through
// the steady-note finder (core/pitch/SteadyNotes.h): only a note held steady gives a reading,
// and «Записать» hands that reading on (Captured) for the fitting table. Notes are named in the
// design's reference A4; cents are measured from the target set for the hole being played, or
// from the nearest equal-tempered note when there is none. The big reading is always the note
// heard, whatever the row wants; «Записать» asks before it writes a note far from the row's target
// (sheets/tuning/TunerReading.h), and is on only while the fitting window can take the note
// (SetReceiver), saying in its tooltip what is missing.
//
// A recording of a few seconds is heard at once. A longer one is heard off the window's thread,
// a bar counting how much of it has been read and heard, so that the window still repaints,
// follows the microphone and opens another recording; its notes are listed when it has been
// heard. Another recording opened, the microphone asked for or the window closed stop the
// hearing within a tenth of a second of its sound.
//
// The folder ui/tuner/: the tuner's window and its strip. In: sound from ui/audio/. Out: readings,
// handed to the fitting window.
#pragma once

#include <QAudioDevice>
#include <QFutureWatcher>
#include <QList>
#include <QString>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

#include "core/pitch/RecordingFault.h"
#include "core/pitch/SteadyNotes.h"
#include "sheets/tuning/TunerReading.h"
#include "ui/audio/LiveInput.h"
#include "ui/audio/RecordingFile.h"

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace sorvel {

class TunerStrip;

class TunerWindow : public QWidget {
  Q_OBJECT

 public:
  // The size it opens at, the strip and the list of notes read at a glance; on a smaller screen
  // it takes what there is (ui/ScreenPlace.h).
  static constexpr QSize kWishedSize{560, 620};
  QSize WishedSize() const { return kWishedSize; }
  // The held note's reading while listening: the median of its last second.
  static constexpr double kCaptureSeconds = 1.0;
  // A recording no longer than this is heard before OpenRecording returns: under a tenth of a
  // second of hearing (bench/PitchBench.cpp), too short for a bar to be worth showing.
  static constexpr double kHeardInPlaceSeconds = 5.0;

  // `reference` gives the design's A4 whenever a note is named.
  explicit TunerWindow(std::function<double()> reference, QWidget* parent = nullptr);
  ~TunerWindow() override;

  // The frequency the note played should have; none measures from the nearest note.
  void SetTarget(std::optional<double> hz);

  // Reads the recording at `path` and lists its steady notes, the longest one shown; false, with
  // the window as it was, after telling the maker why it cannot be read. A recording longer than
  // kHeardInPlaceSeconds is only begun here (true): its notes, or why there are none, come when
  // it has been heard, with RecordingHeard. A recording still being heard is let go.
  bool OpenRecording(const QString& path);

  // Where «Записать» would put the note: the tuner alone hands it to whoever listens to Captured;
  // beside the fitting window it is told what that window can take.
  void SetReceiver(CaptureReceiver receiver);

  // The reading «Записать» gives now: the steady note held, or the one chosen in the recording.
  std::optional<double> Steady() const;

  // The recording to open, or empty when the maker cancels. A file dialog unless a test puts
  // something else here.
  std::function<QString()> askRecordingPath;
  // The sound inputs there are: the system's unless a test puts something else here.
  std::function<QList<QAudioDevice>()> listInputs;
  // The inputs listed, listened to and followed as they come and go: the system's (through
  // listInputs) unless a test gives its own here; the window takes it.
  void UseInputs(InputDevices* inputs);
  // Whether to write a note the maker is asked about (the question in the window's language):
  // a message box unless a test puts something else here.
  std::function<bool(const QString& question)> askToCapture;
  // How long and large a recording may be.
  RecordingLimits recordingLimits;
  // Reads and hears a recording, telling the progress it is given how far it has got; off the
  // window's thread for a long one, so touching no widget. HearRecording unless a test puts
  // something else here.
  std::function<std::variant<PitchTrack, RecordingFault>(
      const std::filesystem::path&, const RecordingLimits&, const RecordingProgress&)>
      hearRecording =
          [](const std::filesystem::path& path, const RecordingLimits& limits,
             const RecordingProgress& progress) { return HearRecording(path, limits, progress); };
  // The steps of the bar a long recording is heard with.
  static constexpr int kHearingSteps = 1000;

  // What one hearing of a recording gives: its notes, or why there are none.
  struct HeardRecording {
    std::optional<RecordingFault> fault;
    std::vector<SteadyNote> notes;
  };

 signals:
  // The reading, and the spread of the held note's pitch it was read from, cents.
  void Captured(double hz, double spreadCents);
  // A recording opened has been heard: its notes are listed, or the maker was told why not.
  void RecordingHeard();

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  // A recording still being heard is let go with the window: the maker no longer waits for it.
  void closeEvent(QCloseEvent* event) override;

 private:
  void FillDevices();
  void Listen();
  // The inputs changed: the list again, and listening stopped when the input heard is gone, or
  // taken up again when it is back.
  void FollowDevices();
  // The input wanted, in the list as it is now; none when it is not listed.
  const InputDevices::Input* Wanted() const;
  void FollowLive();
  void ShowNote(int row);
  // The recording heard, shown (true) or refused with a message (false).
  bool ShowRecording(const QString& name, HeardRecording heard);
  void StartHearing(const QString& name, std::filesystem::path file);
  void StopHearing();
  void Capture();
  // «Записать» on when there is a reading and somewhere for it to go; its tooltip says which.
  void ShowCaptureState();
  void Show(std::optional<double> reading, std::optional<double> heard);
  double CentsOf(double hz) const;
  void FillCents();
  // What the input line and the source line say, in the language shown.
  enum class InputState { kListening, kNoDevice, kNoAccess, kLost, kGone };
  void ShowInput(InputState state);
  void ShowSource();
  // The reading and the cents of what is shown, written again.
  void ShowAgain();

  std::function<double()> reference_;
  std::optional<double> target_;
  LiveInput* live_ = nullptr;
  InputDevices* inputs_ = nullptr;
  QList<InputDevices::Input> devices_;
  // The input the maker chose (or the default taken), kept while it is gone so that listening
  // goes on when it is back; and the one listened to now.
  std::optional<QByteArray> wanted_;
  std::optional<QByteArray> listeningTo_;
  // The input gone, as the list named it.
  QString goneName_;
  // The notes of the recording shown; empty while listening.
  std::vector<SteadyNote> notes_;
  bool showingRecording_ = false;
  // The recording's note last captured, its frequency and the note it went to: the same note
  // captured again for the same row is the same reading, and would make the fitting twice as
  // sure of it.
  struct RecordingCapture {
    QString recording;
    int row = -1;
    double hz = 0.0;
    std::optional<double> target;
    bool operator==(const RecordingCapture&) const = default;
  };
  std::optional<RecordingCapture> lastRecordingCapture_;
  bool listening_ = false;  // the microphone has been started at least once
  QString recordingName_;
  InputState input_ = InputState::kListening;
  CaptureReceiver receiver_ = CaptureReceiver::kReady;
  bool readingShown_ = false;
  // The long recording being heard; none when nothing is.
  QFutureWatcher<HeardRecording>* hearing_ = nullptr;
  // The microphone chosen, and what became of listening to it.
  struct DeviceRow {
    QLabel* label = nullptr;
    QComboBox* combo = nullptr;
    QLabel* status = nullptr;
  };
  // What is heard: where it comes from, the note, its reading, the strip and the cents.
  struct Display {
    QLabel* source = nullptr;
    QLabel* note = nullptr;
    QLabel* reading = nullptr;
    QLabel* cents = nullptr;
    TunerStrip* strip = nullptr;
    // Counts while a long recording is heard.
    QProgressBar* hearing = nullptr;
  };
  struct Buttons {
    QPushButton* open = nullptr;
    QPushButton* listen = nullptr;
    QPushButton* capture = nullptr;
  };

  // The window's parts, top to bottom, in the order the tab key walks them; first where the
  // sound comes from: the recording asked for, the inputs listed and the microphone heard.
  void CreateSources();
  void CreateDeviceRow();
  void CreateDisplay();
  void CreateButtons();
  void CreateNotesTable();
  void LayOut();
  void ConnectSignals();
  void FollowLanguageChanges();

  DeviceRow device_;
  Display display_;
  Buttons buttons_;
  // The steady notes of the recording shown.
  QTableWidget* table_ = nullptr;
};

}  // namespace sorvel
