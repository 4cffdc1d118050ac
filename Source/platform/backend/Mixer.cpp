#include "platform/backend/Mixer.h"

#include "platform/backend/Pixels.h"
#include "platform/backend/Services.h"

#define AL_ALEXT_PROTOTYPES
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <alext.h>
#include <fmt/format.h>
#include <vorbis/vorbisfile.h>

#include <bit>
#include <stdexcept>
#include <vector>

namespace brisq::backend {
namespace {

struct Samples {
    std::vector<char> bytes; ///< 16 bits each, channels interleaved.
    int channels = 0;
    long rate = 0;
};

size_t ReadBytes(void* target, size_t size, size_t count, void* source) {
    auto& rest = *static_cast<std::string_view*>(source);
    const size_t copied = rest.copy(static_cast<char*>(target), size * count);
    rest.remove_prefix(copied);
    return copied / size;
}

/// Whether the bytes are whole pages of which the last ends the stream. The decoder stops quietly where a file was
/// cut short, and would play what comes before.
bool IsWholeStream(std::string_view bytes) {
    constexpr size_t HEADER = 27, FLAGS = 5, SEGMENTS = 26;
    constexpr uint8_t LAST_PAGE = 0x04;
    bool last = false;
    for (size_t at = 0; at < bytes.size();) {
        if (last || bytes.size() - at < HEADER || bytes.substr(at, 4) != "OggS")
            return false;
        const size_t segments = uint8_t(bytes[at + SEGMENTS]);
        if (bytes.size() - at - HEADER < segments)
            return false;
        size_t body = 0;
        for (size_t i = 0; i < segments; ++i)
            body += uint8_t(bytes[at + HEADER + i]);
        last = uint8_t(bytes[at + FLAGS]) & LAST_PAGE;
        at += HEADER + segments + body;
        if (at > bytes.size())
            return false;
    }
    return last;
}

Samples DecodeOgg(std::string_view bytes) {
    if (!IsWholeStream(bytes))
        throw std::runtime_error("it is not a whole Ogg stream");
    OggVorbis_File file;
    if (ov_open_callbacks(&bytes, &file, nullptr, 0, {.read_func = ReadBytes}) != 0)
        throw std::runtime_error("it is not Ogg Vorbis");
    const Handle<OggVorbis_File, ov_clear> closer(&file);

    Samples samples{.channels = ov_info(&file, -1)->channels, .rate = ov_info(&file, -1)->rate};
    std::array<char, 4096> chunk;
    long size = 0;
    while ((size = ov_read(&file, chunk.data(), chunk.size(), std::endian::native == std::endian::big, 2, 1, nullptr)) >
           0)
        samples.bytes.insert(samples.bytes.end(), chunk.begin(), chunk.begin() + size);
    return samples;
}

} // namespace

std::unique_ptr<Mixer> Mixer::OpenSpeakers() {
    return Open(Device(alcOpenDevice(nullptr)), nullptr);
}

std::unique_ptr<Mixer> Mixer::OpenLoopback(int sampleRate) {
    const ALCint attributes[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, sampleRate, 0};
    return Open(Device(alcLoopbackOpenDeviceSOFT(nullptr)), attributes);
}

std::unique_ptr<Mixer> Mixer::Open(Device device, const ALCint* attributes) {
    Context context(device ? alcCreateContext(device.get(), attributes) : nullptr);
    return context ? std::make_unique<Mixer>(std::move(device), std::move(context)) : nullptr;
}

Mixer::Mixer(Device device, Context context) : m_device(std::move(device)), m_context(std::move(context)) {
    alcMakeContextCurrent(m_context.get());
    alGenSources(static_cast<ALsizei>(m_voices.size()), m_voices.data());
}

Mixer::~Mixer() {
    alDeleteSources(static_cast<ALsizei>(m_voices.size()), m_voices.data());
    for (const auto& [path, clip] : m_clips)
        alDeleteBuffers(1, &clip.buffer);
    alcMakeContextCurrent(nullptr);
}

const Mixer::Clip& Mixer::Load(std::string_view path) {
    if (const auto found = m_clips.find(path); found != m_clips.end())
        return found->second;
    Clip& clip = m_clips[std::string(path)];
    try {
        const Samples samples = DecodeOgg(ReadAsset(path));
        alGenBuffers(1, &clip.buffer);
        alBufferData(clip.buffer, samples.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.bytes.data(),
                     static_cast<ALsizei>(samples.bytes.size()), static_cast<ALsizei>(samples.rate));
        clip.seconds = static_cast<double>(samples.bytes.size()) / 2 / samples.channels / samples.rate;
    } catch (const std::runtime_error& error) {
        // A game is not worth ending over a sound: the clip stays empty.
        fmt::print(stderr, "Cannot play {}: {}\n", path, error.what());
    }
    return clip;
}

/// A silent voice, or else the one that has been playing longest.
ALuint Mixer::TakeVoice() {
    auto voice = std::ranges::find_if(m_voices, [](ALuint source) {
        ALint state = 0;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        return state != AL_PLAYING;
    });
    if (voice == m_voices.end())
        voice = m_voices.begin();
    std::rotate(voice, voice + 1, m_voices.end());
    alSourceStop(m_voices.back());
    return m_voices.back();
}

void Mixer::Play(std::string_view path, double volume, double startMs) {
    const Clip& clip = Load(path);
    const double start = Limit(startMs / 1000, 0, clip.seconds);
    if (start == clip.seconds || !(volume > 0))
        return;
    const ALuint voice = TakeVoice();
    alSourcei(voice, AL_BUFFER, static_cast<ALint>(clip.buffer));
    alSourcef(voice, AL_GAIN, static_cast<float>(Limit(volume, 0, 1)));
    alSourcef(voice, AL_SEC_OFFSET, static_cast<float>(start));
    alSourcePlay(voice);
}

void Mixer::Render(std::span<float> samples) {
    alcRenderSamplesSOFT(m_device.get(), samples.data(), static_cast<ALCsizei>(samples.size()));
}

} // namespace brisq::backend
