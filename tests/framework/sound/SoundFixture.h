/*
 * Builds a complete sound manager in the scene from code, so the sound tests need no content
 * files. Build() wires up the manager, its pool, the unit templates, the mixers and the clips but
 * leaves it uninitialized. A test can therefore still change any of them before its first
 * Manager() call, which reads Instance() and initializes the manager with what it finds. The pool
 * and both mixers are kept in the fixture for direct checks.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/sound/SoundManager.h"
#include "platform/audio/AudioMixer.h"
#include "framework/statistics/SaveDirectoryTest.h"

namespace game::testing {

// A sound manager built in the scene, as its template would be: a pool with one unit of each kind, two mixers with
// their "Additional" group and exposed "Master", and clips of the given lengths (tracks and effects alike).
class SoundTest : public SaveDirectoryTest {
protected:
    struct ClipInfo {
        std::string name;
        float length;
    };

    Ref<engine::AudioClip> Clip(const std::string& name, float length) {
        Ref<engine::AudioClip> clip = DataAsset::Create<engine::AudioClip>();
        clip->SetName(name);
        clip->SetLength(length);
        return clip;
    }

    // The two flags leave out the "Additional" group or the exposed "Master" value, to build the
    // faulty mixers of the content checks. The "Master" group and the exposed parameter of that
    // name are separate things, and the group is added in either case.
    static Ref<engine::AudioMixer> Mixer(const std::string& name, bool withGroup = true, bool withMaster = true) {
        Ref<engine::AudioMixer> mixer = DataAsset::Create<engine::AudioMixer>();
        mixer->SetName(name);
        mixer->AddGroup("Master");
        if (withGroup) mixer->AddGroup("Additional");
        if (withMaster) mixer->ExposeParameter("Master", 0);
        return mixer;
    }

    // The audio source is assigned by hand because no content file is there to link it. The unit
    // returned is a component of the template, from which the pool makes its own units.
    static Ref<AudioSourceUnit> UnitTemplate(const std::string& name) {
        Ref<SceneObject> root = SceneObject::CreateTemplate(name);
        Ref<AudioSourceUnit> unit = root->AddComponent<AudioSourceUnit>();
        unit->audioSource = root->AddComponent<engine::AudioSource>();
        return unit;
    }

    // Not yet initialized: the first Instance() read does it.
    SoundManager& Build(const std::vector<ClipInfo>& clips = DefaultClips(), int limit = 1) {
        Ref<SceneObject> root = SceneObject::Create("SoundManager");
        SoundManager* manager = root->AddComponent<SoundManager>();
        Ref<SceneObject> poolObject = SceneObject::Create("AudioSourcePool");
        // Placed below the manager, as in the manager's own template.
        poolObject->transform().SetParent(&root->transform());
        pool = poolObject->AddComponent<AudioSourcePool>();
        pool->trackSourcesLimit = limit;
        pool->sfxSourcesLimit = limit;
        pool->trackUnit = UnitTemplate("TrackUnit");
        pool->sfxUnit = UnitTemplate("SfxUnit");
        // The pool and the fixture refer to the same mixer, so Master(trackMixer) shows what the
        // manager has set. A test that later puts another mixer into the pool has to read that one
        // instead.
        pool->audioTrackMixer = trackMixer = Mixer("Music");
        pool->sfxMixer = sfxMixer = Mixer("Effects");
        manager->audioSourcePool = pool;
        // Each entry becomes two separate clips, one for each list, so a name can be played both
        // as a track and as an effect.
        for (const ClipInfo& info : clips) {
            manager->soundDatabase.audioTracks.push_back(Clip(info.name, info.length));
            manager->soundDatabase.soundEffects.push_back(Clip(info.name, info.length));
        }
        return *manager;
    }
    // The first call in a test initializes the manager, so changes to its fields belong before it.
    SoundManager& Manager() { return *SoundManager::Instance(); }

    // At 60 frames a second the shot lasts 30 frames, while the two tracks last 600 and outlive
    // the waits in the tests.
    static std::vector<ClipInfo> DefaultClips() { return {{"theme", 10}, {"battle", 10}, {"shot", 0.5f}}; }

    static float Master(const Ref<engine::AudioMixer>& mixer) {
        // Starts at 1, a value that no test expects, so a read that leaves it untouched can't pass
        // for 0 or -80.
        float value = 1;
        mixer->GetFloat("Master", value);
        return value;
    }

    Ref<AudioSourcePool> pool;
    Ref<engine::AudioMixer> trackMixer;
    Ref<engine::AudioMixer> sfxMixer;
};

}  // namespace game::testing
