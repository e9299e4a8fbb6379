/*
 * Compares each sound the game makes with its slow reference, sample by sample. The effects and
 * music are checked twice: by calling the synthesis functions directly with several seeds, and
 * through the clips that GameSounds creates. Help calls are checked only as clips. All comparisons
 * go through ExpectSameSound, which wants equal lengths and differences below half a 16-bit step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "content/sounds/game_sounds.h"
#include "content/sounds/help_calls.h"
#include "content/sounds/music_loop.h"
#include "content/sounds/reference_synthesis.h"
#include "content/sounds/sound_effects.h"
#include "support/runtime_fixture.h"

namespace {

/// Half a step of 16-bit audio: a difference below it cannot survive into what the player hears.
constexpr float HalfSixteenBitStep = 0.5f / 32768.0f;

/// The largest difference between two sounds of the same length, sample by sample.
float LargestDifference(std::span<const float> made, std::span<const float> reference) {
  float largest = 0.0f;
  // Indexes the reference by the length of the made sound, so the lengths must be known to match
  // before the call.
  for (std::size_t index = 0; index < made.size(); ++index) {
    largest = std::max(largest, std::fabs(made[index] - reference[index]));
  }
  return largest;
}

void ExpectSameSound(std::span<const float> made, std::span<const float> reference) {
  // A failed assertion leaves only this helper, which keeps the unequal spans from being read; the
  // caller goes on to its next sound.
  ASSERT_EQ(made.size(), reference.size());
  EXPECT_LT(LargestDifference(made, reference), HalfSixteenBitStep);
}

// Pairs the two functions for one sound; the shared signature lets one loop run them all with the
// same seed.
struct SoundCase {
  const char* Name;
  std::vector<float> (*Synthesize)(std::uint32_t seed);
  std::vector<float> (*Reference)(std::uint32_t seed);
};

// The order matters: the clip test below pairs entries with clips by index and derives each seed
// from that index.
constexpr SoundCase Sounds[] = {
    {"Jet", &Content::Sounds::Jet, &SoundReference::Jet},
    {"Crackle", &Content::Sounds::Crackle, &SoundReference::Crackle},
    {"Splash", &Content::Sounds::Splash, &SoundReference::Splash},
    {"Click", &Content::Sounds::Click, &SoundReference::Click},
    {"Victory", &Content::Sounds::Victory, &SoundReference::Victory},
    {"Defeat", &Content::Sounds::Defeat, &SoundReference::Defeat},
    {"Music", &Content::Sounds::MusicLoop, &SoundReference::MusicLoop},
};

TEST(SynthesisMatchesReferenceTest, EverySoundEqualsTheSampleBySampleSynthesisForSeveralSeeds) {
  for (const SoundCase& sound : Sounds) {
    // The last seed is above the signed 32-bit range, so a conversion to int on the way would
    // show.
    for (const std::uint32_t seed : {0u, 7u, 12u, 4'000'000'000u}) {
      SCOPED_TRACE(std::string(sound.Name) + " seed " + std::to_string(seed));
      ExpectSameSound(sound.Synthesize(seed), sound.Reference(seed));
    }
  }
}

using ShippedSoundsMatchReferenceTest = TestSupport::RuntimeFixture;

TEST_F(ShippedSoundsMatchReferenceTest, TheClipsTheGameMakesEqualTheReference) {
  const Content::GameSounds made = Content::GameSounds::Create();
  const Engine::Ref<Engine::AudioClip> clips[] = {made.Jet,     made.Crackle, made.Splash, made.Click,
                                                  made.Victory, made.Defeat,  made.Music};
  for (std::size_t index = 0; index < std::size(Sounds); ++index) {
    SCOPED_TRACE(Sounds[index].Name);
    // Each clip has its own seed, counted up from the default: Jet uses DefaultSeed itself and
    // Music DefaultSeed + 6.
    const auto seed = Content::GameSounds::DefaultSeed + static_cast<std::uint32_t>(index);
    ExpectSameSound(clips[index]->Samples(), Sounds[index].Reference(seed));
  }
}

TEST_F(ShippedSoundsMatchReferenceTest, HelpCallsEqualTheReference) {
  // The clips are created before they are fetched, so the list below holds this test's calls.
  Content::CreateHelpCallClips();
  const std::vector<Engine::Ref<Engine::AudioClip>> clips = Content::HelpCallClips();
  const std::vector<std::vector<float>> reference = SoundReference::HelpCalls();
  // Stops the test on a different count, since the loop indexes both lists together.
  ASSERT_EQ(clips.size(), reference.size());
  for (std::size_t index = 0; index < clips.size(); ++index) {
    SCOPED_TRACE(clips[index]->Name());
    ExpectSameSound(clips[index]->Samples(), reference[index]);
  }
}

}  // namespace
