// The recordings a phone or a browser makes, which FFmpeg's libraries read: each written by
// FFmpeg's command-line tool when the tests are built (tests/CMakeLists.txt), of a note the
// test knows, and read back to within a cent.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/pitch/PitchDetector.h"
#include "core/pitch/SteadyNotes.h"
#include "core/tuning/ReferencePitch.h"
#include "tests/ui/audio/RecordingFiles.h"
#include "ui/audio/RecordingFile.h"

namespace sorvel {
namespace {

using testing::RecordingFolder;

struct PhoneRecording {
  const char* file;
  double hz;
  int rate;
  int channels;
};

const PhoneRecording kPhoneRecordings[] = {
#include "PhoneRecordings.inc"
};

std::filesystem::path PhonePath(const char* file) {
  return std::filesystem::path(SORVEL_PHONE_RECORDINGS) / file;
}

class PhoneRecordingTest : public ::testing::TestWithParam<PhoneRecording> {};

TEST_P(PhoneRecordingTest, ReadsTheNotePlayed) {
  const PhoneRecording& recording = GetParam();
  const auto read = ReadRecording(PhonePath(recording.file));
  ASSERT_TRUE(std::holds_alternative<Recording>(read))
      << "refused: " << static_cast<int>(std::get<RecordingFault>(read));
  const Recording& sound = std::get<Recording>(read);
  // Opus sounds at 48 kHz whatever it was made from; the others at the rate they were made at.
  EXPECT_EQ(sound.sampleRate, recording.rate);
  // 1.5 s, give or take the coder's first and last blocks.
  EXPECT_NEAR(static_cast<double>(sound.samples.size()) / sound.sampleRate, 1.5, 0.05);
  const auto notes = FindSteadyNotes(HearAll(sound.samples, sound.sampleRate));
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_NEAR(CentsBetween(recording.hz, notes[0].hz), 0.0, 1.0);
}

// Heard a chunk at a time as it is decoded, the same track as the whole sound heard at once.
TEST_P(PhoneRecordingTest, HeardAsRead) {
  const PhoneRecording& recording = GetParam();
  const auto heard = HearRecording(PhonePath(recording.file));
  ASSERT_TRUE(std::holds_alternative<PitchTrack>(heard));
  const auto read = ReadRecording(PhonePath(recording.file));
  ASSERT_TRUE(std::holds_alternative<Recording>(read));
  const Recording& sound = std::get<Recording>(read);
  EXPECT_EQ(std::get<PitchTrack>(heard).size(), HearAll(sound.samples, sound.sampleRate).size());
}

// A phone's recording tells the bar how far it has got to its end, each tenth of a second of its
// 1.5 s, whether it counts by the frames its box gives or by its bytes (a bare AAC stream, whose
// length FFmpeg only guesses from the bit rate).
TEST_P(PhoneRecordingTest, TellsHowFarItHasGotToTheEnd) {
  std::vector<double> told;
  const auto heard = HearRecording(PhonePath(GetParam().file), {}, [&](double done) {
    told.push_back(done);
    return true;
  });
  ASSERT_TRUE(std::holds_alternative<PitchTrack>(heard));
  ASSERT_GE(told.size(), 15u);
  EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));
  EXPECT_LT(told.front(), 0.1);
  EXPECT_LT(told[told.size() / 2], 1.0);
  EXPECT_EQ(told.back(), 1.0);
}

INSTANTIATE_TEST_SUITE_P(Phones, PhoneRecordingTest, ::testing::ValuesIn(kPhoneRecordings),
                         [](const auto& info) {
                           std::string name;
                           for (const char c : std::string(info.param.file)) {
                             name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           }
                           return name;
                         });

// A bare AAC stream gives no length, only FFmpeg's guess from the bit rate (62.6 s for a minute
// coded at 96 kb/s), so its bar counts by the file's bytes, and must still count evenly: the
// middle of the sound heard is the middle of the bar, the end its end. ADTS frames stand each
// on its own, so eight copies of the 1.5 s stream one after another are a 12.5 s one.
TEST(PhoneRecording, ABareAacStreamCountsByItsBytes) {
  const auto stream = std::find_if(std::begin(kPhoneRecordings), std::end(kPhoneRecordings),
                                   [](const PhoneRecording& recording) {
                                     return std::string(recording.file).ends_with(".aac");
                                   });
  ASSERT_NE(stream, std::end(kPhoneRecordings));
  std::ifstream file(PhonePath(stream->file), std::ios::binary);
  const std::string once((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::string eightTimes;
  for (int copy = 0; copy < 8; ++copy) {
    eightTimes += once;
  }
  RecordingFolder folder;
  std::vector<double> told;
  const auto heard =
      HearRecording(folder.WriteText("long-stream.aac", eightTimes), {}, [&](double done) {
        told.push_back(done);
        return true;
      });
  ASSERT_TRUE(std::holds_alternative<PitchTrack>(heard));
  // A point every tenth of a second of the 12.5 s, and a few for the reading's chunks.
  ASSERT_GE(told.size(), 120u);
  EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));
  EXPECT_NEAR(told[told.size() / 2], 0.5, 0.05);
  EXPECT_EQ(told.back(), 1.0);
  EXPECT_GT(told[told.size() - 2], 0.95) << "jumped to its end";
}

// A voice memo that kept its sound but lost its name's ending, or was given another, opens
// by what it holds.
TEST(PhoneRecording, OpensByWhatItHoldsNotByItsName) {
  RecordingFolder folder;
  const std::string renamed = folder.Path("memo.wav");
  std::filesystem::copy_file(PhonePath(kPhoneRecordings[0].file), renamed);
  const auto read = ReadRecording(renamed);
  ASSERT_TRUE(std::holds_alternative<Recording>(read));
  EXPECT_EQ(std::get<Recording>(read).sampleRate, kPhoneRecordings[0].rate);
}

// A voice memo with a stretch of its coded sound written over, as a bad sector or a cut-short
// copy leaves it: the decoder refuses the packets there, and the sound after them is still
// heard, to the end.
TEST(PhoneRecording, HearsPastADamagedStretchOfAMemo) {
  RecordingFolder folder;
  std::ifstream memo(PhonePath(kPhoneRecordings[0].file), std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(memo)), std::istreambuf_iterator<char>());
  // FFmpeg's tool writes the sound first and the box's index after it, so a third of the way
  // in is sound.
  const std::size_t from = bytes.size() / 3;
  for (std::size_t at = from; at < from + 400; ++at) {
    bytes[at] = static_cast<char>(0xFF);
  }
  const auto read = ReadRecording(folder.WriteText("damaged.m4a", bytes));
  ASSERT_TRUE(std::holds_alternative<Recording>(read))
      << "refused: " << static_cast<int>(std::get<RecordingFault>(read));
  const Recording& sound = std::get<Recording>(read);
  EXPECT_GT(static_cast<double>(sound.samples.size()) / sound.sampleRate, 1.3);
}

// A memo saved under a name in Russian: on Windows FFmpeg is handed the name in UTF-8, which it
// opens by its UTF-16 form, as the system's own ANSI bytes could not name it.
TEST(PhoneRecording, ReadsAMemoNamedInRussian) {
  RecordingFolder folder;
  const std::filesystem::path named =
      std::filesystem::path(folder.Path("memo.m4a")).parent_path() / u8"заметка ля.m4a";
  std::filesystem::copy_file(PhonePath(kPhoneRecordings[0].file), named);
  const auto read = ReadRecording(named);
  ASSERT_TRUE(std::holds_alternative<Recording>(read))
      << "refused: " << static_cast<int>(std::get<RecordingFault>(read));
  EXPECT_EQ(std::get<Recording>(read).sampleRate, kPhoneRecordings[0].rate);
}

// AMR, the coding of a phone's call recorder and of older voice memos. FFmpeg's tool as Debian
// builds it cannot write AMR, so the file is written here as its standard lays it out (3GPP TS
// 26.101; RFC 4867, section 5): "#!AMR\n", then a frame every 20 ms, each a byte naming its
// mode (12.2 kbit/s: 7 << 3, with the quality bit 0x04) and 31 bytes of coded speech. Any 244
// bits are a frame the decoder can sound; the sound is 8 kHz, 160 samples a frame.
TEST(PhoneRecording, ReadsAnAmrVoiceNoteAtItsRateAndLength) {
  RecordingFolder folder;
  const std::string path = folder.Path("call.amr");
  constexpr int kFrames = 100;
  {
    std::ofstream file(path, std::ios::binary);
    file << "#!AMR\n";
    std::uint32_t bits = 12345;
    for (int frame = 0; frame < kFrames; ++frame) {
      file.put(static_cast<char>((7 << 3) | 0x04));
      for (int byte = 0; byte < 31; ++byte) {
        bits = bits * 1664525u + 1013904223u;
        file.put(static_cast<char>(bits >> 24));
      }
    }
  }
  const auto read = ReadRecording(path);
  ASSERT_TRUE(std::holds_alternative<Recording>(read))
      << "refused: " << static_cast<int>(std::get<RecordingFault>(read));
  const Recording& sound = std::get<Recording>(read);
  EXPECT_EQ(sound.sampleRate, 8000);
  EXPECT_EQ(sound.samples.size(), static_cast<std::size_t>(kFrames * 160));
}

// A phone's file cut short before its sound, and what FFmpeg would open but is no recording to
// tune by, are refused as files of no sound the tuner reads.
TEST(PhoneRecording, RefusesWhatHoldsNoSoundItReads) {
  RecordingFolder folder;
  std::ifstream memo(PhonePath(kPhoneRecordings[0].file), std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(memo)), std::istreambuf_iterator<char>());
  ASSERT_GT(bytes.size(), 1000u);
  // The box's first 64 bytes: its type, and no sound.
  const auto cut = ReadRecording(folder.WriteText("cut.m4a", bytes.substr(0, 64)));
  ASSERT_TRUE(std::holds_alternative<RecordingFault>(cut));
  EXPECT_EQ(std::get<RecordingFault>(cut), RecordingFault::kNotAudio);
  // An SRT subtitle file, which Debian's FFmpeg opens as a stream of text.
  const std::string subtitles =
      folder.WriteText("subtitles.m4a", "1\n00:00:01,000 --> 00:00:02,000\nA4, then B4\n\n");
  const auto read = ReadRecording(subtitles);
  ASSERT_TRUE(std::holds_alternative<RecordingFault>(read));
  EXPECT_EQ(std::get<RecordingFault>(read), RecordingFault::kNotAudio);
}

}  // namespace
}  // namespace sorvel
