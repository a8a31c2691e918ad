/*
 * Turns voice calls into OpenAL source calls. Start takes a channel (a source with its filter)
 * from the pool, attaches a whole buffer or a stream, and files the voice under a new id; Stop
 * moves an audible voice to fading_. Advance has to run every frame: it feeds streams, moves
 * fades, returns finished channels to the pool and then frees unused buffers. Public methods make
 * the device's context current before they touch AL, and the private helpers rely on that.
 */
#include "engine/audio/OpenALBackend.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace skyrun {
namespace {

constexpr float kMinPitch = 0.05f;
constexpr float kMaxPitch = 8.0f;
constexpr float kMaxGain = 4.0f;

float OnePoleGain(float cutoffHz) {
    const float ratio = OpenALBackend::kFilterReferenceHz / cutoffHz;
    return 1.0f / std::sqrt(1.0f + ratio * ratio);
}

// The preset value makes a failed query read as stopped; a source that was never played counts as
// stopped too.
VoiceState SourceState(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    if (state == AL_PLAYING) return VoiceState::Playing;
    return state == AL_PAUSED ? VoiceState::Paused : VoiceState::Stopped;
}

}  // namespace

OpenALBackend::OpenALBackend(std::unique_ptr<OpenALDevice> device) : device_(std::move(device)) {}

// The order matters: Release stops each source and detaches its buffers, which AL refuses to
// delete while a source uses them. It also puts the channel into freeChannels_, so the loop over
// that list deletes the sources of playing and fading voices as well.
OpenALBackend::~OpenALBackend() {
    device_->MakeCurrent();
    for (const auto& [id, voice] : voices_) Release(voice.channel);
    voices_.Clear();
    for (const Voice& voice : fading_) Release(voice.channel);
    fading_.clear();
    for (const Channel& channel : freeChannels_) {
        alDeleteSources(1, &channel.source);
        if (channel.filter) device_->deleteFilters(1, &channel.filter);
    }
    for (const auto& [serial, buffer] : buffers_) alDeleteBuffers(1, &buffer.buffer);
}

float OpenALBackend::HighFrequencyGain(float cutoffHz) {
    // The negated comparison makes NaN count as unfiltered too. For 5000 Hz the result is 0.707 /
    // 0.975, about 0.725.
    if (!(cutoffHz < kNoLowPassHz)) return 1.0f;
    const float gain = OnePoleGain(std::max(cutoffHz, 1.0f)) / OnePoleGain(kNoLowPassHz);
    return std::clamp(gain, 0.0f, 1.0f);
}

bool OpenALBackend::TakeChannel(Channel& channel) {
    if (!freeChannels_.empty()) {
        channel = freeChannels_.back();
        freeChannels_.pop_back();
        return true;
    }
    // Channels go back to the pool and are not destroyed before the backend is, so this counts
    // every source made. A fading voice still holds its channel and so counts towards the limit.
    if (channelsMade_ >= kMaxVoices) return false;
    alGetError();
    alGenSources(1, &channel.source);
    if (alGetError() != AL_NO_ERROR) return false;
    if (device_->hasFilters()) {
        device_->genFilters(1, &channel.filter);
        device_->filteri(channel.filter, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
    }
    // Sounds are not placed in space: centred on the listener, never attenuated by distance.
    alSourcei(channel.source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(channel.source, AL_POSITION, 0.0f, 0.0f, 0.0f);
    alSourcef(channel.source, AL_ROLLOFF_FACTOR, 0.0f);
    // AL caps a source at gain 1 by default; without this the gains Apply allows up to kMaxGain
    // would be cut.
    alSourcef(channel.source, AL_MAX_GAIN, kMaxGain);
    ++channelsMade_;
    return true;
}

void OpenALBackend::Release(const Channel& channel) {
    alSourceStop(channel.source);
    alSourcei(channel.source, AL_BUFFER, 0);
    freeChannels_.push_back(channel);
}

ALuint OpenALBackend::BufferFor(const AudioClipPtr& clip) {
    auto found = buffers_.find(clip->serial());
    if (found != buffers_.end()) return found->second.buffer;
    ALuint buffer = 0;
    alGetError();
    alGenBuffers(1, &buffer);
    const std::vector<std::int16_t>& samples = clip->samples();
    const auto bytes = static_cast<ALsizei>(samples.size() * sizeof(std::int16_t));
    alBufferData(buffer, clip->channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16,
                 samples.data(), bytes, clip->sampleRate());
    // OpenAL copied the samples into its buffer; the clip's own copy would only double them.
    if (alGetError() == AL_NO_ERROR) clip->ReleaseSamples();
    // The map holds the clip weakly, so a cached buffer does not keep its clip alive; PurgeBuffers
    // depends on that.
    buffers_[clip->serial()] = Buffer{clip, buffer, static_cast<std::size_t>(bytes)};
    return buffer;
}

std::size_t OpenALBackend::heldBytes() const {
    std::size_t bytes = 0;
    for (const auto& [serial, buffer] : buffers_) bytes += buffer.bytes;
    for (const auto& [id, voice] : voices_)
        if (voice.stream) bytes += voice.stream->heldBytes();
    for (const Voice& voice : fading_)
        if (voice.stream) bytes += voice.stream->heldBytes();
    return bytes;
}

void OpenALBackend::Apply(const Voice& voice) {
    const Channel& channel = voice.channel;
    const VoiceParams& params = voice.params;
    const bool streamed = voice.stream != nullptr;
    // Squared, so a fade starts gently: the first mix of a newly started source takes its gain
    // at once, with no ramp of its own.
    const float fade = voice.fade * voice.fade;
    alSourcef(channel.source, AL_GAIN, std::clamp(params.gain * fade, 0.0f, kMaxGain));
    alSourcef(channel.source, AL_PITCH, std::clamp(params.pitch, kMinPitch, kMaxPitch));
    // A stream loops by queueing its start again; a looping queue would replay stale pieces.
    alSourcei(channel.source, AL_LOOPING, params.loop && !streamed ? AL_TRUE : AL_FALSE);
    if (!channel.filter) return;
    // Low frequencies pass untouched; the cutoff is expressed only through the high-frequency
    // gain.
    device_->filterf(channel.filter, AL_LOWPASS_GAIN, 1.0f);
    device_->filterf(channel.filter, AL_LOWPASS_GAINHF, HighFrequencyGain(params.lowPassCutoffHz));
    // A filter's values are copied when attached, so it is attached again after each change.
    alSourcei(channel.source, AL_DIRECT_FILTER, static_cast<ALint>(channel.filter));
}

void OpenALBackend::Prepare(const AudioClipPtr& clip) {
    if (!clip || clip->streamed()) return;
    device_->MakeCurrent();
    BufferFor(clip);
}

VoiceId OpenALBackend::Start(const AudioClipPtr& clip, const VoiceParams& params) {
    if (!clip) return 0;
    device_->MakeCurrent();
    Channel channel;
    if (!TakeChannel(channel)) {
        if (!warnedFull_) Log::Warning("audio: too many sounds at once; some are skipped");
        warnedFull_ = true;
        return 0;
    }
    std::unique_ptr<OpenALStream> stream = StreamFor(clip);
    if (stream) {
        alSourcei(channel.source, AL_BUFFER, 0);
        stream->Begin(channel.source, params.loop);
    } else {
        alSourcei(channel.source, AL_BUFFER, static_cast<ALint>(BufferFor(clip)));
    }
    // A loop starts silent and Advance raises it; other sounds start at full gain. Apply comes
    // before alSourcePlay so the first mix already has these values.
    Voice voice{channel, clip, params, std::move(stream), params.loop ? 0.0f : 1.0f};
    Apply(voice);
    alSourcePlay(channel.source);
    const VoiceId id = nextId_++;
    voices_.Add(id, std::move(voice));
    return id;
}

std::unique_ptr<OpenALStream> OpenALBackend::StreamFor(const AudioClipPtr& clip) {
    if (!clip->streamed()) return nullptr;
    auto stream = std::make_unique<OpenALStream>(clip);
    return stream->ok() ? std::move(stream) : nullptr;
}

void OpenALBackend::SetParams(VoiceId voice, const VoiceParams& params) {
    Voice* found = voices_.Find(voice);
    // Equal parameters cost no AL calls. The voice keeps its fade, so a change during a fade does
    // not jump to full gain.
    if (!found || found->params == params) return;
    found->params = params;
    device_->MakeCurrent();
    Apply(*found);
}

void OpenALBackend::SetPaused(VoiceId voice, bool paused) {
    const Voice* found = voices_.Find(voice);
    if (!found) return;
    device_->MakeCurrent();
    const ALuint source = found->channel.source;
    if (paused)
        alSourcePause(source);
    else
        alSourcePlay(source);
}

void OpenALBackend::Stop(VoiceId voice) {
    Voice* found = voices_.Find(voice);
    if (!found) return;
    device_->MakeCurrent();
    // Silent or paused: nothing to fade.
    if (found->params.gain * found->fade <= 0.0f ||
        SourceState(found->channel.source) != VoiceState::Playing) {
        Release(found->channel);
    } else {
        // The voice moves with its clip, stream and current fade, so a loop stopped at fade 0.5
        // goes down from there. The move must come before Erase, which removes the entry found
        // points to.
        fading_.push_back(std::move(*found));
    }
    voices_.Erase(voice);
}

VoiceState OpenALBackend::State(VoiceId voice) const {
    const Voice* found = voices_.Find(voice);
    if (!found) return VoiceState::Stopped;
    device_->MakeCurrent();
    const VoiceState state = SourceState(found->channel.source);
    // A stream that ran dry is started again on the next frame, so it is still playing.
    const ALuint source = found->channel.source;
    if (found->stream && state == VoiceState::Stopped && !found->stream->Finished(source))
        return VoiceState::Playing;
    return state;
}

float OpenALBackend::Position(VoiceId voice) const {
    const Voice* found = voices_.Find(voice);
    if (!found) return 0.0f;
    device_->MakeCurrent();
    // AL's own offset counts from the start of the queued pieces, so a stream works out its place
    // in the clip itself.
    if (found->stream) return found->stream->Position(found->channel.source);
    ALfloat seconds = 0.0f;
    alGetSourcef(found->channel.source, AL_SEC_OFFSET, &seconds);
    return seconds;
}

// Feed runs first, so that pieces now due are queued before Finished decides. A paused
// whole-buffer voice is not Stopped and is kept.
bool OpenALBackend::KeepPlaying(const Voice& voice) {
    if (voice.stream) {
        voice.stream->Feed(voice.channel.source, voice.params.loop);
        return !voice.stream->Finished(voice.channel.source);
    }
    return SourceState(voice.channel.source) != VoiceState::Stopped;
}

void OpenALBackend::Advance(float realSeconds) {
    device_->MakeCurrent();
    // Share of a fade this frame covers: 0.015 s of 0.06 s is 0.25, so a loop's fade runs 0.25,
    // 0.5, 0.75, 1 and its squared gain share 0.0625, 0.25, 0.5625, 1. Zero or negative time
    // leaves fades where they are.
    const float step = realSeconds > 0.0f ? realSeconds / kFadeSeconds : 0.0f;
    voices_.EraseIf([this, step](VoiceId, Voice& voice) {
        if (KeepPlaying(voice)) {
            if (voice.fade < 1.0f) {
                voice.fade = std::min(1.0f, voice.fade + step);
                Apply(voice);
            }
            return false;
        }
        Release(voice.channel);
        return true;
    });
    std::erase_if(fading_, [this, step](Voice& voice) {
        voice.fade -= step;
        // The fade is tested first, so a stream that has just gone silent is not fed again.
        // Release detaches the buffers before the voice and its stream are destroyed.
        if (voice.fade > 0.0f && KeepPlaying(voice)) {
            Apply(voice);
            return false;
        }
        Release(voice.channel);
        return true;
    });
    // Runs last: voices erased above have let go of their clips, so a buffer whose clip they were
    // the last to hold is freed in this same frame.
    PurgeBuffers();
}

void OpenALBackend::PurgeBuffers() {
    // Playing voices hold their clip, so a clip nobody holds has no source using its buffer.
    for (auto it = buffers_.begin(); it != buffers_.end();) {
        if (it->second.clip.expired()) {
            alDeleteBuffers(1, &it->second.buffer);
            it = buffers_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace skyrun
