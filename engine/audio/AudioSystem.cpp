/*
 * Keeps the table of playing voices and drives the output backend and the mixers once per frame.
 * Callers hold ids issued here, and each entry maps such an id to the backend's own id, so the
 * backend can be replaced underneath. A voice stores its settings before mixing; Resolve combines
 * them with the mixer group's gain and cutoff at a start, at a change and again in each Update.
 * Only mixers in mixers_ advance and receive cues, so voices register the mixer they output to.
 * The current system, the driver preference and the failed-device flag are shared by the whole
 * process.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/audio/AudioMixerLoader.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/OpenALBackend.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/Log.h"
#include "engine/platform/Paths.h"

namespace skyrun {
namespace {

AudioSystem* g_current = nullptr;
// Consulted only while SKYRUN_AUDIO is unset or empty.
AudioDriver g_preference = AudioDriver::Auto;
// Opening a missing device again in the same process only repeats the failure (and the
// sound library's own complaints), so the first answer stands.
bool g_deviceFailed = false;

// The variable is read anew on each call. "auto" gives Auto even when the preference is Null, and
// an unknown value does the same after a warning, so neither falls back to g_preference.
AudioDriver DriverFromEnvironment() {
    const char* value = std::getenv("SKYRUN_AUDIO");
    if (!value || !*value) return g_preference;
    const std::string driver(value);
    if (driver == "null") return AudioDriver::Null;
    if (driver == "openal") return AudioDriver::OpenAL;
    if (driver != "auto") Log::Warning("SKYRUN_AUDIO='" + driver + "' is not null, openal or auto");
    return AudioDriver::Auto;
}

}  // namespace

AudioSystem::AudioSystem() : AudioSystem(OpenPreferred()) {}

// A null backend becomes the silent one. UseBackend does the same, so the other methods use
// backend_ without a null check.
AudioSystem::AudioSystem(std::unique_ptr<IAudioBackend> backend)
    : backend_(backend ? std::move(backend) : std::make_unique<NullAudioBackend>()),
      previous_(g_current) {
    g_current = this;
}

AudioSystem::~AudioSystem() {
    if (g_current == this) g_current = previous_;
}

AudioSystem* AudioSystem::Current() {
    return g_current;
}
void AudioSystem::SetDriverPreference(AudioDriver driver) {
    g_preference = driver;
}
AudioDriver AudioSystem::driverPreference() {
    return DriverFromEnvironment();
}

// Auto and OpenAL take the same path here; only Null skips the opener.
std::unique_ptr<IAudioBackend> AudioSystem::OpenBackend(AudioDriver driver,
                                                        const DeviceOpener& openDevice) {
    if (driver == AudioDriver::Null) {
        static bool told = false;
        if (!told) Log::Info("audio: null output chosen; the game runs silent");
        told = true;
        return std::make_unique<NullAudioBackend>();
    }
    // Default reason, logged when openDevice is empty or fails without writing its own.
    std::string error = "no output device could be opened";
    if (auto backend = openDevice ? openDevice(error) : nullptr) return backend;
    Log::Warning("audio: " + error + "; the game runs silent");
    return std::make_unique<NullAudioBackend>();
}

std::unique_ptr<IAudioBackend> AudioSystem::OpenPreferred() {
    const AudioDriver driver = driverPreference();
    // Returning here also skips the warning in OpenBackend, which keeps it to one per process. A
    // Null choice still goes on, to get its own log line.
    if (driver != AudioDriver::Null && g_deviceFailed) return std::make_unique<NullAudioBackend>();
    return OpenBackend(driver, [](std::string& error) -> std::unique_ptr<IAudioBackend> {
        auto device = OpenALDevice::OpenDefault(error);
        if (!device) {
            // Set in this opener and not in OpenBackend, so a failing opener passed in by other
            // code does not stop later systems from trying the real device.
            g_deviceFailed = true;
            return nullptr;
        }
        // The name has to be read before the device is moved into the backend.
        Log::Info("audio: playing on '" + device->deviceName() + "'");
        return std::make_unique<OpenALBackend>(std::move(device));
    });
}

void AudioSystem::UseBackend(std::unique_ptr<IAudioBackend> backend) {
    // Backend ids mean something only to the backend that issued them, so the voices are stopped
    // and dropped before the swap. Ids still held by callers then read as Stopped, and nextVoice_
    // keeps counting so they are not issued again.
    for (const auto& [id, voice] : voices_) backend_->Stop(voice.backendId);
    voices_.Clear();
    backend_ = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
}

std::shared_ptr<AudioMixer> AudioSystem::Mixer(std::string_view name) {
    for (const auto& mixer : mixers_)
        if (mixer->name() == name) return mixer;
    const auto path = Paths::ContentDir() / "sound" / "mixers" / (std::string(name) + ".json");
    auto mixer = AudioMixer::Create(AudioMixerLoader::LoadOrStandard(path));
    // The standard mixer used for a missing or bad file is kept like a loaded one.
    mixers_.push_back(mixer);
    return mixer;
}

// Accepts null, which is what an empty output group passes. The duplicate check compares pointers:
// a mixer listed twice would advance twice per frame and finish its glides in half the time.
void AudioSystem::AddMixer(const std::shared_ptr<AudioMixer>& mixer) {
    if (mixer && std::find(mixers_.begin(), mixers_.end(), mixer) == mixers_.end())
        mixers_.push_back(mixer);
}

// The group's gain is linear, so it multiplies: volume 0.8 in a group at gain 0.5 gives 0.4. The
// result holds only for the mixer's state at this moment.
VoiceParams AudioSystem::Resolve(const VoiceSettings& settings) {
    return VoiceParams{settings.volume * settings.output.gain(), settings.pitch,
                       settings.output.cutoffHz(), settings.loop};
}

VoiceId AudioSystem::StartVoice(const AudioClipPtr& clip, const VoiceSettings& settings) {
    if (!clip) return 0;
    // Registered before the cue loop below, so a mixer first met through this voice can duck under
    // its clip too.
    AddMixer(settings.output.audioMixer());
    const VoiceId backendId = backend_->Start(clip, Resolve(settings));
    // A refused start leaves no voice and cues nothing. Ids count from 1, so 0 can stand for "no
    // voice".
    if (backendId == 0) return 0;
    const VoiceId id = nextVoice_++;
    voices_.Add(id, Voice{backendId, clip, settings});
    // Mixers that duck under this clip dip while it plays.
    const float seconds = clip->length() / std::max(0.05f, settings.pitch);
    // Pitch changes how long the clip lasts: 2 s at pitch 0.5 plays for 4 s, at pitch 2 for 1 s.
    // The 0.05 floor keeps a zero pitch from dividing by zero.
    for (const auto& mixer : mixers_) mixer->Cue(clip->name(), seconds);
    return id;
}

void AudioSystem::SetVoice(VoiceId voice, const VoiceSettings& settings) {
    Voice* found = voices_.Find(voice);
    if (!found) return;
    // The output may have changed to a mixer not seen before, which would otherwise not advance.
    AddMixer(settings.output.audioMixer());
    // Stored as well as sent, because the next Update resolves the stored settings again and would
    // undo a change made only in the backend.
    found->settings = settings;
    // Applied at once, not at the next Update: a pitch set this frame is heard this frame.
    backend_->SetParams(found->backendId, Resolve(settings));
}

void AudioSystem::PauseVoice(VoiceId voice, bool paused) {
    if (const Voice* found = voices_.Find(voice)) backend_->SetPaused(found->backendId, paused);
}

void AudioSystem::StopVoice(VoiceId voice) {
    const Voice* found = voices_.Find(voice);
    if (!found) return;
    // Stopped before the erase, since found points into the table.
    backend_->Stop(found->backendId);
    voices_.Erase(voice);
}

VoiceState AudioSystem::State(VoiceId voice) const {
    const Voice* found = voices_.Find(voice);
    return found ? backend_->State(found->backendId) : VoiceState::Stopped;
}

float AudioSystem::Position(VoiceId voice) const {
    const Voice* found = voices_.Find(voice);
    return found ? backend_->Position(found->backendId) : 0.0f;
}

void AudioSystem::Update(float realSeconds) {
    // Checked first, so the rest of the frame already runs on the replacement.
    if (backend_->lost()) FallBackToSilence();
    // Voices first (ends are noticed), then mixers, so this frame's levels reach what still plays.
    backend_->Advance(realSeconds);
    // Ended voices need no notice to their owners: State answers Stopped for an id that is no
    // longer in the table.
    voices_.EraseIf([this](VoiceId, const Voice& voice) {
        return backend_->State(voice.backendId) == VoiceState::Stopped;
    });
    for (const auto& mixer : mixers_) mixer->Advance(realSeconds);
    PushSettings();
    // After the ends were noticed, so a clip that just stopped is no longer held by its voice.
    SoundBank::ForgetUnusedAfterSceneChange();
}

void AudioSystem::FallBackToSilence() {
    Log::Warning(std::string("audio: the sound device (") + backend_->name() +
                 ") was lost; the game runs silent");
    // Every voice goes on in the silent output under the same id, so sources still play.
    auto silent = std::make_unique<NullAudioBackend>();
    // The clip and settings kept in each voice are enough to start it again; only its backend id
    // changes.
    for (auto& [id, voice] : voices_)
        voice.backendId = silent->Start(voice.clip, Resolve(voice.settings));
    backend_ = std::move(silent);
}

// Runs each frame because a glide, a dip or an exposed volume changes a group's gain without a
// SetVoice call. If the gain falls from 1 to 0.5, a voice at volume 0.8 goes from 0.8 to 0.4 here.
void AudioSystem::PushSettings() {
    for (const auto& [id, voice] : voices_)
        backend_->SetParams(voice.backendId, Resolve(voice.settings));
}

}  // namespace skyrun
