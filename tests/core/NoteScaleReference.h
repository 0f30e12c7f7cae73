// The note list's frequencies by its own recipe, the rounded semitone step raised and
// times 440, worked exactly and printed by tests/reference/note_scale.py. The CTest
// entry NoteScaleReference fails while this file differs from its printout:
//   python3 tests/reference/note_scale.py > tests/core/NoteScaleReference.h
#pragma once

namespace sorvel::reference {

struct NoteOfTheList {
  int note;  // semitones from C0
  double frequency;
};

// One note a line, as the script prints them.
// clang-format off
inline constexpr NoteOfTheList kNoteList[] = {
    {45, 0x1.b7ffffffffffcp+7},  // A3
    {46, 0x1.d229ec465c89fp+7},  // A3#
    {47, 0x1.ede22007f7917p+7},  // B3
    {48, 0x1.05a0250c2b954p+8},  // C4
    {49, 0x1.152ec0e758e6ep+8},  // C4#
    {50, 0x1.25aa2e3af0b1fp+8},  // D4
    {51, 0x1.3720820155762p+8},  // D4#
    {52, 0x1.49a0a791e127ap+8},  // E4
    {53, 0x1.5d3a6d600cabbp+8},  // F4
    {54, 0x1.71fe927ca0de8p+8},  // F4#
    {55, 0x1.87fed4e47adffp+8},  // G4
    {56, 0x1.9f4e00a91d08ep+8},  // G4#
    {57, 0x1.b800000000000p+8},  // A4
    {58, 0x1.d229ec465c8a2p+8},  // A4#
    {59, 0x1.ede22007f791ap+8},  // B4
    {60, 0x1.05a0250c2b957p+9},  // C5
    {61, 0x1.152ec0e758e70p+9},  // C5#
    {62, 0x1.25aa2e3af0b22p+9},  // D5
    {63, 0x1.3720820155765p+9},  // D5#
    {64, 0x1.49a0a791e127dp+9},  // E5
    {65, 0x1.5d3a6d600cabep+9},  // F5
    {66, 0x1.71fe927ca0debp+9},  // F5#
    {67, 0x1.87fed4e47ae03p+9},  // G5
    {68, 0x1.9f4e00a91d092p+9},  // G5#
    {69, 0x1.b800000000003p+9},  // A5
    {70, 0x1.d229ec465c8a6p+9},  // A5#
    {71, 0x1.ede22007f791fp+9},  // B5
    {72, 0x1.05a0250c2b959p+10},  // C6
    {73, 0x1.152ec0e758e73p+10},  // C6#
    {74, 0x1.25aa2e3af0b24p+10},  // D6
    {75, 0x1.3720820155768p+10},  // D6#
    {76, 0x1.49a0a791e1280p+10},  // E6
    {77, 0x1.5d3a6d600cac2p+10},  // F6
};
// clang-format on

}  // namespace sorvel::reference
