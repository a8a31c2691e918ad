#pragma once
// A long clip played on one AL source from a few small buffers that are refilled from its file
// as they finish, so a music track costs a fraction of a second of samples instead of all of
// them. Looping is done here (the source itself never loops); a source that ran dry because
// frames came late is started again.
#include <array>
#include <cstdint>
#include <vector>

#include <AL/al.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/WavStream.h"

namespace skyrun {

class OpenALStream {
public:
    static constexpr int kBuffers = 4;
    static constexpr int kPieceFrames = 8192;  // about 0.19 s at 44.1 kHz

    explicit OpenALStream(const AudioClipPtr& clip);
    ~OpenALStream();
    OpenALStream(const OpenALStream&) = delete;
    OpenALStream& operator=(const OpenALStream&) = delete;

    // False when the AL buffers could not be made or the file's frames cannot be streamed (the
    // caller plays the clip whole instead).
    bool ok() const { return ok_ && reader_.ok(); }
    // Queues the first pieces on `source`, which has no buffer attached.
    void Begin(ALuint source, bool loop);
    // Once a frame: refills the pieces the source finished and restarts it if it ran dry.
    void Feed(ALuint source, bool loop);
    // True once every frame has been played (never for a looping stream).
    bool Finished(ALuint source) const;
    // Bytes of samples its pieces hold.
    std::size_t heldBytes() const { return piece_.size() * sizeof(std::int16_t) * (kBuffers + 1); }
    // Seconds into the clip of what is heard now.
    float Position(ALuint source) const;

private:
    struct Piece {
        int start = 0;
        int frames = 0;
    };
    // Reads the next piece into `buffer` and queues it; false when nothing is left to read.
    bool QueueNext(ALuint source, ALuint buffer, bool loop);

    AudioClipPtr clip_;
    WavStream reader_;
    std::vector<std::int16_t> piece_;
    std::array<ALuint, kBuffers> buffers_{};
    // Pieces on the source's queue, oldest first.
    std::array<Piece, kBuffers> queued_{};
    int queuedFirst_ = 0;
    int queuedSize_ = 0;
    int nextFrame_ = 0;
    bool ended_ = false;
    bool ok_ = false;
};

}  // namespace skyrun
