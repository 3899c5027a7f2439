/*
 * Decodes sound files held in memory to 16-bit samples and plays them through OpenAL. Decode has
 * libsndfile read the bytes through callbacks and copies the samples into an OpenAL buffer; Play
 * attaches that buffer to a new source, whose voice starts at once. A voice holds its buffer and a
 * buffer holds the output, so the context outlives what was made in it. Without a device or a free
 * source, callers still get objects, whose methods do nothing.
 */
#include "platform/desktop/openal_audio.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <sndfile.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace platform {

// The open device and its context.
class OpenAlOutput {
 public:
  static std::shared_ptr<OpenAlOutput> Open() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) return nullptr;
    auto output = std::make_shared<OpenAlOutput>(device);
    // On failure the only owner goes out of scope, and the destructor closes the device.
    return output->context_ && alcMakeContextCurrent(output->context_) ? output : nullptr;
  }

  explicit OpenAlOutput(ALCdevice* device) : device_(device), context_(alcCreateContext(device, nullptr)) {}
  OpenAlOutput(const OpenAlOutput&) = delete;
  OpenAlOutput& operator=(const OpenAlOutput&) = delete;

  ~OpenAlOutput() {
    // A context cannot be destroyed while it is current, and the device can close only after its
    // context is gone.
    alcMakeContextCurrent(nullptr);
    if (context_) alcDestroyContext(context_);
    alcCloseDevice(device_);
  }

 private:
  ALCdevice* device_;
  ALCcontext* context_;
};

namespace {

// Twenty minutes at 48 kHz, or 57,600,000 frames; at a lower rate the same count lasts longer.
constexpr sf_count_t kMaxFrames = 48'000 * 60 * 20;
constexpr sf_count_t kFramesPerRead = 16'384;

struct Samples {
  std::vector<short> values;  // Channels interleaved.
  int channels = 0;
  int rate = 0;
};

// Bytes in memory, as libsndfile reads a file.
struct MemoryFile {
  std::string_view bytes;
  sf_count_t position = 0;

  static MemoryFile& From(void* self) { return *static_cast<MemoryFile*>(self); }
  static sf_count_t Length(void* self) { return std::ssize(From(self).bytes); }
  static sf_count_t Tell(void* self) { return From(self).position; }

  static sf_count_t Seek(sf_count_t offset, int whence, void* self) {
    const sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? Tell(self) : Length(self);
    // The position stays between 0 and the length: at 90 of 100 bytes, a step of 20 ends at 100.
    // Read depends on this, since copying from beyond the end would throw.
    return From(self).position = base + std::clamp(offset, -base, Length(self) - base);
  }

  static sf_count_t Read(void* into, sf_count_t count, void* self) {
    MemoryFile& file = From(self);
    const auto copied = static_cast<sf_count_t>(file.bytes.copy(static_cast<char*>(into), count, file.position));
    file.position += copied;
    return copied;
  }
};

std::optional<Samples> ReadSamples(std::string_view bytes) {
  MemoryFile memory{bytes};
  // The null is the write callback, which reading never needs.
  SF_VIRTUAL_IO io{MemoryFile::Length, MemoryFile::Seek, MemoryFile::Read, nullptr, MemoryFile::Tell};
  SF_INFO info{};
  // Declared after `memory`, so the file is closed before the bytes' reader is gone.
  const std::unique_ptr<SNDFILE, decltype(&sf_close)> file(sf_open_virtual(&io, SFM_READ, &info, &memory), sf_close);
  // OpenAlBuffer has a format for one or two channels only.
  if (!file || info.channels < 1 || info.channels > 2 || info.samplerate <= 0 || info.frames > kMaxFrames) {
    return std::nullopt;
  }
  // Read in pieces, so that a header cannot claim memory for samples that are not there.
  Samples samples{.channels = info.channels, .rate = info.samplerate};
  std::vector<short> piece(kFramesPerRead * info.channels);
  while (const sf_count_t frames = sf_readf_short(file.get(), piece.data(), kFramesPerRead)) {
    // The last piece is often short, so only what was read is appended: 100 stereo frames are 200
    // values.
    samples.values.insert(samples.values.end(), piece.begin(), piece.begin() + frames * info.channels);
  }
  return samples;
}

class OpenAlBuffer final : public SoundBuffer {
 public:
  OpenAlBuffer(std::shared_ptr<OpenAlOutput> output, const Samples& samples) : output_(std::move(output)) {
    alGenBuffers(1, &id_);
    // OpenAL copies the samples, so the caller may free them afterwards.
    alBufferData(id_, samples.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.values.data(),
                 static_cast<ALsizei>(samples.values.size() * sizeof(short)), samples.rate);
  }
  OpenAlBuffer(const OpenAlBuffer&) = delete;
  OpenAlBuffer& operator=(const OpenAlBuffer&) = delete;
  ~OpenAlBuffer() override { alDeleteBuffers(1, &id_); }

  ALuint Id() const { return id_; }

 private:
  // Released only after the destructor's body has run, so the buffer is deleted while its context
  // still exists.
  std::shared_ptr<OpenAlOutput> output_;
  ALuint id_ = 0;
};

class OpenAlVoice final : public Voice {
 public:
  OpenAlVoice(std::shared_ptr<const OpenAlBuffer> buffer, ALuint source, float fromSeconds, float gain)
      : buffer_(std::move(buffer)), source_(source) {
    // The buffer comes first, because the offset that Seek sets applies to the attached buffer.
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer_->Id()));
    SetGain(gain);
    Seek(fromSeconds);
  }
  OpenAlVoice(const OpenAlVoice&) = delete;
  OpenAlVoice& operator=(const OpenAlVoice&) = delete;
  // The source goes before `buffer_` is released, as OpenAL refuses to delete a buffer that a
  // source still uses.
  ~OpenAlVoice() override { alDeleteSources(1, &source_); }

  // OpenAL rejects a negative gain and would keep the old one.
  void SetGain(float gain) override { alSourcef(source_, AL_GAIN, std::max(0.f, gain)); }
  void SetLoop(bool loop) override { alSourcei(source_, AL_LOOPING, loop); }

  // Playing a source that plays or has ended would start it over.
  void SetPaused(bool paused) override {
    if (paused) {
      alSourcePause(source_);
    } else if (State() == AL_PAUSED) {
      alSourcePlay(source_);
    }
  }

  void Seek(float seconds) override {
    alSourcef(source_, AL_SEC_OFFSET, std::max(0.f, seconds));
    // A new or ended source starts here, which is how the constructor begins playback. A paused
    // one moves but stays paused.
    if (State() == AL_INITIAL || State() == AL_STOPPED) alSourcePlay(source_);
  }

 private:
  ALint State() const {
    ALint state = 0;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    return state;
  }

  std::shared_ptr<const OpenAlBuffer> buffer_;
  ALuint source_;
};

// What plays when there is no device, or no source left.
class SilentVoice final : public Voice {
 public:
  void SetGain(float) override {}
  void SetLoop(bool) override {}
  void SetPaused(bool) override {}
  void Seek(float) override {}
};

}  // namespace

OpenAlAudio::OpenAlAudio() : output_(OpenAlOutput::Open()) {}

std::shared_ptr<const SoundBuffer> OpenAlAudio::Decode(std::string_view bytes) {
  const std::optional<Samples> samples = ReadSamples(bytes);
  if (!samples) return nullptr;
  // Checked after decoding, so unreadable bytes give null with or without a device. Play finds no
  // OpenAL buffer in this plain one and returns a silent voice.
  if (!output_) return std::make_shared<SoundBuffer>();
  return std::make_shared<OpenAlBuffer>(output_, *samples);
}

std::unique_ptr<Voice> OpenAlAudio::Play(std::shared_ptr<const SoundBuffer> sound, float fromSeconds, float gain) {
  auto buffer = std::dynamic_pointer_cast<const OpenAlBuffer>(sound);
  ALuint source = 0;
  if (buffer) alGenSources(1, &source);
  // Still 0 when the sound is null or has no OpenAL buffer, or when OpenAL could not make another
  // source.
  if (source == 0) return std::make_unique<SilentVoice>();
  return std::make_unique<OpenAlVoice>(std::move(buffer), source, fromSeconds, gain);
}

}  // namespace platform
