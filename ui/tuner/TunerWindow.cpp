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
#include <QPushButton>
#include <QShortcut>
#include <QStandardPaths>
#include <QTableWidget>
#include <QVBoxLayout>

#include <array>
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
#include "ui/tuner/TunerStrip.h"

namespace sorvel {

namespace {

constexpr std::array<const char*, 4> kColumns = {
    QT_TRANSLATE_NOOP("TunerWindow", "Начало, с"), QT_TRANSLATE_NOOP("TunerWindow", "Частота, Гц"),
    QT_TRANSLATE_NOOP("TunerWindow", "Нота"), QT_TRANSLATE_NOOP("TunerWindow", "Центы")};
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
    return QFileDialog::getOpenFileName(
        this, QCoreApplication::translate("TunerWindow", "Открыть запись"),
        QStandardPaths::writableLocation(QStandardPaths::MusicLocation),
        QCoreApplication::translate("TunerWindow",
                                    "Записи (*.wav *.flac *.ogg *.oga);;Все файлы (*)"));
  };
  listInputs = [] { return QMediaDevices::audioInputs(); };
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
  box->addWidget(display_.note);
  box->addWidget(display_.reading);
  box->addWidget(display_.strip);
  box->addWidget(display_.cents);
  box->addLayout(buttons);
  box->addWidget(table_, 1);
  resize(560, 620);
}

void TunerWindow::ConnectSignals() {
  connect(buttons_.open, &QPushButton::clicked, this, [this] {
    const QString path = askRecordingPath();
    if (!path.isEmpty()) {
      OpenRecording(path);
    }
  });
  connect(buttons_.listen, &QPushButton::clicked, this, &TunerWindow::Listen);
  connect(device_.combo, &QComboBox::activated, this, &TunerWindow::Listen);
  connect(buttons_.capture, &QPushButton::clicked, this, [this] {
    if (const std::optional<double> hz = Steady()) {
      emit Captured(*hz);
    }
  });
  connect(table_, &QTableWidget::currentCellChanged, this, [this](int row) { ShowNote(row); });
  connect(live_, &LiveInput::Heard, this, &TunerWindow::FollowLive);
  connect(live_, &LiveInput::Lost, this, [this] {
    ShowInput(InputState::kLost);
    Show(std::nullopt, std::nullopt);
  });
  buttons_.listen->setEnabled(false);
}

void TunerWindow::FollowLanguageChanges() {
  FollowLanguage(this, [this] {
    setWindowTitle(QCoreApplication::translate("TunerWindow", "Тюнер"));
    device_.label->setText(QCoreApplication::translate("TunerWindow", "Микрофон:"));
    buttons_.open->setText(QCoreApplication::translate("TunerWindow", "Открыть запись…"));
    buttons_.open->setToolTip(QCoreApplication::translate(
        "TunerWindow", "Ноты из записи WAV, FLAC или OGG, например с телефона"));
    buttons_.listen->setText(QCoreApplication::translate("TunerWindow", "Слушать микрофон"));
    buttons_.capture->setText(QCoreApplication::translate("TunerWindow", "Записать"));
    // The key is named after the text, as the frequency page's buttons name theirs.
    buttons_.capture->setToolTip(
        QCoreApplication::translate("TunerWindow",
                                    "Передать частоту устойчивой ноты: медиану её последней "
                                    "секунды или ноты, выбранной в записи") +
        QStringLiteral(" (") + CaptureKey().toString(QKeySequence::PortableText) +
        QStringLiteral(")"));
    QStringList headers;
    for (const char* header : kColumns) {
      headers << QCoreApplication::translate("TunerWindow", header);
    }
    table_->setHorizontalHeaderLabels(headers);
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

TunerWindow::~TunerWindow() = default;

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
  const QString name = QFileInfo(path).fileName();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  std::variant<PitchTrack, RecordingFault> heard = RecordingFault::kNotAudio;
  std::vector<SteadyNote> notes;
  try {
    heard = HearRecording(SystemFileName(path), recordingLimits);
    if (const auto* track = std::get_if<PitchTrack>(&heard)) {
      notes = FindSteadyNotes(*track);
    }
  } catch (const std::exception&) {
    // Whatever a damaged file makes the reading or the detector give up on, it is no
    // recording to tune by, and the window goes on.
    heard = RecordingFault::kNotAudio;
    notes.clear();
  }
  QApplication::restoreOverrideCursor();
  if (const auto* fault = std::get_if<RecordingFault>(&heard)) {
    ShowPlainMessage(this, RecordingFaultText(*fault, name.toStdString(), recordingLimits,
                                              WindowSpoken().language));
    return false;
  }

  live_->Stop();
  showingRecording_ = true;
  notes_ = std::move(notes);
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
  if (notes_.empty()) {
    ShowNote(-1);
  } else {
    table_->setCurrentCell(0, 0);
    ShowNote(0);
  }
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

void TunerWindow::FillDevices() {
  const QString chosen = device_.combo->currentData().toString();
  devices_ = listInputs();
  device_.combo->clear();
  for (const QAudioDevice& device : devices_) {
    device_.combo->addItem(device.description(), QString::fromLatin1(device.id()));
  }
  const int again = device_.combo->findData(chosen);
  if (again >= 0) {
    device_.combo->setCurrentIndex(again);
  } else {
    for (int i = 0; i < devices_.size(); ++i) {
      if (devices_[i].isDefault()) {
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
  ShowInput(live_->Start(devices_[index]) ? InputState::kListening : InputState::kNoAccess);
  FollowLive();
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
  buttons_.capture->setEnabled(reading.has_value());
  const std::optional<double> shown = reading ? reading : heard;
  if (!shown) {
    display_.note->setText(QStringLiteral("—"));
    display_.cents->clear();
    display_.strip->SetCents(std::nullopt, false);
    return;
  }
  const double reference = reference_();
  const double cents = CentsOf(*shown);
  if (target_) {
    display_.note->setText(Text(NoteNameOf(*target_, reference, WindowSpoken().language)));
    display_.cents->setText(Text(CentsFromTargetText(cents, *target_, WindowSpoken().language)));
  } else {
    const int nearest = NearestEqualTemperedNote(*shown, reference).note;
    const std::string name =
        NoteNameOf(EqualTemperedFrequency(nearest, reference), reference, WindowSpoken().language);
    display_.note->setText(Text(name));
    display_.cents->setText(Text(CentsFromNoteText(cents, name, WindowSpoken().language)));
  }
  display_.strip->SetCents(cents, reading.has_value());
}

double TunerWindow::CentsOf(double hz) const {
  return target_ ? CentsBetween(*target_, hz) : NearestEqualTemperedNote(hz, reference_()).cents;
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
