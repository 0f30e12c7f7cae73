// The manual: the README's part for makers, in the language the window speaks, shown in a
// window of the program (F1), each tool window's key opening its own section.
//
// The README is written for GitHub, which names every heading's anchor after its text; the
// manual window gives the headings the same names, so that a section is one anchor wherever the
// README is read. The manual is shipped beside the program (CMake installs README.md,
// docs/ru/README.md and the pictures both name) and found at run time: installed under
// share/sorvel/manual on Linux, in manual/ beside sorvel.exe on Windows, or in the source tree
// above a build folder while a build is run from there.
#pragma once

#include <QString>

#include <functional>

#include "sheets/texts/Messages.h"

class QWidget;

namespace sorvel {

// The sections a window's F1 opens; kWhole the manual from its start.
enum class ManualSection { kWhole, kTemplate, kTuningCheck, kDiameters, kFitting, kTuner };

// The heading of `section` in the README of `language`, as written there; empty for kWhole.
QString ManualHeading(ManualSection section, Language language);
// A heading's anchor as GitHub names it: lower case, spaces as hyphens, every mark but hyphens
// and underscores dropped.
QString HeadingAnchor(const QString& heading);

// A README's text as the manual shows it: the sections on setting up, building and developing
// the program are left out (a fenced block's lines are never taken for headings).
QString MakersPart(const QString& markdown);

// The README of `language` on this machine, or empty when none is found.
QString ManualFile(Language language);

// Opens the manual at `section` over `over` in the language spoken. What opens it can be put
// in place of the manual window (a test sees the anchor asked for, empty for the whole).
using ManualOpener = std::function<void(QWidget* over, const QString& anchor)>;
void OpenManual(QWidget* over, ManualSection section);
// An empty opener puts the manual window back.
void SetManualOpener(ManualOpener opener);

// F1 in `window` opens `section`; `choose` picks the section at the moment the key is pressed
// where it depends on what the window shows.
void AddManualKey(QWidget* window, ManualSection section);
void AddManualKey(QWidget* window, std::function<ManualSection()> choose);

}  // namespace sorvel
