// What the about page says of the program and its maker, kept together so that a new
// address or a new reference page is changed in one place. The Russian lines are the sources
// of their translations (context "MainForm"); the name, the addresses and the lines that were
// always in English read the same in every language.
#pragma once

#include <QtGlobal>

namespace sorvel::about {

inline constexpr char kApplicationTitle[] = "Sorvel";
inline constexpr char kProgramNameLine[] = "Sorvel 1.2";

// Label5 introduces the address that Label6 shows beside it.
inline constexpr char kAuthorLine[] = QT_TRANSLATE_NOOP("MainForm", "Автор программы, e-mail :");
inline constexpr char kAuthorEmail[] = "sorvel@example.org";

inline constexpr char kCreditLine[] =
    QT_TRANSLATE_NOOP("MainForm", "Формулы — по работам акустиков о тоновых отверстиях");
inline constexpr char kReferencePageLine[] = "original version :";
// A public page on how the flute sounds: its bore, embouchure and tone holes.
inline constexpr char kReferencePage[] = "https://newt.phys.unsw.edu.au/jw/fluteacoustics.html";

inline constexpr char kTotalMemoryLine[] = "Total memory :";
inline constexpr char kFreeMemoryLine[] = "Free memory :";

}  // namespace sorvel::about
