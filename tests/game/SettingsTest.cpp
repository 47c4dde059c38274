/*
 * Checks that the sound and haptic switches reach both the audio sources and the prefs, and that a
 * looping treatment sound blocks others on its source. SetUp writes a clip to disk, and Build
 * makes a scene whose SettingsManager and AudioManager share the Treatment source. Restart
 * rebuilds that scene while the prefs stay, so the switches must come back from storage.
 */
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/io/Prefs.h"
#include "game/common/SFX.h"
#include "game/managers/AudioManager.h"
#include "game/managers/SettingsManager.h"

namespace {

using engine::Prefs;
using engine::testing::SceneBuilder;
using hospital::SettingsManager;

class SettingsTest : public hospital::testing::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // A short silent clip: 0.1 s of 8 kHz mono.
        WriteWav("sounds/beep.wav", 800);
        // Build's treatment pool refers to this clip by asset path, so both the sound file and
        // this record are written first.
        WriteResource("sounds/beep", R"({"type": "engine.AudioClip", "fields": {"file": "sounds/beep.wav"}})");
    }
    // samples counts 16-bit values, so the audio data takes twice as many bytes: 800 samples give
    // 1600 bytes and a RIFF size of 36 + 1600 = 1636.
    void WriteWav(const std::string& path, int samples) {
        std::string data;
        // Writes the low byte first, as the format requires, whatever the machine's own byte
        // order: 8000 is 0x1F40 and comes out as 40 1F 00 00.
        auto u32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) data += static_cast<char>((v >> (8 * i)) & 0xFF); };
        auto u16 = [&](std::uint16_t v) { data += static_cast<char>(v & 0xFF); data += static_cast<char>(v >> 8); };
        // These fields depend on one another: 16000 bytes a second is 8000 samples times 2 bytes,
        // and the block size of 2 is one channel times 2 bytes. A new rate, channel count or
        // sample size means changing them together.
        data += "RIFF"; u32(36 + samples * 2); data += "WAVEfmt "; u32(16); u16(1); u16(1); u32(8000); u32(16000); u16(2); u16(16);
        data += "data"; u32(samples * 2); data.append(static_cast<std::size_t>(samples) * 2, '\0');
        auto p = std::filesystem::path(dataDir()).parent_path() / "content" / "resources" / path;
        // An output stream does not create missing folders, so they are made before the file is
        // opened.
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << data;
    }
    // Treatment is listed in _sfx and is also the treatment source, so the SFX switch has to mute
    // it too. The pool has two entries, which makes 0 and 1 the valid clip numbers.
    void Build() {
        SceneBuilder b(world(), "H1");
        ASSERT_TRUE(b.AddJson(R"({"objects": [
          {"id": "m", "name": "Music", "parent": null, "active": true, "components": [{"type": "engine.AudioSource", "fields": {}}]},
          {"id": "a", "name": "Effects", "parent": null, "active": true, "components": [{"type": "engine.AudioSource", "fields": {}}]},
          {"id": "b", "name": "Treatment", "parent": null, "active": true, "components": [{"type": "engine.AudioSource", "fields": {}}]},
          {"id": "s", "name": "Settings", "parent": null, "active": true, "components": [{"type": "hospital.SettingsManager", "fields": {
            "_bgm": {"ref": "m", "component": "engine.AudioSource"},
            "_sfx": [{"ref": "a", "component": "engine.AudioSource"}, {"ref": "b", "component": "engine.AudioSource"}]}},
            {"type": "hospital.AudioManager", "fields": {
            "_treatmentSFXPool": [{"asset": "sounds/beep"}, {"asset": "sounds/beep"}],
            "_treatmentAudioSource": {"ref": "b", "component": "engine.AudioSource"}}}]}]})"));
        b.Load();
        Step();
    }
    float Volume(const char* path) { return world().Find(path)->GetComponent<engine::AudioSource>()->volume(); }
    void Restart() {
        for (engine::Object* o : world().ActiveScene()->GetRootObjects()) world().Destroy(*o);
        // Completes the destruction before the new managers wake, so the old ones are no longer in
        // the way. Pointers taken before a restart must not be used after it.
        Step();
        Build();
    }
};

TEST_F(SettingsTest, SwitchesAreStoredAndAppliedAfterARestart) {
    Build();
    // A first start writes every switch as on.
    EXPECT_EQ(Prefs::GetFloat("BGMVolume", -1.f), 1.f);
    EXPECT_EQ(Prefs::GetFloat("SFXVolume", -1.f), 1.f);
    EXPECT_EQ(Prefs::GetInt("HapticOn", -1), 1);
    auto* s = SettingsManager::Instance();
    s->ToggleBGMVolume();
    s->ToggleSFXVolume();
    s->ToggleHaptic();
    EXPECT_EQ(Volume("/Music"), 0.f);
    EXPECT_EQ(Volume("/Effects"), 0.f);
    EXPECT_EQ(Volume("/Treatment"), 0.f);
    EXPECT_EQ(Prefs::GetFloat("BGMVolume", -1.f), 0.f);
    EXPECT_EQ(Prefs::GetFloat("SFXVolume", -1.f), 0.f);
    EXPECT_EQ(Prefs::GetInt("HapticOn", -1), 0);
    EXPECT_FALSE(SettingsManager::HapticAllowed());

    Restart();
    s = SettingsManager::Instance();
    EXPECT_FALSE(s->IsBGMOn());
    EXPECT_FALSE(s->IsSFXOn());
    EXPECT_FALSE(s->IsHapticOn());
    EXPECT_EQ(Volume("/Music"), 0.f);
    EXPECT_EQ(Volume("/Treatment"), 0.f);

    s->ToggleBGMVolume();  // back on
    Restart();
    EXPECT_TRUE(SettingsManager::Instance()->IsBGMOn());
    EXPECT_EQ(Volume("/Music"), 1.f);
    // Only the music was switched back on, so the effects stay muted: the two switches are stored
    // separately.
    EXPECT_EQ(Volume("/Effects"), 0.f);
}

TEST_F(SettingsTest, ALoopingTreatmentSoundHoldsOffOthersUntilStopped) {
    Build();
    auto* audio = hospital::AudioManager::Instance();
    auto* source = world().Find("/Treatment")->GetComponent<engine::AudioSource>();
    audio->PlayTreatmentSFX(hospital::SFX::TREATMENT_WRITING, true);
    EXPECT_TRUE(audio->IsSFXLooping());
    EXPECT_TRUE(source->loop());
    audio->PlayTreatmentSFX(hospital::SFX::TREATMENT_THROW, false);
    // The count is still 0 although a loop is playing, so a looping sound does not count as a
    // one-shot.
    EXPECT_EQ(source->oneShotCount(), 0);  // held off
    audio->StopTreatmentAudio();
    EXPECT_FALSE(audio->IsSFXLooping());
    EXPECT_FALSE(source->isPlaying());
    // This repeats the request that was held off above; only the stop in between lets it play.
    audio->PlayTreatmentSFX(hospital::SFX::TREATMENT_THROW, false);
    EXPECT_EQ(source->oneShotCount(), 1);
    // A clip the array does not have plays nothing and says which.
    audio->PlayTreatmentSFX(7, false);
    EXPECT_EQ(log().Count(engine::LogType::Warning, "no treatment clip 7"), 1);
    EXPECT_EQ(source->oneShotCount(), 1);
}

}  // namespace
