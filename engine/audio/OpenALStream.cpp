/*
 * Plays a clip through up to four queued pieces on one source. Begin fills the queue; Feed takes
 * back finished buffers, refills them and restarts a source that stopped with pieces left. The
 * ring queued_ mirrors the AL queue, so Position can turn the source's offset into a place in the
 * clip.
 */
#include "engine/audio/OpenALStream.h"

namespace skyrun {

OpenALStream::OpenALStream(const AudioClipPtr& clip)
    : clip_(clip),
      reader_(*clip),
      piece_(static_cast<std::size_t>(kPieceFrames) * static_cast<std::size_t>(clip->channels())) {
    alGetError();
    alGenBuffers(kBuffers, buffers_.data());
    ok_ = alGetError() == AL_NO_ERROR;
    if (!ok_) buffers_.fill(0);
}

OpenALStream::~OpenALStream() {
    if (ok_) alDeleteBuffers(kBuffers, buffers_.data());
}

bool OpenALStream::QueueNext(ALuint source, ALuint buffer, bool loop) {
    if (nextFrame_ >= clip_->frames()) {
        if (!loop) {
            // Once set, Feed stops refilling and the queue drains.
            ended_ = true;
            return false;
        }
        nextFrame_ = 0;
    }
    const int frames = reader_.Read(nextFrame_, piece_);
    const auto bytes = static_cast<ALsizei>(static_cast<std::size_t>(frames) *
                                            static_cast<std::size_t>(clip_->channels()) *
                                            sizeof(std::int16_t));
    alBufferData(buffer, clip_->channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16,
                 piece_.data(), bytes, clip_->sampleRate());
    alSourceQueueBuffers(source, 1, &buffer);
    // With queuedFirst_ 3 and queuedSize_ 2, the new piece goes into slot 1.
    queued_[static_cast<std::size_t>((queuedFirst_ + queuedSize_) % kBuffers)] =
        Piece{nextFrame_, frames};
    ++queuedSize_;
    nextFrame_ += frames;
    return true;
}

void OpenALStream::Begin(ALuint source, bool loop) {
    for (ALuint buffer : buffers_)
        if (!QueueNext(source, buffer, loop)) break;
}

void OpenALStream::Feed(ALuint source, bool loop) {
    ALint processed = 0;
    alGetSourcei(source, AL_BUFFERS_PROCESSED, &processed);
    for (; processed > 0; --processed) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source, 1, &buffer);
        // AL hands buffers back oldest first, so the ring drops its oldest piece in step.
        queuedFirst_ = (queuedFirst_ + 1) % kBuffers;
        --queuedSize_;
        if (!ended_) QueueNext(source, buffer, loop);
    }
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    // Only a stopped source is restarted; a paused one stays paused.
    if (state == AL_STOPPED && queuedSize_ > 0) alSourcePlay(source);
}

bool OpenALStream::Finished(ALuint source) const {
    // A stopped source alone may just have run dry.
    if (!ended_) return false;
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_STOPPED;
}

float OpenALStream::Position(ALuint source) const {
    ALint offset = 0;
    alGetSourcei(source, AL_SAMPLE_OFFSET, &offset);
    // The offset counts from the oldest piece still queued.
    for (int i = 0; i < queuedSize_; ++i) {
        const Piece& piece = queued_[static_cast<std::size_t>((queuedFirst_ + i) % kBuffers)];
        // An offset of 9000 with an oldest piece of 8192 frames lies 808 frames into the next
        // piece.
        if (offset < piece.frames)
            return static_cast<float>(piece.start + offset) /
                   static_cast<float>(clip_->sampleRate());
        offset -= piece.frames;
    }
    return clip_->length();
}

}  // namespace skyrun
