#include "core/pitch/SteadyNotes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <vector>

#include "core/tuning/ReferencePitch.h"

namespace sorvel {
namespace {

// The detector's step: 1024 samples at 96 kHz.
constexpr double kStep = 1024.0 / 96000.0;

// A pitch track written out as a player would play it: `hzAt` gives the pitch at each time, or
// nothing for breath and silence.
PitchTrack Played(double seconds, const std::function<std::optional<double>(double)>& hzAt,
                  double confidence = 0.97) {
  PitchTrack track;
  for (double t = 0.0; t < seconds; t += kStep) {
    const std::optional<double> hz = hzAt(t);
    track.push_back({t, hz, hz ? confidence : 0.1});
  }
  return track;
}

std::optional<double> Silence(double) {
  return std::nullopt;
}

double Vibrato(double centre, double cents, double rate, double t) {
  return centre * std::exp2(cents * std::sin(2.0 * std::numbers::pi * rate * t) / 1200.0);
}

struct PlayedCase {
  const char* name;
  double seconds;
  std::function<std::optional<double>(double)> hzAt;
  double confidence;
  // The notes' readings, worked from the pitches written into the track.
  std::vector<double> notes;
};

const PlayedCase kPlayed[] = {
    {"HeldNote", 1.0, [](double) { return 440.0; }, 0.97, {440.0}},
    {"SilenceIsNoNote", 1.0, Silence, 0.0, {}},
    {"TooShortToTune",
     1.0,
     [](double t) { return t < 0.25 ? std::optional<double>(440.0) : std::nullopt; },
     0.97,
     {}},
    {"JustLongEnough",
     1.0,
     [](double t) { return t < 0.32 ? std::optional<double>(440.0) : std::nullopt; },
     0.97,
     {440.0}},
    {"DoubtfulPeriodIsNoNote", 1.0, [](double) { return 440.0; }, 0.6, {}},
    {"TwoFingerings",
     1.6,
     [](double t) { return t < 0.8 ? 440.0 : 493.883; },
     0.97,
     {440.0, 493.883}},
    // Two notes a breath apart, each with its own reading.
    {"BreathBetweenNotes",
     1.6,
     [](double t) {
       return t < 0.7   ? std::optional<double>(587.33)
              : t < 0.9 ? std::nullopt
                        : std::optional<double>(659.26);
     },
     0.97,
     {587.33, 659.26}},
    // A break of 30 ms in the breath is not a new note.
    {"ShortBreakInsideNote",
     1.0,
     [](double t) {
       return std::abs(t - 0.5) < 0.015 ? std::nullopt : std::optional<double>(392.0);
     },
     0.97,
     {392.0}},
    // A finger sliding off a hole: a cent every 10 ms is never steady.
    {"GlideIsNoNote",
     1.5,
     [](double t) { return 440.0 * std::exp2(t * 100.0 / 1200.0); },
     0.97,
     {}},
    // The player's vibrato, ±20 cents at 5 Hz, is one steady note read at its centre.
    {"VibratoReadAtCentre",
     1.5,
     [](double t) { return Vibrato(523.25, 20.0, 5.0, t); },
     0.97,
     {523.25}},
    {"SlowVibrato", 1.5, [](double t) { return Vibrato(523.25, 20.0, 4.0, t); }, 0.97, {523.25}},
    // An attack 30 cents flat held 0.4 s, then 1.2 s on the note: one note, read at the held
    // part alone, where the attack was once listed as a note of its own, shown first.
    {"FlatAttackIsPartOfTheNote",
     1.6,
     [](double t) { return t < 0.4 ? 440.0 * std::exp2(-30.0 / 1200.0) : 440.0; },
     0.97,
     {440.0}},
    // An attack settling in two steps, 40 then 15 cents flat, sliding between them.
    {"AttackInTwoSteps",
     2.0,
     [](double t) {
       const double cents = t < 0.35   ? -40.0
                            : t < 0.4  ? -40.0 + (t - 0.35) * 500.0
                            : t < 0.75 ? -15.0
                                       : 0.0;
       return 392.0 * std::exp2(cents / 1200.0);
     },
     0.97,
     {392.0}},
    // A sharp attack folds as a flat one does.
    {"SharpAttackIsPartOfTheNote",
     1.6,
     [](double t) { return t < 0.35 ? 440.0 * std::exp2(25.0 / 1200.0) : 440.0; },
     0.97,
     {440.0}},
    // Further than a quarter tone is another note, a half-holed one, however short.
    {"NoteAQuarterToneAwayIsNoAttack",
     1.6,
     [](double t) { return t < 0.4 ? 440.0 * std::exp2(-70.0 / 1200.0) : 440.0; },
     0.97,
     {440.0 * std::exp2(-70.0 / 1200.0), 440.0}},
    // Two notes held alike, the player lipping the second 30 cents up: neither is the other's
    // attack.
    {"LippedUpNoteIsNoAttack",
     2.0,
     [](double t) { return t < 1.0 ? 440.0 : 440.0 * std::exp2(30.0 / 1200.0); },
     0.97,
     {440.0, 440.0 * std::exp2(30.0 / 1200.0)}},
    // A break in the breath between them: a note before, not the attack of the next.
    {"ShortNoteABreathBeforeIsNoAttack",
     1.8,
     [](double t) {
       return t < 0.4   ? std::optional<double>(440.0 * std::exp2(-30.0 / 1200.0))
              : t < 0.5 ? std::nullopt
                        : std::optional<double>(440.0);
     },
     0.97,
     {440.0 * std::exp2(-30.0 / 1200.0), 440.0}},
    // A player still finding the note, ±40 cents once a second, never holds it long enough.
    {"UnsteadyBlowingIsNoNote",
     3.0,
     [](double t) { return Vibrato(440.0, 40.0, 1.0, t); },
     0.97,
     {}},
};

class SteadyNotesTest : public ::testing::TestWithParam<PlayedCase> {};

TEST_P(SteadyNotesTest, FindsTheNotesHeldAndNothingElse) {
  const PlayedCase& played = GetParam();
  const std::vector<SteadyNote> notes =
      FindSteadyNotes(Played(played.seconds, played.hzAt, played.confidence));
  ASSERT_EQ(notes.size(), played.notes.size());
  for (std::size_t i = 0; i < notes.size(); ++i) {
    EXPECT_NEAR(CentsBetween(played.notes[i], notes[i].hz), 0.0, 1.0) << "note " << i;
    EXPECT_GE(notes[i].endSeconds - notes[i].startSeconds, 0.3 - 1e-9);
  }
}

INSTANTIATE_TEST_SUITE_P(Tracks, SteadyNotesTest, ::testing::ValuesIn(kPlayed),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SteadyNotes, NoteStartsWhereItSettles) {
  // A second of A4 after half a second of breath.
  const auto notes = FindSteadyNotes(
      Played(1.5, [](double t) { return t < 0.5 ? std::nullopt : std::optional<double>(440.0); }));
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_NEAR(notes[0].startSeconds, 0.5, kStep);
  EXPECT_NEAR(notes[0].endSeconds, 1.5, kStep);
}

TEST(SteadyNotes, NoteStartsWithItsAttack) {
  const auto notes = FindSteadyNotes(
      Played(1.6, [](double t) { return t < 0.4 ? 440.0 * std::exp2(-30.0 / 1200.0) : 440.0; }));
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_NEAR(notes[0].startSeconds, 0.0, kStep);
  EXPECT_EQ(notes[0].first, 0u);
}

TEST(SteadyNotes, LongestNoteIsTheOneHeldLongestTheFirstOfEquals) {
  const auto note = [](double start, double end) { return SteadyNote{start, end, 440.0, 0, 0}; };
  const struct {
    const char* name;
    std::vector<SteadyNote> notes;
    std::size_t longest;
  } kCases[] = {
      {"none", {}, 0},
      {"one", {note(0.2, 1.0)}, 0},
      {"a stray note before the held one", {note(0.0, 0.4), note(0.6, 1.8), note(2.0, 2.9)}, 1},
      {"the last", {note(0.0, 0.4), note(0.6, 0.9), note(1.0, 2.5)}, 2},
      {"equals", {note(0.0, 1.0), note(1.5, 2.5)}, 0},
      {"under a tenth of a second is no longer", {note(0.0, 1.0), note(1.5, 2.55)}, 0},
      {"longer by more", {note(0.0, 1.0), note(1.5, 2.7)}, 1},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(LongestNote(c.notes), c.longest) << c.name;
  }
}

TEST(HeldNote, IsTheMedianOfTheLastSecondOfTheNoteStillSounding) {
  // A3 for a second, then A4 for two: the last second is all A4, its first half a little flat.
  const PitchTrack track = Played(3.0, [](double t) {
    return t < 1.0 ? 220.0 : t < 2.25 ? 439.0 : 440.0;
  });
  const auto held = HeldNoteHz(track, 1.0);
  ASSERT_TRUE(held);
  // More of the last second is at 440 than at 439: the median is 440.
  EXPECT_NEAR(*held, 440.0, 1e-9);
}

TEST(HeldNote, NoneOnceTheNoteHasStopped) {
  const PitchTrack track =
      Played(2.0, [](double t) { return t < 1.5 ? std::optional<double>(440.0) : std::nullopt; });
  EXPECT_FALSE(HeldNoteHz(track, 1.0));
  EXPECT_FALSE(HeldNoteHz(Played(2.0, Silence), 1.0));
  EXPECT_FALSE(HeldNoteHz({}, 1.0));
}

// How steadily a note was held, for the fitting to weigh its capture by: a vibrato averages
// out over its cycle and leaves next to nothing, a note gliding from −4 to +4 cents over its
// second does not. Worked by hand for the glide: the cycle averages follow it except within
// half a cycle (0.1 s) of either end, where they stay at ±3.2 cents, so their variance is
// 2·(∫₀.₅^⁰·⁹ 64 (t − 0.5)² dt + 0.1 · 3.2²) = 4.7787, their spread √4.7787 = 2.186 cents.
TEST(HeldNote, HasTheSpreadOfItsCycleAverages) {
  const PitchTrack vibrato = Played(1.0, [](double t) { return Vibrato(440.0, 10.0, 5.0, t); });
  const std::optional<HeldReading> steady = HeldNote(vibrato, 1.0);
  ASSERT_TRUE(steady.has_value());
  EXPECT_LT(steady->spreadCents, 0.3);
  const PitchTrack glide =
      Played(1.0, [](double t) { return 440.0 * std::exp2((8.0 * t - 4.0) / 1200.0); });
  const std::optional<HeldReading> gliding = HeldNote(glide, 1.0);
  ASSERT_TRUE(gliding.has_value());
  EXPECT_NEAR(gliding->spreadCents, 2.186, 0.05);
  EXPECT_EQ(gliding->hz, HeldNoteHz(glide, 1.0)) << "the same reading";
  const std::vector<SteadyNote> notes = FindSteadyNotes(glide);
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_NEAR(notes[0].spreadCents, 2.186, 0.05) << "a note of a recording likewise";
}

}  // namespace
}  // namespace sorvel
