/*
 * Puts together a tuning system from a reference pitch, a temperament or Scala scale, a tonic, a
 * mode and a bottom note, previews its notes and fills the window's frequencies with them. Changes
 * to the controls lead to Refresh, which rebuilds the bottom notes and the preview and hands the
 * system to the window's tuning. ShowSystem goes the other way, from a stored system to the
 * controls, and refreshing_ keeps the signals this sets off from running Refresh half way. A Scala
 * file is held both as text, for the design to keep, and as the scale or mapping read from it; the
 * two change together.
 */
#include "ui/tuning/TuningSystemDialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include <array>
#include <charconv>
#include <cmath>
#include <utility>
#include <vector>

#include "core/tuning/ReferencePitch.h"
#include "sheets/numbers/NumberSeparators.h"
#include "sheets/numbers/NumberText.h"
#include "sheets/tables/FeatureTables.h"
#include "sheets/texts/TuningTexts.h"
#include "sheets/tuning/TuningFill.h"
#include "ui/CellTableModel.h"
#include "ui/ScreenPlace.h"
#include "ui/WindowLanguage.h"

namespace sorvel {

namespace {

constexpr std::array<const char*, 8> kReferencePresets = {"415", "430", "432", "435",
                                                          "440", "442", "443", "466"};

// The dialog's items name each temperament and mode of core/tuning, in the lists' order; the
// switches have no default, so that one added there and given no text here fails to build.
const char* TemperamentItemText(Temperament temperament) {
  switch (temperament) {
    case Temperament::kEqual:
      return QT_TRANSLATE_NOOP("TuningSystemDialog", "Равномерная темперация");
    case Temperament::kJustIntonation:
      return QT_TRANSLATE_NOOP("TuningSystemDialog", "Чистый строй");
    case Temperament::kQuarterCommaMeantone:
      return QT_TRANSLATE_NOOP("TuningSystemDialog", "Среднетоновая темперация (1/4 коммы)");
    case Temperament::kPythagorean:
      return QT_TRANSLATE_NOOP("TuningSystemDialog", "Пифагорейский строй");
    case Temperament::kWerckmeisterIII:
      return QT_TRANSLATE_NOOP("TuningSystemDialog", "Веркмейстер III");
    case Temperament::kKirnbergerIII:
      return QT_TRANSLATE_NOOP("TuningSystemDialog", "Кирнбергер III");
    case Temperament::kVallotti:
      return QT_TRANSLATE_NOOP("TuningSystemDialog", "Валлотти");
  }
  return "";
}
constexpr const char* kFromScala = QT_TRANSLATE_NOOP("TuningSystemDialog", "из файла Scala…");
// After the temperaments of core/tuning, the one a Scala file gives.
constexpr int kScalaItem = static_cast<int>(kTemperaments.size());

const char* ModeItemText(Mode mode) {
  switch (mode) {
    case Mode::kMajor:
      return QT_TRANSLATE_NOOP("TuningSystemDialog", "мажор (ионийский)");
    case Mode::kDorian:
      return QT_TRANSLATE_NOOP("TuningSystemDialog", "дорийский");
    case Mode::kPhrygian:
      return QT_TRANSLATE_NOOP("TuningSystemDialog", "фригийский");
    case Mode::kLydian:
      return QT_TRANSLATE_NOOP("TuningSystemDialog", "лидийский");
    case Mode::kMixolydian:
      return QT_TRANSLATE_NOOP("TuningSystemDialog", "миксолидийский");
    case Mode::kNaturalMinor:
      return QT_TRANSLATE_NOOP("TuningSystemDialog", "натуральный минор (эолийский)");
    case Mode::kMajorPentatonic:
      return QT_TRANSLATE_NOOP("TuningSystemDialog", "мажорная пентатоника");
    case Mode::kMinorPentatonic:
      return QT_TRANSLATE_NOOP("TuningSystemDialog", "минорная пентатоника");
    case Mode::kChromatic:
      return QT_TRANSLATE_NOOP("TuningSystemDialog", "хроматический");
  }
  return "";
}

// The position in this list is the key number passed on to the scale, counted in semitones from C:
// A is 9.
constexpr std::array<const char*, 12> kKeyNames = {"C",  "C#", "D",  "D#", "E",  "F",
                                                   "F#", "G",  "G#", "A",  "A#", "B"};
// The dialog's labels, each on its row of the grid, in the order they stand.
constexpr std::array<const char*, 5> kRowLabels = {
    QT_TRANSLATE_NOOP("TuningSystemDialog", "Высота A4 (Гц) :"),
    QT_TRANSLATE_NOOP("TuningSystemDialog", "Строй :"),
    QT_TRANSLATE_NOOP("TuningSystemDialog", "Тоника :"),
    QT_TRANSLATE_NOOP("TuningSystemDialog", "Лад :"),
    QT_TRANSLATE_NOOP("TuningSystemDialog", "Нижняя нота :"),
};
// Indexes both labels_ and kRowLabels, so the order here must match theirs. It is not the row of
// the grid: the Scala name has a row without a label, which puts the tonic, 2 here, on grid row 3.
enum RowLabel { kReferenceRow, kTemperamentRow, kKeyRow, kModeRow, kBottomRow };

// The context has to be the one the QT_TRANSLATE_NOOP marks above use, or the lookup misses. A
// text without a translation comes back as it is written here.
QString Translated(const char* text) {
  return QCoreApplication::translate("TuningSystemDialog", text);
}

QString FromUtf8(const std::string& text) {
  return QString::fromStdString(text);
}

template <typename Widget>
Widget* Named(Widget* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

// The file's first bytes, one more than a Scala file may hold, so that a huge file is refused
// without being read whole.
std::optional<std::string> FileBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return std::nullopt;
  }
  const QByteArray bytes = file.read(static_cast<qint64>(kMaxScalaFileBytes) + 1);
  // A failed read is reported as an unreadable file and not handed on as a short or empty one,
  // which would be blamed on its contents.
  if (file.error() != QFileDevice::NoError) {
    return std::nullopt;
  }
  return bytes.toStdString();
}

// The file's text as the design keeps it: UTF-8, which a design file holds; a file of another
// encoding (Latin-1, as older Scala archives are) is taken as Latin-1.
std::string Utf8Text(const std::string& bytes) {
  const QByteArray raw = QByteArray::fromStdString(bytes);
  const QString text = QString::fromUtf8(raw);
  // Decoding puts a replacement character where bytes are not UTF-8, so encoding again gives other
  // bytes. A Latin-1 é is the single byte E9, which would come back as three; it is then read as
  // Latin-1 and kept as the two bytes C3 A9.
  return text.toUtf8() == raw ? bytes : QString::fromLatin1(raw).toUtf8().toStdString();
}

// A reference as few digits as read back to it, with the separator in force.
QString ReferenceText(double hertz) {
  // 442.0 gives "442", and 415.3 gives "415,3" where the comma is in force. Rounding would do harm
  // here: FollowWindowTuning compares the number read back from the field with the design's, and
  // would find them different. 32 characters hold the shortest form of any double.
  std::array<char, 32> digits{};
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), hertz).ptr;
  std::string text(digits.data(), end);
  if (const auto point = text.find('.'); point != std::string::npos) {
    text.replace(point, 1, CurrentSeparators().decimal);
  }
  return QString::fromStdString(text);
}

// The file named may be the keyboard mapping, while the description is still the scale's.
QString ScalaNameText(const ScalaText& file, const ScalaScale& scale) {
  return QString::fromStdString(file.fileName) +
         (scale.description.empty() ? QString() : " — " + FromUtf8(scale.description));
}

// The preview's headers in the language spoken; the table's model turns them back at its border.
std::vector<TableHeader> PreviewHeaders() {
  const std::pair<const char*, const char*> columns[] = {
      {QT_TRANSLATE_NOOP("TuningSystemDialog", "Нота"),
       QT_TRANSLATE_NOOP("TuningSystemDialog", "Ближайшая к ступени нота равномерного строя")},
      {QT_TRANSLATE_NOOP("TuningSystemDialog", "Гц"),
       QT_TRANSLATE_NOOP("TuningSystemDialog",
                         "Частота ступени в герцах при выбранной высоте строя")},
      {QT_TRANSLATE_NOOP("TuningSystemDialog", "Центы"),
       QT_TRANSLATE_NOOP("TuningSystemDialog",
                         "Ступень против ближайшей ноты равномерного строя: минус — ниже, плюс — "
                         "выше")},
  };
  std::vector<TableHeader> headers;
  for (const auto& [text, tip] : columns) {
    headers.push_back({QCoreApplication::translate("TuningSystemDialog", text).toStdString(),
                       QCoreApplication::translate("TuningSystemDialog", tip).toStdString()});
  }
  return headers;
}

}  // namespace

// The window's system is shown before the dialog starts to follow it. Without a window tuning,
// Refresh makes the first preview from the controls' starting values.
TuningSystemDialog::TuningSystemDialog(QWidget* parent, WindowSide window)
    : QDialog(parent), window_(std::move(window)) {
  setObjectName(QStringLiteral("TuningSystemDialog"));
  askOpenPath = [this](const QString& folder) {
    return QFileDialog::getOpenFileName(
        this, QCoreApplication::translate("TuningSystemDialog", "Открыть шкалу Scala"), folder,
        QCoreApplication::translate("TuningSystemDialog",
                                    "Файлы Scala (*.scl *.kbm);;Все файлы (*)"));
  };
  CreateControls();
  FollowLanguage(this, [this] { SetTexts(); });
  if (window_.tuning != nullptr) {
    ShowSystem(window_.tuning->Current());
    tuningFollower_.emplace(*window_.tuning, [this] { FollowWindowTuning(); });
  } else {
    Refresh();
  }
  if (window_.frequencySheet != nullptr) {
    window_.frequencySheet->AddObserver(&rowsFollower_);
  }
}

// rowsFollower_ is a member of the dialog, so the sheet must drop it before it is destroyed.
TuningSystemDialog::~TuningSystemDialog() {
  if (window_.frequencySheet != nullptr) {
    window_.frequencySheet->RemoveObserver(&rowsFollower_);
  }
}

// The signals are connected at the very end: filling the lists would otherwise run Refresh while
// later controls are not made yet.
void TuningSystemDialog::CreateControls() {
  auto* grid = new QGridLayout(this);
  int row = 0;
  auto label = [this, grid, &row](RowLabel which) {
    labels_[which] = new QLabel(this);
    grid->addWidget(labels_[which], row, 0);
  };

  label(kReferenceRow);
  referenceEdit_ = Named(new QLineEdit(this), "ReferencePitchEdit");
  referenceEdit_->setText(QString::fromStdString(GeneralText(kDefaultReferencePitch)));
  grid->addWidget(referenceEdit_, row, 1);
  referencePresets_ = Named(new QComboBox(this), "ReferencePitchPresets");
  for (const char* preset : kReferencePresets) {
    referencePresets_->addItem(QString::fromLatin1(preset));
  }
  referencePresets_->setCurrentText(referenceEdit_->text());
  grid->addWidget(referencePresets_, row++, 2);

  label(kTemperamentRow);
  temperaments_ = Named(new QComboBox(this), "TemperamentCombo");
  for (const Temperament temperament : kTemperaments) {
    temperaments_->addItem(Translated(TemperamentItemText(temperament)));
  }
  // Added after the temperaments, so that its index is kScalaItem, by which ScalaChosen knows it.
  temperaments_->addItem(Translated(kFromScala));
  grid->addWidget(temperaments_, row, 1);
  scalaOpen_ = Named(new QPushButton(this), "ScalaOpen");
  grid->addWidget(scalaOpen_, row++, 2);
  scalaName_ = Named(new QLabel(this), "ScalaName");
  grid->addWidget(scalaName_, row++, 1, 1, 2);

  label(kKeyRow);
  keys_ = Named(new QComboBox(this), "KeyCombo");
  for (const char* key : kKeyNames) {
    keys_->addItem(QString::fromLatin1(key));
  }
  keys_->setCurrentIndex(kStartingKey);
  grid->addWidget(keys_, row++, 1);

  label(kModeRow);
  modes_ = Named(new QComboBox(this), "ModeCombo");
  grid->addWidget(modes_, row++, 1);
  // Needs the temperament list filled already, since FillModes asks it whether a Scala scale is
  // chosen.
  FillModes();

  label(kBottomRow);
  bottomNotes_ = Named(new QComboBox(this), "BottomNoteCombo");
  grid->addWidget(bottomNotes_, row++, 1);

  previewModel_ = new CellTableModel(PreviewHeaders(), this);
  preview_ = Named(new QTableView(this), "TuningPreview");
  preview_->setModel(previewModel_);
  preview_->verticalHeader()->hide();
  preview_->horizontalHeader()->setStretchLastSection(true);
  // Room for the twelve notes of eleven holes and the open end without scrolling.
  const int rowHeight = fontMetrics().height() + 6;
  preview_->verticalHeader()->setDefaultSectionSize(rowHeight);
  preview_->setMinimumHeight(preview_->horizontalHeader()->sizeHint().height() +
                             (kMaxHoleCount + 1) * rowHeight + 2 * preview_->frameWidth());
  preview_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->addWidget(preview_, row++, 0, 1, 3);

  status_ = Named(new QLabel(this), "TuningSystemStatus");
  grid->addWidget(status_, row++, 0, 1, 3);

  fill_ = Named(new QPushButton(this), "FillFrequencies");
  grid->addWidget(fill_, row, 2);

  connect(referenceEdit_, &QLineEdit::textChanged, this, [this] { Refresh(); });
  // textActivated comes from the user's pick and not from setCurrentText, so ShowSystem can move
  // the list without overwriting the field. The new text then sets off Refresh through
  // textChanged.
  connect(referencePresets_, &QComboBox::textActivated, referenceEdit_, &QLineEdit::setText);
  connect(temperaments_, &QComboBox::currentIndexChanged, this, [this] { TemperamentChosen(); });
  connect(scalaOpen_, &QPushButton::clicked, this, [this] { OpenAsked(); });
  connect(keys_, &QComboBox::currentIndexChanged, this, [this] { Refresh(); });
  connect(modes_, &QComboBox::currentIndexChanged, this, [this] {
    // With a Scala scale the list holds a single entry that is no mode, and while it is being
    // emptied the index is -1. In both cases keptMode_ is left as it was.
    if (!ScalaChosen() && modes_->currentIndex() >= 0) {
      keptMode_ = kModes[static_cast<std::size_t>(modes_->currentIndex())];
    }
    Refresh();
  });
  connect(bottomNotes_, &QComboBox::currentIndexChanged, this, [this] { Refresh(); });
  connect(fill_, &QPushButton::clicked, this, [this] { Fill(); });
}

bool TuningSystemDialog::ScalaChosen() const {
  return temperaments_->currentIndex() == kScalaItem;
}

// Clearing and adding items moves the current index, whose signal would run Refresh on a
// half-filled list. The flag is put back to what it was and not simply to false, because
// ShowSystem calls this with its own guard up and still has controls to set.
void TuningSystemDialog::FillModes() {
  const bool wasRefreshing = refreshing_;
  refreshing_ = true;
  modes_->clear();
  if (ScalaChosen()) {
    // A Scala scale's holes take its own degrees, every one of them.
    const int degrees = scala_ ? scala_->DegreesPerPeriod() : 0;
    modes_->addItem(AllDegreesText(degrees));
  } else {
    for (const Mode mode : kModes) {
      modes_->addItem(Translated(ModeItemText(mode)));
    }
  }
  refreshing_ = wasRefreshing;
}

QString TuningSystemDialog::AllDegreesText(int degrees) {
  return QCoreApplication::translate("TuningSystemDialog", "все ступени шкалы (%1)").arg(degrees);
}

void TuningSystemDialog::SetTexts() {
  setWindowTitle(QCoreApplication::translate("TuningSystemDialog", "Строй и высота"));
  for (std::size_t row = 0; row < kRowLabels.size(); ++row) {
    labels_[row]->setText(Translated(kRowLabels[row]));
  }
  // The items are worded over in place, so that what is chosen stays chosen and nothing the
  // choice sets off runs again.
  for (std::size_t item = 0; item < kTemperaments.size(); ++item) {
    temperaments_->setItemText(static_cast<int>(item),
                               Translated(TemperamentItemText(kTemperaments[item])));
  }
  temperaments_->setItemText(kScalaItem, Translated(kFromScala));
  if (ScalaChosen()) {
    // The list has one entry here, and its number of degrees is worded again along with the text.
    modes_->setItemText(0, AllDegreesText(scala_ ? scala_->DegreesPerPeriod() : 0));
  } else {
    for (std::size_t item = 0; item < kModes.size(); ++item) {
      modes_->setItemText(static_cast<int>(item), Translated(ModeItemText(kModes[item])));
    }
  }
  scalaOpen_->setText(QCoreApplication::translate("TuningSystemDialog", "Открыть…"));
  previewModel_->SetHeaders(PreviewHeaders());
  fill_->setText(QCoreApplication::translate("TuningSystemDialog", "Заполнить"));
  ShowStatus();
}

void TuningSystemDialog::ShowStatus() {
  status_->setText(ChosenReference()
                       ? QString()
                       : QString::fromStdString(TuningMessageText(
                             TuningMessageId::kReferenceOutOfRange, WindowSpoken().language)));
}

void TuningSystemDialog::TemperamentChosen() {
  // While the window's system is being shown, its own Scala text stands for the file.
  if (ScalaChosen() && !scala_ && !refreshing_) {
    // A file that reads already runs this method to its end from inside OpenScalaFile; going on
    // below repeats the same settings and does no harm.
    OpenAsked();
    if (!scala_) {
      // The file was not chosen or did not read, so the list goes back to the last choice. That
      // change of index calls this method again, which does the rest for the old temperament,
      // hence the return.
      temperaments_->setCurrentIndex(lastTemperament_);
      return;
    }
  }
  lastTemperament_ = temperaments_->currentIndex();
  // A keyboard mapping is placed without the tonic, as ChosenScale shows, so the list of tonics
  // has no effect and is closed.
  keys_->setEnabled(!(ScalaChosen() && mapping_));
  FillModes();
  Refresh();
}

void TuningSystemDialog::OpenAsked() {
  const QString path = askOpenPath(scalaFolder_.isEmpty() ? QDir::homePath() : scalaFolder_);
  if (path.isEmpty()) {
    return;
  }
  // Remembered before the file is read, so that the next dialog opens in the same folder even when
  // this file is refused.
  scalaFolder_ = QFileInfo(path).absolutePath();
  OpenScalaFile(path);
}

// A name ending in .kbm, in capitals or not, is read as a keyboard mapping and any other as a
// scale. The members change after the last check has passed, so a refused file leaves the former
// scale and mapping in use. False means that the user has been told why through showMessage.
bool TuningSystemDialog::OpenScalaFile(const QString& path) {
  const bool isMapping = path.endsWith(QStringLiteral(".kbm"), Qt::CaseInsensitive);
  const ScalaFileKind kind = isMapping ? ScalaFileKind::kKeyboardMapping : ScalaFileKind::kScale;
  const std::string fileName = QFileInfo(path).fileName().toStdString();
  const std::optional<std::string> read = FileBytes(path);
  if (!read) {
    window_.showMessage(ScalaUnreadableText(kind, fileName, WindowSpoken().language));
    return false;
  }
  const std::optional<std::string> bytes = Utf8Text(*read);
  if (isMapping) {
    ScalaReading<KeyboardMapping> reading = ReadKeyboardMapping(*bytes);
    if (!reading.value) {
      window_.showMessage(
          ScalaProblemText(kind, fileName, reading.problem, WindowSpoken().language));
      return false;
    }
    // A mapping says where the degrees of a scale go and gives no notes alone, so a scale must
    // have been opened first.
    if (!scala_) {
      window_.showMessage(
          TuningMessageText(TuningMessageId::kNoScalaScale, WindowSpoken().language));
      return false;
    }
    // A trial against the present scale, whose result is dropped: it finds a mapping that reads
    // well but does not fit. ChosenScale builds the mapped scale again when it is needed.
    const ScalaReading<TuningScale> placed = MappedScalaTuningScale(*scala_, *reading.value);
    if (!placed.value) {
      window_.showMessage(
          ScalaProblemText(kind, fileName, placed.problem, WindowSpoken().language));
      return false;
    }
    mapping_ = std::move(reading.value);
    mappingText_ = ScalaText{fileName, *bytes};
  } else {
    ScalaReading<ScalaScale> reading = ReadScalaScale(*bytes);
    if (!reading.value) {
      window_.showMessage(
          ScalaProblemText(kind, fileName, reading.problem, WindowSpoken().language));
      return false;
    }
    scala_ = std::move(reading.value);
    scalaText_ = ScalaText{fileName, *bytes};
    // The old mapping was tried against the former scale and may not fit this one, so it goes with
    // its text.
    mapping_.reset();
    mappingText_.reset();
  }
  scalaName_->setText(ScalaNameText(isMapping ? *mappingText_ : *scalaText_, *scala_));
  // With the Scala item already current, setting the index again would send no signal, so the
  // method is called directly; otherwise the change of index calls it.
  if (ScalaChosen()) {
    TemperamentChosen();
  } else {
    temperaments_->setCurrentIndex(kScalaItem);
  }
  return true;
}

// Text that is no number and a number outside the range both give no value, so a field half typed
// is an ordinary state here and not an error.
std::optional<double> TuningSystemDialog::ChosenReference() const {
  try {
    const double hertz = static_cast<double>(TextToNumber(referenceEdit_->text().toStdString()));
    if (IsReferencePitch(hertz)) {
      return hertz;
    }
  } catch (const EConvertError&) {
  }
  return std::nullopt;
}

// No value comes back while the reference is not valid, even for a mapped scale, which is built
// without the reference or the tonic.
std::optional<TuningScale> TuningSystemDialog::ChosenScale() const {
  const std::optional<double> reference = ChosenReference();
  if (!reference) {
    return std::nullopt;
  }
  const int key = keys_->currentIndex();
  if (ScalaChosen()) {
    if (!scala_) {
      return std::nullopt;
    }
    if (mapping_) {
      return MappedScalaTuningScale(*scala_, *mapping_).value;
    }
    return ScalaTuningScale(*scala_, key, *reference);
  }
  // The index is -1 while the list is empty, and the first mode is taken then.
  const int mode = std::max(0, modes_->currentIndex());
  return TemperedScale(kTemperaments[static_cast<std::size_t>(temperaments_->currentIndex())], key,
                       kModes[static_cast<std::size_t>(mode)], *reference);
}

// The hub that the controls' signals lead to. Setting refreshing_ makes the signals of its own
// refilling of the bottom notes return at once. It is lowered again before the system goes to the
// window.
void TuningSystemDialog::Refresh() {
  if (refreshing_) {
    return;
  }
  refreshing_ = true;
  const std::optional<TuningScale> scale = ChosenScale();
  const std::optional<double> reference = ChosenReference();
  ShowStatus();
  fill_->setEnabled(scale.has_value());
  previewModel_->SetRows({});
  if (!scale) {
    // A reference half typed lists no notes; the open end's note is kept for when it is whole.
    if (const QVariant listed = bottomNotes_->currentData(); listed.isValid()) {
      shownBottom_ = listed.toInt();
    }
    bottomNotes_->clear();
    refreshing_ = false;
    // Returning here keeps an unfinished choice from the window's tuning, which stays with the
    // last whole system.
    return;
  }
  // The open end may sound any note of the mode from a period below the tonic to a period
  // above it: a G Mixolydian whistle may start on D4, under its G4.
  const int perPeriod = scale->DegreesPerPeriod();
  const QVariant chosen = bottomNotes_->currentData();
  // A bottom note kept by ShowSystem or by an earlier unfinished reference comes first, then the
  // one in the list, then the tonic, 0. It is used once and dropped, so that later picks count.
  int bottom = shownBottom_ ? *shownBottom_ : chosen.isValid() ? chosen.toInt() : 0;
  shownBottom_.reset();
  if (bottom < -perPeriod || bottom > perPeriod) {
    // A new mode may have fewer degrees: 10 in the chromatic mode lies outside the -5 to 5 of a
    // pentatonic, so the tonic is taken.
    bottom = 0;
  }
  bottomNotes_->clear();
  for (const PreviewRow& note :
       TuningPreviewRows(*scale, -perPeriod, 2 * perPeriod + 1, *reference)) {
    // The count before adding gives the degree: with seven to the period the first item is -7, the
    // eighth is the tonic, 0, and the fifteenth is 7.
    const int degree = bottomNotes_->count() - perPeriod;
    const QString name = FromUtf8(note.name);
    bottomNotes_->addItem(note.cents == "0.0" ? name : name + ' ' + FromUtf8(note.cents), degree);
  }
  // The inverse of the numbering above: degree -3 of a scale of seven is item 4.
  bottomNotes_->setCurrentIndex(bottom + perPeriod);

  // The notes the sheet would take: one per hole and the open end, or a period of them while
  // no hole count is chosen.
  const int holes = window_.holeCount();
  // Six holes give seven notes. With no hole count chosen, a scale of seven shows eight, from the
  // bottom note to the same degree a period higher.
  const int count = holes >= kMinHoleCount ? holes + 1 : perPeriod + 1;
  const std::vector<PreviewRow> rows = TuningPreviewRows(*scale, bottom, count, *reference);
  previewModel_->SetRows(PreviewTableRows(rows));
  refreshing_ = false;
  // If the tuning reports the choice back, FollowWindowTuning finds it equal to ChosenSystem and
  // shows nothing again.
  if (window_.tuning != nullptr) {
    window_.tuning->Choose(ChosenSystem());
  }
}

TuningSystem TuningSystemDialog::ChosenSystem() const {
  TuningSystem system;
  system.reference = ChosenReference().value_or(kDefaultReferencePitch);
  system.fromScala = ScalaChosen();
  // The Scala item lies one past the end of kTemperaments, so the array must not be read with it.
  if (!system.fromScala) {
    system.temperament = kTemperaments[static_cast<std::size_t>(temperaments_->currentIndex())];
  }
  // The file's text goes along even when a temperament is chosen, so that the design keeps the
  // scale for a return to it.
  system.scala = scalaText_;
  system.keyboardMapping = mappingText_;
  system.key = keys_->currentIndex();
  system.mode = keptMode_;
  const QVariant bottom = bottomNotes_->currentData();
  system.bottomDegree = bottom.isValid() ? bottom.toInt() : 0;
  return system;
}

void TuningSystemDialog::ShowSystem(const TuningSystem& system) {
  refreshing_ = true;
  // The field is rewritten just when its number differs, so that a reference typed as 440.0 is not
  // turned into 440 under the user's hands.
  if (ChosenReference() != system.reference) {
    referenceEdit_->setText(ReferenceText(system.reference));
    referencePresets_->setCurrentText(referenceEdit_->text());
  }
  // The design file kept only texts that read, so a design opened always has its scale here.
  scalaText_ = system.scala;
  mappingText_ = system.keyboardMapping;
  scala_ = scalaText_ ? ReadScalaScale(scalaText_->text).value : std::nullopt;
  mapping_ = mappingText_ ? ReadKeyboardMapping(mappingText_->text).value : std::nullopt;
  scalaName_->setText(scalaText_ && scala_
                          ? ScalaNameText(mappingText_ ? *mappingText_ : *scalaText_, *scala_)
                          : QString());
  // Stays at the Scala item for a system from a file, as the loop below does not run for it.
  int temperament = kScalaItem;
  for (std::size_t i = 0; i < kTemperaments.size() && !system.fromScala; ++i) {
    if (kTemperaments[i] == system.temperament) {
      temperament = static_cast<int>(i);
    }
  }
  temperaments_->setCurrentIndex(temperament);
  // Setting the index runs TemperamentChosen when the index really changes. The steps from here to
  // FillModes repeat its work for the case where the item stays the same but the file or mapping
  // behind it is another.
  lastTemperament_ = temperament;
  keys_->setCurrentIndex(system.key);
  keys_->setEnabled(!(ScalaChosen() && mapping_));
  FillModes();
  // Comes after FillModes: refilling the list makes its first item current, and the handler of
  // that signal writes the first mode into keptMode_.
  keptMode_ = system.mode;
  for (std::size_t i = 0; i < kModes.size() && !ScalaChosen(); ++i) {
    if (kModes[i] == system.mode) {
      modes_->setCurrentIndex(static_cast<int>(i));
    }
  }
  // The list of bottom notes still belongs to the former scale, so the degree is left here for
  // Refresh to select once it has built the new list.
  shownBottom_ = system.bottomDegree;
  refreshing_ = false;
  Refresh();
}

// Skipped while the dialog is changing its own controls, and when the window's system is the one
// already shown, so that the two do not keep answering each other.
void TuningSystemDialog::FollowWindowTuning() {
  // A reference half typed describes no system, and gives way to the design's.
  if (!refreshing_ && (!ChosenReference() || window_.tuning->Current() != ChosenSystem())) {
    ShowSystem(window_.tuning->Current());
  }
}

void TuningSystemDialog::Fill() {
  const std::optional<double> reference = ChosenReference();
  const std::optional<TuningScale> scale = ChosenScale();
  if (!reference || !scale) {
    // With a valid reference the one thing that can be missing is the Scala scale; otherwise the
    // reference is at fault.
    window_.showMessage(TuningMessageText(
        reference ? TuningMessageId::kNoScalaScale : TuningMessageId::kReferenceOutOfRange,
        WindowSpoken().language));
    return;
  }
  window_.fill(*scale, bottomNotes_->currentData().toInt(), *reference);
}

TuningSystemDialog* ShowTuningSystemDialog(QWidget* parent, Workbench& bench, Window& window) {
  // Found by the object name its constructor sets, among the parent's direct children, so a closed
  // dialog is opened again with its choices instead of a second one being made.
  auto* dialog = parent->findChild<TuningSystemDialog*>(QStringLiteral("TuningSystemDialog"),
                                                        Qt::FindDirectChildrenOnly);
  if (dialog == nullptr) {
    TuningSystemDialog::WindowSide side;
    // The functions hold references to the bench and the window, so both have to outlive the
    // dialog. The hole count is asked for at each refresh and not copied once.
    side.holeCount = [&bench] { return bench.Design().HoleCount; };
    side.fill = [&bench, &window](const TuningScale& scale, int bottomDegree, double reference) {
      return FillFrequenciesFromTuning(bench, window, scale, bottomDegree, reference,
                                       WindowSpoken().language);
    };
    side.showMessage = [&window](const std::string& text) { window.ShowMessage(text); };
    side.frequencySheet = &bench.Sheets().frequencies;
    side.tuning = &bench.Tuning();
    dialog = new TuningSystemDialog(parent, std::move(side));
    // Within the free part of the main window's screen, at the size and place it was left at.
    dialog->show();
    const ScreenChoice place =
        WhereToOpen(*dialog, dialog->size(), parent->screen(), parent->geometry().center());
    FitOnScreen(*dialog, place.size, place.available, place.centre);
    KeepPlaceOf(*dialog);
  }
  // Repeated for a dialog found hidden; raising and activating bring forward one that is open
  // behind other windows.
  dialog->show();
  dialog->raise();
  dialog->activateWindow();
  return dialog;
}

}  // namespace sorvel
