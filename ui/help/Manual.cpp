/*
 * Shows the README as the program's manual and opens it at a chosen section. OpenManual turns the
 * section into its heading in the spoken language and then into an anchor, which goes to the
 * opener put in place by SetManualOpener or, when that is empty, to one reused window. The window
 * finds the README of the same language, leaves out the builders' sections, renders the rest and
 * names its headings through the same HeadingAnchor. The two anchors therefore meet only while the
 * heading table here matches the README's wording.
 */
#include "ui/help/Manual.h"

#include <QAction>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QPointer>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <array>

#include "ui/MessageBoxes.h"
#include "ui/ProgramIcon.h"
#include "ui/WindowLanguage.h"

namespace sorvel {

namespace {

constexpr char kContext[] = "Manual";

QString Translated(const char* text) {
  return QCoreApplication::translate(kContext, text);
}

// The README's headings as each language writes them, in the order of ManualSection.
struct SectionHeadings {
  ManualSection section;
  const char* english;
  const char* russian;
};

// Anchors are worked out from these texts, so a heading reworded in a README must be reworded here
// too, or F1 opens the manual without reaching the section. kWhole has no row; ManualHeading
// answers it with an empty string.
constexpr std::array<SectionHeadings, 5> kHeadings = {{
    {ManualSection::kTemplate, "Taking the layout to the tube", "Как перенести расчёт на трубку"},
    {ManualSection::kTuningCheck, "The tuning check", "Проверка строя"},
    {ManualSection::kDiameters, "Choosing diameters", "Подбор диаметров"},
    {ManualSection::kFitting, "Fitting to the real tube — «Подгонка по трубе»",
     "Подгонка по трубе"},
    {ManualSection::kTuner, "The tuner", "Тюнер"},
}};

// The sections of the README for whoever builds the program, in either language.
constexpr std::array<const char*, 7> kBuildersSections = {
    "Set up and start",   "Build the package", "Build for Windows",  "For developers",
    "Установка и запуск", "Сборка пакета",     "Сборка для Windows",
};

QString ReadmeOf(Language language) {
  return language == Language::kEnglish ? QStringLiteral("README.md")
                                        : QStringLiteral("docs/ru/README.md");
}

// The folders the manual may be in, the installed ones first.
QStringList ManualFolders() {
  const QDir program(QCoreApplication::applicationDirPath());
  QStringList folders = {program.filePath(QStringLiteral("../share/sorvel/manual")),
                         program.filePath(QStringLiteral("manual"))};
  // A build run from its folder: build/ui/sorvel, build/tests/ui/ui_tests.
  QDir up = program;
  // From build/ui the source tree is the second parent, from build/tests/ui the third, hence three
  // levels. cdUp fails at the root of the file system, which ends the walk early.
  for (int level = 0; level < 3 && up.cdUp(); ++level) {
    folders << up.path();
  }
  return folders;
}

// Every heading of the document gets the anchor GitHub gives it, so that a section is found
// by the same name as on the project's page.
void NameHeadings(QTextDocument* document) {
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    if (block.blockFormat().headingLevel() == 0) {
      continue;
    }
    QTextCursor cursor(block);
    // The cursor must select the whole heading, since mergeCharFormat changes only what is
    // selected. Merging, not setting, keeps the heading's own size and weight and adds just the
    // anchor.
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    QTextCharFormat format;
    format.setAnchor(true);
    format.setAnchorNames({HeadingAnchor(block.text())});
    cursor.mergeCharFormat(format);
  }
}

class ManualWindow : public QWidget {
 public:
  explicit ManualWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("ManualWindow"));
    setWindowIcon(ProgramIcon());
    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("ManualText"));
    // Left to itself the browser would load a clicked README directly, past MakersPart and
    // NameHeadings; with this off, a click only reaches Follow.
    browser_->setOpenLinks(false);
    connect(browser_, &QTextBrowser::anchorClicked, this,
            [this](const QUrl& link) { Follow(link); });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    auto* close = new QAction(this);
    close->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence::Close});
    connect(close, &QAction::triggered, this, &QWidget::close);
    addAction(close);
    FollowLanguage(this, [this] {
      setWindowTitle(Translated(QT_TRANSLATE_NOOP("Manual", "Справка Sorvel")));
    });
    resize(820, 640);
  }

  // False when there is no such file.
  bool Load(const QString& path, const QString& anchor) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
      return false;
    }
    // Set only once the file has opened: a failed Load leaves the page shown and the base of its
    // links as they were.
    file_ = QFileInfo(path).absoluteFilePath();
    // The pictures are named from the README's own folder.
    browser_->setSearchPaths({QFileInfo(path).absolutePath()});
    browser_->setMarkdown(MakersPart(QString::fromUtf8(file.readAll())));
    // setMarkdown replaces the document's content, so the names are given after every load, and
    // before GoTo, which looks for one of them.
    NameHeadings(browser_->document());
    GoTo(anchor);
    return true;
  }

  void GoTo(const QString& anchor) {
    if (anchor.isEmpty()) {
      browser_->moveCursor(QTextCursor::Start);
      browser_->ensureCursorVisible();
    } else {
      browser_->scrollToAnchor(anchor);
    }
  }

 private:
  // A heading of this page is scrolled to, another README opened here; anything else, a page
  // of the web or a picture, goes to the system.
  void Follow(const QUrl& link) {
    // A link such as #the-tuner has a fragment and no path, so it stays on this page.
    if (link.isRelative() && link.path().isEmpty()) {
      GoTo(link.fragment());
      return;
    }
    const QUrl base = QUrl::fromLocalFile(file_);
    const QUrl target = link.isRelative() ? base.resolved(link) : link;
    // Load runs only for a local README.md; when it cannot open the file, the link falls through
    // to the system like the rest. From README.md, a link to docs/ru/README.md opens here, and
    // file_ then moves to docs/ru, so that page's relative links resolve from there.
    if (target.isLocalFile() && target.path().endsWith(QStringLiteral("README.md")) &&
        Load(target.toLocalFile(), target.fragment())) {
      return;
    }
    QDesktopServices::openUrl(target);
  }

  QTextBrowser* browser_ = nullptr;
  QString file_;
};

// The window over the program's main window, so that it stays when the tool window it was
// opened from closes; one for the whole program.
void ShowManualWindow(QWidget* over, const QString& anchor) {
  // Closing only hides the window, so the next call finds it again and loads the text afresh in
  // the language spoken by then. If its parent is destroyed, it goes too; the QPointer turns null
  // and a new window is made.
  static QPointer<ManualWindow> window;
  const QString path = ManualFile(SpokenLanguage());
  if (path.isEmpty()) {
    ShowPlainMessage(
        over, Translated(QT_TRANSLATE_NOOP("Manual",
                                           "Справка не найдена: рядом с программой нет её файлов."))
                  .toStdString());
    return;
  }
  if (window == nullptr) {
    QWidget* main = over != nullptr ? over->window() : nullptr;
    // Climbs from window to parent window until one has no parent. With a null `over` the manual
    // is a window without a parent.
    while (main != nullptr && main->parentWidget() != nullptr) {
      main = main->parentWidget()->window();
    }
    window = new ManualWindow(main);
  }
  window->Load(path, anchor);
  window->show();
  window->raise();
  window->activateWindow();
}

ManualOpener& Opener() {
  static ManualOpener opener;
  return opener;
}

}  // namespace

QString ManualHeading(ManualSection section, Language language) {
  for (const SectionHeadings& headings : kHeadings) {
    if (headings.section == section) {
      return QString::fromUtf8(language == Language::kEnglish ? headings.english
                                                              : headings.russian);
    }
  }
  return {};
}

// Works on the trimmed, lower-cased text, and each space gives its own hyphen. "The tuning check"
// becomes the-tuning-check; in "tube — «Подгонка" the dash and the quote are dropped but both
// spaces stay, giving tube--подгонка with two hyphens.
QString HeadingAnchor(const QString& heading) {
  QString anchor;
  for (const QChar character : heading.trimmed().toLower()) {
    if (character.isLetterOrNumber() || character == QLatin1Char('-') ||
        character == QLatin1Char('_')) {
      anchor += character;
    } else if (character == QLatin1Char(' ')) {
      anchor += QLatin1Char('-');
    }
  }
  return anchor;
}

// Goes line by line, and `skipping` holds from one "## " heading to the next. Text before the
// first such heading is kept, and a "### " heading shares the fate of the section it stands in.
// Fences are followed in skipped sections too, so that `inCode` is right when the next heading
// comes.
QString MakersPart(const QString& markdown) {
  QStringList kept;
  bool inCode = false;
  bool skipping = false;
  for (const QString& line : markdown.split(QLatin1Char('\n'))) {
    if (line.startsWith(QStringLiteral("```"))) {
      inCode = !inCode;
    } else if (!inCode && line.startsWith(QStringLiteral("## "))) {
      const QString heading = line.mid(3).trimmed();
      skipping = std::any_of(
          kBuildersSections.begin(), kBuildersSections.end(),
          [&heading](const char* section) { return heading == QString::fromUtf8(section); });
    }
    if (!skipping) {
      kept << line;
    }
  }
  return kept.join(QLatin1Char('\n'));
}

QString ManualFile(Language language) {
  for (const QString& folder : ManualFolders()) {
    const QString english = QDir(folder).filePath(ReadmeOf(Language::kEnglish));
    const QString russian = QDir(folder).filePath(ReadmeOf(Language::kRussian));
    // Both languages must be in the same folder: a lone README.md met on the way up does not pass
    // for the manual, and links between the two keep working.
    if (QFileInfo::exists(english) && QFileInfo::exists(russian)) {
      return QDir::cleanPath(language == Language::kEnglish ? english : russian);
    }
  }
  return {};
}

void OpenManual(QWidget* over, ManualSection section) {
  const QString anchor = section == ManualSection::kWhole
                             ? QString()
                             : HeadingAnchor(ManualHeading(section, SpokenLanguage()));
  // An empty std::function tests false, which is how SetManualOpener({}) brings the window back.
  if (Opener()) {
    Opener()(over, anchor);
  } else {
    ShowManualWindow(over, anchor);
  }
}

void SetManualOpener(ManualOpener opener) {
  Opener() = std::move(opener);
}

void AddManualKey(QWidget* window, ManualSection section) {
  AddManualKey(window, [section] { return section; });
}

// The action belongs to `window` and works while that window is active. Add it once per window:
// with two F1 actions there, Qt finds the key ambiguous and triggers neither.
void AddManualKey(QWidget* window, std::function<ManualSection()> choose) {
  auto* help = new QAction(window);
  help->setObjectName(QStringLiteral("ActionWindowHelp"));
  help->setShortcut(QKeySequence(Qt::Key_F1));
  help->setShortcutContext(Qt::WindowShortcut);
  window->addAction(help);
  QObject::connect(help, &QAction::triggered, window,
                   [window, choose] { OpenManual(window, choose()); });
}

}  // namespace sorvel
