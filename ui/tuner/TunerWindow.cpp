#include "ui/tuner/TunerWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMediaDevices>
#include <QMessageBox>
#include <QProgressBar>
#include <QPromise>
#include <QPushButton>
#include <QShortcut>
#include <QStandardPaths>
#include <QStringList>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <variant>

#include "core/tuning/ReferencePitch.h"
#include "sheets/numbers/NumberText.h"
#include "sheets/pages/NoteNames.h"
#include "sheets/texts/TunerTexts.h"
#include "sheets/tuning/TuningFill.h"
#include "ui/MessageBoxes.h"
#include "ui/WindowLanguage.h"
#include "ui/audio/LiveInput.h"
#include "ui/audio/RecordingFile.h"
#include "ui/files/SystemText.h"
#include "ui/pages/AboutSettings.h"
#include "ui/tuner/TunerStrip.h"

namespace sorvel {

namespace {

constexpr std::array<const char*, 4> kColumns = {
    QT_TRANSLATE_NOOP("TunerWindow", "Начало, с"), QT_TRANSLATE_NOOP("TunerWindow", "Частота, Гц"),
    QT_TRANSLATE_NOOP("TunerWindow", "Нота"), QT_TRANSLATE_NOOP("TunerWindow", "Центы")};
// What each column of the notes holds, in its header's tooltip.
constexpr std::array<const char*, 4> kColumnTips = {
    QT_TRANSLATE_NOOP("TunerWindow", "Где нота начинается в записи: секунды от её начала"),
    QT_TRANSLATE_NOOP("TunerWindow", "Частота, которую тюнер слышит в ноте, в герцах"),
    QT_TRANSLATE_NOOP("TunerWindow", "Ближайшая нота равномерного строя при высоте проекта"),
    QT_TRANSLATE_NOOP("TunerWindow",
                      "Нота против цели строки, выбранной в «Подгонке по трубе», а без неё — "
                      "против ближайшей ноты: минус — ниже, плюс — выше")};
constexpr int kCentsColumn = 3;
// «Записать»'s key (CreateButtons says why this one).
QKeySequence CaptureKey() {
  return QKeySequence(Qt::CTRL | Qt::Key_Return);
}

QString Text(const std::string& text) {
  return QString::fromStdString(text);
}

QLabel* BigLabel(const char* name, double scale, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setAlignment(Qt::AlignCenter);
  label->setTextFormat(Qt::PlainText);
  QFont font = label->font();
  font.setPointSizeF(font.pointSizeF() * scale);
  font.setBold(true);
  label->setFont(font);
  return label;
}

// Reads and hears the recording: on whichever thread, touching no widget. Stopped by
// `progress`, nothing.
TunerWindow::HeardRecording HearFile(const decltype(TunerWindow::hearRecording)& hear,
                                     const std::filesystem::path& file,
                                     const RecordingLimits& limits,
                                     const RecordingProgress& progress) {
  TunerWindow::HeardRecording heard;
  try {
    bool stopped = false;
    const std::variant<PitchTrack, RecordingFault> track = hear(file, limits, [&](double done) {
      stopped = progress && !progress(done);
      return !stopped;
    });
    if (const auto* fault = std::get_if<RecordingFault>(&track)) {
      heard.fault = *fault;
    } else if (!stopped) {
      heard.notes = FindSteadyNotes(std::get<PitchTrack>(track));
    }
  } catch (const std::exception&) {
    // Whatever a damaged file makes the reading or the detector give up on, it is no
    // recording to tune by, and the window goes on.
    heard.fault = RecordingFault::kNotAudio;
    heard.notes.clear();
  }
  return heard;
}

// Hears a long recording on a thread of Qt's pool, counting the bar by the future's progress,
// which Qt hands to the window's thread (25 times a second at most, the first and last step
// always), and stopping when the window cancels the future. A hearing cancelled gives no
// result.
void HearOnItsThread(QPromise<TunerWindow::HeardRecording>& promise,
                     const decltype(TunerWindow::hearRecording)& hear,
                     const std::filesystem::path& file, const RecordingLimits& limits) {
  promise.setProgressRange(0, TunerWindow::kHearingSteps);
  TunerWindow::HeardRecording heard = HearFile(hear, file, limits, [&promise](double done) {
    promise.setProgressValue(static_cast<int>(std::lround(done * TunerWindow::kHearingSteps)));
    return !promise.isCanceled();
  });
  if (!promise.isCanceled()) {
    promise.addResult(std::move(heard));
  }
}

// «Записать» or «Не записывать»; Return and Escape keep the row as it is, since a note this far
// from its target is more often a slip than the tube's.
bool AskToCapture(QWidget* parent, const QString& question) {
  QMessageBox box(QMessageBox::Question, QString::fromUtf8(about::kApplicationTitle), question,
                  QMessageBox::NoButton, parent);
  box.setTextFormat(Qt::PlainText);
  QPushButton* write = box.addButton(QCoreApplication::translate("TunerWindow", "Записать"),
                                     QMessageBox::AcceptRole);
  QPushButton* keep = box.addButton(QCoreApplication::translate("TunerWindow", "Не записывать"),
                                    QMessageBox::RejectRole);
  box.setDefaultButton(keep);
  box.setEscapeButton(keep);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
  return box.clickedButton() == write;
}

}  // namespace

TunerWindow::TunerWindow(std::function<double()> reference, QWidget* parent)
    : QWidget(parent, Qt::Window), reference_(std::move(reference)) {
  setObjectName(QStringLiteral("TunerWindow"));
  setLayoutDirection(Qt::LeftToRight);
  CreateSources();
  CreateDeviceRow();
  CreateDisplay();
  CreateButtons();
  CreateNotesTable();
  LayOut();
  ConnectSignals();
  FollowLanguageChanges();
}

void TunerWindow::CreateSources() {
  askRecordingPath = [this] {
    // Every kind that opens, so that a phone's voice memo is not hidden by the filter.
    QStringList patterns;
    for (const RecordingKind& kind : kRecordingKinds) {
      for (const char* ending : kind.endings) {
        if (ending != nullptr) {
          patterns << QStringLiteral("*.") + QString::fromUtf8(ending);
        }
      }
    }
    return QFileDialog::getOpenFileName(
        this, QCoreApplication::translate("TunerWindow", "Открыть запись"),
        QStandardPaths::writableLocation(QStandardPaths::MusicLocation),
        QCoreApplication::translate("TunerWindow", "Записи (%1);;Все файлы (*)")
            .arg(patterns.join(QLatin1Char(' '))));
  };
  listInputs = [] { return QMediaDevices::audioInputs(); };
  UseInputs(new SystemInputs([this] { return listInputs(); }));
  askToCapture = [this](const QString& question) { return AskToCapture(this, question); };
  live_ = new LiveInput(this);
  live_->setObjectName(QStringLiteral("TunerLiveInput"));
}

void TunerWindow::CreateDeviceRow() {
  device_.label = new QLabel(this);
  device_.combo = new QComboBox(this);
  device_.combo->setObjectName(QStringLiteral("TunerDeviceCombo"));
  device_.combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  device_.label->setBuddy(device_.combo);
  device_.status = new QLabel(this);
  device_.status->setObjectName(QStringLiteral("TunerInputStatus"));
  device_.status->setWordWrap(true);
}

void TunerWindow::CreateDisplay() {
  display_.source = new QLabel(this);
  display_.source->setObjectName(QStringLiteral("TunerSource"));
  display_.source->setTextFormat(Qt::PlainText);
  display_.note = BigLabel("TunerNote", 3.5, this);
  display_.reading = BigLabel("TunerReading", 2.5, this);
  display_.cents = BigLabel("TunerCents", 1.4, this);
  display_.strip = new TunerStrip(this);
  display_.strip->setObjectName(QStringLiteral("TunerStrip"));
  display_.hearing = new QProgressBar(this);
  display_.hearing->setObjectName(QStringLiteral("TunerHearing"));
  display_.hearing->setRange(0, kHearingSteps);
  display_.hearing->setTextVisible(false);
  display_.hearing->hide();
}

void TunerWindow::CreateButtons() {
  buttons_.open = new QPushButton(this);
  buttons_.open->setObjectName(QStringLiteral("TunerOpenRecording"));
  buttons_.listen = new QPushButton(this);
  buttons_.listen->setObjectName(QStringLiteral("TunerListen"));
  buttons_.capture = new QPushButton(this);
  buttons_.capture->setObjectName(QStringLiteral("TunerCapture"));
  // «Записать» on a key for a maker whose hands are on the tube: Ctrl+Return, which no control
  // of the tuner takes. Return alone belongs to the control with the focus (the list of
  // microphones, the notes of a recording) and Space presses whichever button has it; Ctrl+Return
  // is the key many programs send or commit with.
  auto* capture = new QShortcut(CaptureKey(), this);
  capture->setObjectName(QStringLiteral("TunerCaptureKey"));
  // A click does nothing while there is no steady note to hand on.
  connect(capture, &QShortcut::activated, buttons_.capture, &QPushButton::click);
}

void TunerWindow::CreateNotesTable() {
  table_ = new QTableWidget(0, static_cast<int>(kColumns.size()), this);
  table_->setObjectName(QStringLiteral("TunerNotes"));
  table_->verticalHeader()->hide();
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  // Tab leaves the notes for the next control; the arrows choose among them.
  table_->setTabKeyNavigation(false);
}

void TunerWindow::LayOut() {
  auto* deviceRow = new QHBoxLayout;
  deviceRow->addWidget(device_.label);
  deviceRow->addWidget(device_.combo);
  deviceRow->addWidget(device_.status, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(buttons_.open);
  buttons->addWidget(buttons_.listen);
  buttons->addStretch(1);
  buttons->addWidget(buttons_.capture);
  auto* box = new QVBoxLayout(this);
  box->addLayout(deviceRow);
  box->addWidget(display_.source);
  box->addWidget(display_.hearing);
  box->addWidget(display_.note);
  box->addWidget(display_.reading);
  box->addWidget(display_.strip);
  box->addWidget(display_.cents);
  box->addLayout(buttons);
  box->addWidget(table_, 1);
  resize(kWishedSize);
}

void TunerWindow::ConnectSignals() {
  connect(buttons_.open, &QPushButton::clicked, this, [this] {
    const QString path = askRecordingPath();
    if (!path.isEmpty()) {
      OpenRecording(path);
    }
  });
  // The microphone asked for: a recording still being heard would take the window back from it.
  connect(buttons_.listen, &QPushButton::clicked, this, &TunerWindow::StopHearing);
  connect(device_.combo, &QComboBox::activated, this, &TunerWindow::StopHearing);
  connect(buttons_.listen, &QPushButton::clicked, this, &TunerWindow::Listen);
  connect(device_.combo, &QComboBox::activated, this, &TunerWindow::Listen);
  connect(buttons_.capture, &QPushButton::clicked, this, &TunerWindow::Capture);
  connect(table_, &QTableWidget::currentCellChanged, this, [this](int row) { ShowNote(row); });
  connect(live_, &LiveInput::Heard, this, &TunerWindow::FollowLive);
  connect(live_, &LiveInput::Lost, this, [this] {
    listeningTo_.reset();
    ShowInput(InputState::kLost);
    Show(std::nullopt, std::nullopt);
    buttons_.listen->setEnabled(!devices_.isEmpty());
  });
  buttons_.listen->setEnabled(false);
}

void TunerWindow::FollowLanguageChanges() {
  FollowLanguage(this, [this] {
    setWindowTitle(QCoreApplication::translate("TunerWindow", "Тюнер"));
    device_.label->setText(QCoreApplication::translate("TunerWindow", "Микрофон:"));
    buttons_.open->setText(QCoreApplication::translate("TunerWindow", "Открыть запись…"));
    buttons_.open->setToolTip(
        QCoreApplication::translate("TunerWindow", "Ноты из записи %1, например с телефона")
            .arg(QString::fromStdString(RecordingKindNames())));
    buttons_.listen->setText(QCoreApplication::translate("TunerWindow", "Слушать микрофон"));
    buttons_.capture->setText(QCoreApplication::translate("TunerWindow", "Записать"));
    ShowCaptureState();
    QStringList headers;
    for (const char* header : kColumns) {
      headers << QCoreApplication::translate("TunerWindow", header);
    }
    table_->setHorizontalHeaderLabels(headers);
    for (int column = 0; column < static_cast<int>(kColumnTips.size()); ++column) {
      table_->horizontalHeaderItem(column)->setToolTip(QCoreApplication::translate(
          "TunerWindow", kColumnTips[static_cast<std::size_t>(column)]));
    }
    // A note between the notes is named by its hertz, in the language's word for them.
    const double reference = reference_();
    for (int row = 0; row < table_->rowCount() && row < static_cast<int>(notes_.size()); ++row) {
      if (QTableWidgetItem* name = table_->item(row, 2)) {
        name->setText(Text(NoteNameOf(notes_[static_cast<std::size_t>(row)].hz, reference,
                                      WindowSpoken().language)));
      }
    }
    ShowInput(input_);
    ShowSource();
    // The reading and the cents are the sheets' words: said again of what is shown.
    ShowAgain();
  });
}

void TunerWindow::ShowInput(InputState state) {
  input_ = state;
  switch (state) {
    case InputState::kListening:
      device_.status->clear();
      break;
    case InputState::kNoDevice:
      device_.status->setText(QCoreApplication::translate(
          "TunerWindow", "Нет устройства записи звука; можно открыть запись"));
      break;
    case InputState::kNoAccess:
      device_.status->setText(QCoreApplication::translate(
          "TunerWindow", "Нет доступа к устройству записи звука; можно открыть запись"));
      break;
    case InputState::kLost:
      device_.status->setText(
          QCoreApplication::translate("TunerWindow", "Устройство записи звука отключилось"));
      break;
    case InputState::kGone:
      device_.status->setText(
          QCoreApplication::translate(
              "TunerWindow",
              "Устройство записи звука «%1» отключено; тюнер снова будет слушать, когда его "
              "подключат")
              .arg(goneName_));
      break;
  }
}

void TunerWindow::ShowSource() {
  if (showingRecording_) {
    display_.source->setText(
        QCoreApplication::translate("TunerWindow", "Запись «%1»").arg(recordingName_));
  } else if (listening_) {
    display_.source->setText(QCoreApplication::translate("TunerWindow", "Микрофон"));
  } else {
    display_.source->clear();
  }
}

void TunerWindow::ShowAgain() {
  if (showingRecording_) {
    ShowNote(table_->currentRow());
  } else {
    FollowLive();
  }
}

TunerWindow::~TunerWindow() {
  // The hearing stops on its own thread within a tenth of a second of sound, holding nothing of
  // the window; the window does not wait for it.
  StopHearing();
}

void TunerWindow::SetTarget(std::optional<double> hz) {
  target_ = hz;
  FillCents();
  ShowAgain();
}

std::optional<double> TunerWindow::Steady() const {
  if (showingRecording_) {
    const int row = table_->currentRow();
    if (row < 0 || row >= static_cast<int>(notes_.size())) {
      return std::nullopt;
    }
    return notes_[static_cast<std::size_t>(row)].hz;
  }
  return HeldNoteHz(live_->Track(), kCaptureSeconds);
}

bool TunerWindow::OpenRecording(const QString& path) {
  StopHearing();
  const QString name = QFileInfo(path).fileName();
  const std::filesystem::path file = SystemFileName(path);
  // The reader checks a recording's length before it reads a sample: asked to hear only a short
  // one, it refuses a longer one at once, and that one is heard off the window's thread.
  RecordingLimits inPlace = recordingLimits;
  inPlace.maxSeconds = std::min(recordingLimits.maxSeconds, kHeardInPlaceSeconds);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  HeardRecording heard = HearFile(hearRecording, file, inPlace, {});
  QApplication::restoreOverrideCursor();
  if (heard.fault == RecordingFault::kTooLong && recordingLimits.maxSeconds > inPlace.maxSeconds) {
    StartHearing(name, file);
    return true;
  }
  return ShowRecording(name, std::move(heard));
}

void TunerWindow::StartHearing(const QString& name, std::filesystem::path file) {
  hearing_ = new QFutureWatcher<HeardRecording>(this);
  connect(hearing_, &QFutureWatcherBase::progressValueChanged, display_.hearing,
          &QProgressBar::setValue);
  connect(hearing_, &QFutureWatcherBase::finished, this, [this, name] {
    QFuture<HeardRecording> future = hearing_->future();
    hearing_->deleteLater();
    hearing_ = nullptr;
    display_.hearing->hide();
    ShowCaptureState();
    if (future.resultCount() > 0) {
      ShowRecording(name, future.takeResult());
    }
  });
  display_.hearing->setValue(0);
  hearing_->setFuture(
      QtConcurrent::run(HearOnItsThread, hearRecording, std::move(file), recordingLimits));
  display_.hearing->setToolTip(
      QCoreApplication::translate("TunerWindow", "Разбор записи «%1»…").arg(name));
  display_.hearing->show();
  ShowCaptureState();
}

// The recording being heard is let go: its notes would come after what the maker asked for
// since. Its thread stops at the end of the stretch it is hearing and drops what it heard.
void TunerWindow::StopHearing() {
  if (hearing_ != nullptr) {
    hearing_->cancel();
    delete hearing_;
    hearing_ = nullptr;
  }
  display_.hearing->hide();
  ShowCaptureState();
}

bool TunerWindow::ShowRecording(const QString& name, HeardRecording heard) {
  if (heard.fault) {
    ShowPlainMessage(this, RecordingFaultText(*heard.fault, name.toStdString(), recordingLimits,
                                              WindowSpoken().language));
    emit RecordingHeard();
    return false;
  }
  live_->Stop();
  showingRecording_ = true;
  notes_ = std::move(heard.notes);
  recordingName_ = name;
  ShowSource();
  buttons_.listen->setEnabled(!devices_.isEmpty());
  const double reference = reference_();
  table_->setRowCount(static_cast<int>(notes_.size()));
  for (int row = 0; row < static_cast<int>(notes_.size()); ++row) {
    const SteadyNote& note = notes_[static_cast<std::size_t>(row)];
    const std::array<std::string, 3> cells = {
        FixedText(note.startSeconds, 6), FixedText(note.hz, 6),
        NoteNameOf(note.hz, reference, WindowSpoken().language)};
    for (int column = 0; column < static_cast<int>(cells.size()); ++column) {
      auto* item = new QTableWidgetItem(Text(cells[static_cast<std::size_t>(column)]));
      item->setTextAlignment(column == 2 ? Qt::AlignLeft | Qt::AlignVCenter
                                         : Qt::AlignRight | Qt::AlignVCenter);
      table_->setItem(row, column, item);
    }
  }
  FillCents();
  // The note shown first, the one «Записать» hands on unless the maker picks another: the one
  // held longest, past the attacks and slips either side of it.
  const int shown = notes_.empty() ? -1 : static_cast<int>(LongestNote(notes_));
  if (shown >= 0) {
    table_->setCurrentCell(shown, 0);
  }
  ShowNote(shown);
  emit RecordingHeard();
  return true;
}

void TunerWindow::showEvent(QShowEvent* event) {
  FillDevices();
  if (!showingRecording_) {
    Listen();
  }
  QWidget::showEvent(event);
}

void TunerWindow::hideEvent(QHideEvent* event) {
  live_->Stop();
  QWidget::hideEvent(event);
}

void TunerWindow::closeEvent(QCloseEvent* event) {
  StopHearing();
  QWidget::closeEvent(event);
}

void TunerWindow::UseInputs(InputDevices* inputs) {
  delete inputs_;
  inputs_ = inputs;
  inputs_->setParent(this);
  inputs_->setObjectName(QStringLiteral("TunerInputDevices"));
  connect(inputs_, &InputDevices::Changed, this, &TunerWindow::FollowDevices);
}

void TunerWindow::FillDevices() {
  // The input heard, or gone and awaited, stays chosen while it is listed.
  const QString chosen =
      wanted_ ? QString::fromLatin1(*wanted_) : device_.combo->currentData().toString();
  devices_ = inputs_->List();
  device_.combo->clear();
  for (const InputDevices::Input& device : devices_) {
    device_.combo->addItem(device.description, QString::fromLatin1(device.id));
  }
  const int again = device_.combo->findData(chosen);
  if (again >= 0) {
    device_.combo->setCurrentIndex(again);
  } else {
    for (int i = 0; i < devices_.size(); ++i) {
      if (devices_[i].isDefault) {
        device_.combo->setCurrentIndex(i);
      }
    }
  }
  device_.combo->setEnabled(!devices_.isEmpty());
}

void TunerWindow::Listen() {
  const int index = device_.combo->currentIndex();
  if (index < 0 || index >= devices_.size()) {
    ShowInput(InputState::kNoDevice);
    return;
  }
  showingRecording_ = false;
  notes_.clear();
  table_->setRowCount(0);
  buttons_.listen->setEnabled(false);
  listening_ = true;
  ShowSource();
  const QByteArray& id = devices_[index].id;
  wanted_ = id;
  listeningTo_.reset();
  if (inputs_->Start(*live_, id)) {
    listeningTo_ = id;
    ShowInput(InputState::kListening);
  } else {
    ShowInput(InputState::kNoAccess);
  }
  FollowLive();
}

const InputDevices::Input* TunerWindow::Wanted() const {
  const auto listed = std::find_if(
      devices_.begin(), devices_.end(),
      [this](const InputDevices::Input& device) { return wanted_ && device.id == *wanted_; });
  return listed != devices_.end() ? &*listed : nullptr;
}

void TunerWindow::FollowDevices() {
  const InputDevices::Input* before = Wanted();
  const QString wantedName = before != nullptr ? before->description : QString();
  FillDevices();
  // Shown again, the window lists the inputs anew and listens.
  if (!isVisible()) {
    return;
  }
  if (showingRecording_) {
    buttons_.listen->setEnabled(!devices_.isEmpty());
    return;
  }
  const bool wantedListed = Wanted() != nullptr;
  if (listeningTo_ && !wantedListed) {
    // The sound server may carry the stream over to another microphone without a word, and
    // the tuner would read a note the maker did not mean to play into it.
    live_->Stop();
    listeningTo_.reset();
    goneName_ = wantedName;
    ShowInput(InputState::kGone);
    Show(std::nullopt, std::nullopt);
    buttons_.listen->setEnabled(!devices_.isEmpty());
  } else if (!listeningTo_ && (input_ == InputState::kGone || input_ == InputState::kLost) &&
             wantedListed) {
    Listen();
  } else if (!listeningTo_ && input_ == InputState::kNoDevice && !devices_.isEmpty()) {
    // The first input plugged in.
    Listen();
  }
}

void TunerWindow::FollowLive() {
  if (showingRecording_) {
    return;
  }
  const PitchTrack& track = live_->Track();
  std::optional<double> heard;
  if (!track.empty() && track.back().hz &&
      track.back().confidence >= SteadinessRule{}.minConfidence) {
    heard = track.back().hz;
  }
  Show(HeldNoteHz(track, kCaptureSeconds), heard);
}

void TunerWindow::ShowNote(int row) {
  if (row < 0 || row >= static_cast<int>(notes_.size())) {
    Show(std::nullopt, std::nullopt);
    return;
  }
  const double hz = notes_[static_cast<std::size_t>(row)].hz;
  Show(hz, hz);
}

// `reading` is the steady note, `heard` the pitch of the moment, which moves the strip's mark
// while a note settles.
void TunerWindow::Show(std::optional<double> reading, std::optional<double> heard) {
  display_.reading->setText(Text(ReadingText(reading, WindowSpoken().language)));
  readingShown_ = reading.has_value();
  ShowCaptureState();
  const std::optional<double> shown = reading ? reading : heard;
  if (!shown) {
    display_.note->setText(QStringLiteral("—"));
    display_.cents->clear();
    display_.strip->SetCents(std::nullopt, false);
    return;
  }
  const TunerReading read = ReadingOf(*shown, target_, reference_(), WindowSpoken().language);
  display_.note->setText(Text(read.note));
  display_.cents->setText(Text(read.centsText));
  display_.strip->SetCents(read.cents, reading.has_value());
}

double TunerWindow::CentsOf(double hz) const {
  return ReadingOf(hz, target_, reference_()).cents;
}

void TunerWindow::SetReceiver(CaptureReceiver receiver) {
  receiver_ = receiver;
  ShowCaptureState();
}

void TunerWindow::ShowCaptureState() {
  // While a recording is heard, what is shown is the one before it: its note is not the one the
  // maker opened this recording to capture.
  buttons_.capture->setEnabled(readingShown_ && receiver_ == CaptureReceiver::kReady &&
                               hearing_ == nullptr);
  const QString what =
      receiver_ == CaptureReceiver::kReady
          ? QCoreApplication::translate("TunerWindow",
                                        "Передать частоту устойчивой ноты: медиану её последней "
                                        "секунды или ноты, выбранной в записи")
          : Text(CaptureReceiverText(receiver_, WindowSpoken().language));
  // The key is named after the text, as the frequency page's buttons name theirs, whether or
  // not the note can go anywhere yet.
  buttons_.capture->setToolTip(what + QStringLiteral(" (") +
                               CaptureKey().toString(QKeySequence::PortableText) +
                               QStringLiteral(")"));
}

// The note written is the one read when the button was pressed, whatever the microphone hears
// while the maker answers.
void TunerWindow::Capture() {
  const std::optional<double> hz = Steady();
  if (!hz || receiver_ != CaptureReceiver::kReady || hearing_ != nullptr) {
    return;
  }
  const RecordingCapture now{recordingName_, table_->currentRow(), *hz, target_};
  if (showingRecording_ && lastRecordingCapture_ == now) {
    return;
  }
  if (const std::optional<std::string> question =
          CaptureQuestion(*hz, target_, reference_(), WindowSpoken().language)) {
    if (!askToCapture(Text(*question))) {
      return;
    }
  }
  // With it, how steadily it was held: the fitting weighs the capture by it.
  const int row = table_->currentRow();
  const std::optional<HeldReading> held =
      showingRecording_ ? std::nullopt : HeldNote(live_->Track(), kCaptureSeconds);
  const double spread = showingRecording_ && row >= 0 && row < static_cast<int>(notes_.size())
                            ? notes_[static_cast<std::size_t>(row)].spreadCents
                            : held.value_or(HeldReading{}).spreadCents;
  if (showingRecording_) {
    lastRecordingCapture_ = now;
  }
  emit Captured(*hz, spread);
}

void TunerWindow::FillCents() {
  for (int row = 0; row < static_cast<int>(notes_.size()); ++row) {
    auto* item =
        new QTableWidgetItem(Text(CentsText(CentsOf(notes_[static_cast<std::size_t>(row)].hz))));
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    table_->setItem(row, kCentsColumn, item);
  }
}

}  // namespace sorvel
