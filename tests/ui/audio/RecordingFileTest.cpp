#include "ui/audio/RecordingFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "core/pitch/PitchDetector.h"
#include "core/pitch/SteadyNotes.h"
#include "core/tuning/ReferencePitch.h"
#include "tests/core/pitch/Tones.h"
#include "tests/ui/audio/RecordingFiles.h"

namespace sorvel {
namespace {

using testing::RecordingFolder;
using testing::Samples;
using testing::Stereo;

struct Format {
  const char* name;
  const char* file;
  int format;
};

const Format kFormats[] = {
    {"Wav16", "a4.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16},
    {"WavFloat", "a4-float.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT},
    {"Flac", "a4.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16},
    {"OggVorbis", "a4.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS},
};

class RecordingFormatTest : public ::testing::TestWithParam<Format> {};

TEST_P(RecordingFormatTest, ReadsTheNotePlayed) {
  RecordingFolder folder;
  const std::vector<float> tone = Samples({.hz = 440.0, .seconds = 1.2});
  const std::string path = folder.Write(GetParam().file, GetParam().format, Stereo(tone, 1.0f), 2);
  const auto read = ReadRecording(path);
  ASSERT_TRUE(std::holds_alternative<Recording>(read));
  const Recording& recording = std::get<Recording>(read);
  EXPECT_EQ(recording.sampleRate, 48000);
  // Vorbis may pad its last block.
  EXPECT_NEAR(static_cast<double>(recording.samples.size()), static_cast<double>(tone.size()),
              2048.0);
  const auto notes = FindSteadyNotes(HearAll(recording.samples, recording.sampleRate));
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_NEAR(CentsBetween(440.0, notes[0].hz), 0.0, 1.0);
}

TEST_P(RecordingFormatTest, HeardAsReadAChunkAtATime) {
  RecordingFolder folder;
  // Longer than one chunk of the reading, so that the detector goes on across chunks.
  const std::vector<float> tone = Samples({.hz = 392.0, .seconds = 2.5});
  const std::string path = folder.Write(GetParam().file, GetParam().format, tone);
  const auto heard = HearRecording(path);
  ASSERT_TRUE(std::holds_alternative<PitchTrack>(heard));
  const auto read = ReadRecording(path);
  ASSERT_TRUE(std::holds_alternative<Recording>(read));
  const Recording& recording = std::get<Recording>(read);
  const PitchTrack whole = HearAll(recording.samples, recording.sampleRate);
  ASSERT_EQ(std::get<PitchTrack>(heard).size(), whole.size());
  const auto notes = FindSteadyNotes(std::get<PitchTrack>(heard));
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_NEAR(CentsBetween(392.0, notes[0].hz), 0.0, 1.0);
}

// What a reading told its progress: each share, in turn.
struct Told {
  std::vector<double> shares;
  RecordingProgress Progress() {
    return [this](double done) {
      shares.push_back(done);
      return true;
    };
  }
  double LargestStep() const {
    double largest = shares.empty() ? 0.0 : shares.front();
    for (std::size_t i = 1; i < shares.size(); ++i) {
      largest = std::max(largest, shares[i] - shares[i - 1]);
    }
    return largest;
  }
};

void ExpectRisingToTheEnd(const Told& told, const char* what) {
  ASSERT_FALSE(told.shares.empty()) << what;
  EXPECT_TRUE(std::is_sorted(told.shares.begin(), told.shares.end())) << what;
  EXPECT_GE(told.shares.front(), 0.0) << what;
  EXPECT_EQ(told.shares.back(), 1.0) << what;
}

// The bar of a long recording: the reading tells it chunk by chunk (a chunk is 65536 frames,
// 1.37 s at 48 kHz), the hearing each tenth of a second of sound, its steps no longer than a
// tenth's share of the recording, so that the bar moves evenly rather than jumping a chunk
// (an eighth of these 11 s) at a time.
TEST_P(RecordingFormatTest, TellsHowFarItHasGotEvenlyToTheEnd) {
  RecordingFolder folder;
  constexpr double kSeconds = 11.0;
  const std::string path =
      folder.Write(GetParam().file, GetParam().format, Samples({.hz = 392.0, .seconds = kSeconds}));
  Told read;
  ASSERT_TRUE(std::holds_alternative<Recording>(ReadRecording(path, {}, read.Progress())));
  ExpectRisingToTheEnd(read, "read");
  EXPECT_GE(read.shares.size(), 8u);
  EXPECT_LE(read.LargestStep(), 65536.0 / (kSeconds * 48000.0) + 1e-9);

  Told heard;
  ASSERT_TRUE(std::holds_alternative<PitchTrack>(HearRecording(path, {}, heard.Progress())));
  ExpectRisingToTheEnd(heard, "heard");
  EXPECT_GE(heard.shares.size(), static_cast<std::size_t>(kSeconds * 10.0));
  EXPECT_LE(heard.LargestStep(), 0.1 / kSeconds + 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Formats, RecordingFormatTest, ::testing::ValuesIn(kFormats),
                         [](const auto& info) { return std::string(info.param.name); });

// Told to stop a quarter of the way through, the hearing hears a tenth of a second more at most,
// and the reading a chunk more: the maker opened another recording, and nothing should go on
// hearing this one. Before, a hearing let go ran to the end of the recording.
TEST(RecordingFile, StopsSoonAfterItIsTold) {
  RecordingFolder folder;
  constexpr double kSeconds = 20.0;
  const std::string path = folder.Write("long.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16,
                                        Samples({.hz = 440.0, .seconds = kSeconds}));
  int askedAfterNo = 0;
  bool saidNo = false;
  const RecordingProgress stopAtAQuarter = [&](double done) {
    askedAfterNo += saidNo ? 1 : 0;
    saidNo = saidNo || done >= 0.25;
    return !saidNo;
  };

  const auto heard = HearRecording(path, {}, stopAtAQuarter);
  ASSERT_TRUE(std::holds_alternative<PitchTrack>(heard));
  EXPECT_EQ(askedAfterNo, 0);
  // The hearing's share never runs ahead of the sound heard (its reading is ahead of it), so a
  // quarter told is a quarter of the sound heard at most, and a tenth of a second after it.
  const double heardSeconds = static_cast<double>(std::get<PitchTrack>(heard).size()) *
                              static_cast<double>(PitchDetector(48000).StepSamples()) / 48000.0;
  EXPECT_LE(heardSeconds, 0.25 * kSeconds + 0.1);
  EXPECT_GE(heardSeconds, 0.2 * kSeconds);

  saidNo = false;
  const auto read = ReadRecording(path, {}, stopAtAQuarter);
  ASSERT_TRUE(std::holds_alternative<Recording>(read));
  EXPECT_EQ(askedAfterNo, 0);
  const double readSeconds =
      static_cast<double>(std::get<Recording>(read).samples.size()) / 48000.0;
  EXPECT_LE(readSeconds, 0.25 * kSeconds + 65536.0 / 48000.0);
  EXPECT_GE(readSeconds, 0.25 * kSeconds);
}

TEST(RecordingFile, MixesTheChannelsToOne) {
  RecordingFolder folder;
  const std::vector<float> left = {0.5f, -0.25f, 0.125f, 1.0f};
  const std::string path =
      folder.Write("mix.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, Stereo(left, 0.0f), 2, 44100);
  const auto read = ReadRecording(path);
  ASSERT_TRUE(std::holds_alternative<Recording>(read));
  const Recording& recording = std::get<Recording>(read);
  EXPECT_EQ(recording.sampleRate, 44100);
  // The left channel and a silent right: the mean is half the left.
  EXPECT_EQ(recording.samples, (std::vector<float>{0.25f, -0.125f, 0.0625f, 0.5f}));
}

// The refusal of the reading and of the hearing, which must be the same.
std::optional<RecordingFault> FaultOf(const std::string& path, const RecordingLimits& limits = {}) {
  const auto read = ReadRecording(path, limits);
  const auto heard = HearRecording(path, limits);
  const auto* readFault = std::get_if<RecordingFault>(&read);
  const auto* heardFault = std::get_if<RecordingFault>(&heard);
  EXPECT_EQ(readFault != nullptr, heardFault != nullptr) << path;
  if (readFault != nullptr && heardFault != nullptr) {
    EXPECT_EQ(*readFault, *heardFault) << path;
    return *readFault;
  }
  return std::nullopt;
}

TEST(RecordingFile, RefusesWhatIsNoRecordingToTuneBy) {
  RecordingFolder folder;
  EXPECT_EQ(FaultOf(folder.WriteText("empty.wav", "")), RecordingFault::kEmpty);
  EXPECT_EQ(FaultOf(folder.Write("silent.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, {})),
            RecordingFault::kEmpty);
  EXPECT_EQ(FaultOf(folder.WriteText("notes.wav", "A4 440 Hz, then B4\n")),
            RecordingFault::kNotAudio);
  EXPECT_EQ(FaultOf(folder.Path("never-recorded.wav")), RecordingFault::kUnreadable);
  // A folder that looks like a recording.
  std::filesystem::create_directory(folder.Path("folder.wav"));
  EXPECT_EQ(FaultOf(folder.Path("folder.wav")), RecordingFault::kNotAFile);
}

TEST(RecordingFile, RefusesAPipeThatWouldWaitForEver) {
  RecordingFolder folder;
  if (!folder.MakePipe("pipe.wav")) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no pipes among files";
#endif
    FAIL() << "no pipe could be made";
  }
  EXPECT_EQ(FaultOf(folder.Path("pipe.wav")), RecordingFault::kNotAFile);
}

TEST(RecordingFile, RefusesARecordingPastTheBounds) {
  RecordingFolder folder;
  const std::string path = folder.Write("long.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16,
                                        Samples({.hz = 440.0, .seconds = 1.0}));
  EXPECT_EQ(FaultOf(path, {.maxSeconds = 0.5}), RecordingFault::kTooLong);
  // 48 000 samples of two bytes and a header.
  EXPECT_EQ(FaultOf(path, {.maxBytes = 96000}), RecordingFault::kTooLarge);
  EXPECT_EQ(FaultOf(path, {.maxSeconds = 1.0, .maxBytes = 96100}), std::nullopt);
}

// A header no recorder writes: a rate below telephone sound, and one of two gigahertz, which
// would have the detector ask for frames of gigabytes. Both are damaged files, refused whole.
TEST(RecordingFile, RefusesASampleRateNoRecorderWrites) {
  RecordingFolder folder;
  EXPECT_EQ(FaultOf(folder.Write("slow.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16,
                                 Samples({.hz = 440.0, .seconds = 0.5}, 4000), 1, 4000)),
            RecordingFault::kNotAudio);
  const std::string path = folder.Write("fast.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16,
                                        Samples({.hz = 440.0, .seconds = 0.5}));
  // The canonical header keeps the rate at byte 24, little-endian.
  std::FILE* file = std::fopen(path.c_str(), "r+b");
  ASSERT_NE(file, nullptr);
  const unsigned char rate[4] = {0x00, 0x94, 0x35, 0x77};  // 2 000 000 000 Hz
  ASSERT_EQ(std::fseek(file, 24, SEEK_SET), 0);
  ASSERT_EQ(std::fwrite(rate, 1, 4, file), 4u);
  std::fclose(file);
  EXPECT_EQ(FaultOf(path), RecordingFault::kNotAudio);
}

// A float recording damaged by one sample that is no number still gives the note played after
// it: the sample is heard as silence, not carried on through the filters.
TEST(RecordingFile, HearsOnPastASampleThatIsNoNumber) {
  RecordingFolder folder;
  std::vector<float> sound = Samples({.hz = 440.0, .seconds = 1.5});
  sound[100] = std::nanf("");
  const std::string path = folder.Write("damaged.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, sound);
  const auto heard = HearRecording(path);
  const auto* track = std::get_if<PitchTrack>(&heard);
  ASSERT_NE(track, nullptr);
  const std::vector<SteadyNote> notes = FindSteadyNotes(*track);
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_NEAR(CentsBetween(440.0, notes[0].hz), 0.0, 1.0);
}

// A float recording damaged by one frame far past full scale in both channels, between two
// notes: the channels' mean must not overflow into infinity, and the frame is heard as a
// silence, so the note after it is read as the one before.
TEST(RecordingFile, HearsOnPastAFrameBeyondFullScale) {
  RecordingFolder folder;
  std::vector<float> sound = Stereo(Samples({.hz = 440.0, .seconds = 1.5}), 1.0f);
  sound.push_back(3e38f);
  sound.push_back(3e38f);
  const std::vector<float> c5 = Stereo(Samples({.hz = 523.251, .seconds = 1.5}), 1.0f);
  sound.insert(sound.end(), c5.begin(), c5.end());
  const std::string path = folder.Write("damaged.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, sound, 2);
  const auto heard = HearRecording(path);
  const auto* track = std::get_if<PitchTrack>(&heard);
  ASSERT_NE(track, nullptr);
  const std::vector<SteadyNote> notes = FindSteadyNotes(*track);
  ASSERT_EQ(notes.size(), 2u);
  EXPECT_NEAR(CentsBetween(440.0, notes[0].hz), 0.0, 1.0);
  EXPECT_NEAR(CentsBetween(523.251, notes[1].hz), 0.0, 1.0);
}

// One sample of a mono float recording far past full scale, but a number, in the middle of a
// held A4. It rang in the hum's filters for the rest of the note: at the float's largest the
// last second read nothing, a thousand times full scale split the note in two. Heard as the
// silence a sample that is no number is, the whole note reads 440 Hz from its start to its end.
struct HugeSample {
  const char* name;
  float value;
};

class HugeSampleTest : public ::testing::TestWithParam<HugeSample> {};

TEST_P(HugeSampleTest, LeavesTheRestOfTheNoteAsPlayed) {
  RecordingFolder folder;
  std::vector<float> sound = Samples({.hz = 440.0, .seconds = 1.5});
  constexpr std::size_t kHalfASecond = 24000;
  sound[kHalfASecond] = GetParam().value;
  const std::string path = folder.Write("damaged.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, sound);
  const auto read = ReadRecording(path);
  ASSERT_TRUE(std::holds_alternative<Recording>(read));
  EXPECT_EQ(std::get<Recording>(read).samples[kHalfASecond], 0.0f);
  const auto heard = HearRecording(path);
  const auto* track = std::get_if<PitchTrack>(&heard);
  ASSERT_NE(track, nullptr);
  const std::vector<SteadyNote> notes = FindSteadyNotes(*track);
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_NEAR(CentsBetween(440.0, notes[0].hz), 0.0, 1.0);
  EXPECT_LT(notes[0].startSeconds, 0.1);
  EXPECT_GT(notes[0].endSeconds, 1.4);
}

INSTANTIATE_TEST_SUITE_P(Damage, HugeSampleTest,
                         ::testing::Values(HugeSample{"FloatsLargest", 3e38f},
                                           HugeSample{"BillionTimesFullScale", 1e9f},
                                           HugeSample{"NegativeThousandTimesFullScale", -1e3f}),
                         [](const auto& info) { return std::string(info.param.name); });

// A float recording saved a little hot, its peaks past ±1 but under twice full scale, is sound:
// every sample is kept.
TEST(RecordingFile, KeepsAHotFloatRecordingWhole) {
  RecordingFolder folder;
  std::vector<float> sound = Samples({.hz = 440.0, .seconds = 0.2, .level = 0.9});
  const std::string path = folder.Write("hot.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, sound);
  const auto read = ReadRecording(path);
  ASSERT_TRUE(std::holds_alternative<Recording>(read));
  EXPECT_EQ(std::get<Recording>(read).samples, sound);
}

}  // namespace
}  // namespace sorvel
