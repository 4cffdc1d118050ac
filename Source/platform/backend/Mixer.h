#pragma once

#include "platform/backend/Handle.h"

#include <al.h>
#include <alc.h>

#include <array>
#include <map>
#include <span>
#include <string>

namespace brisq::backend {

/// An open sound device with its voices and the sounds decoded so far. One exists at a time.
class Mixer {
public:
    /// Null when there is no such device.
    static std::unique_ptr<Mixer> OpenSpeakers();
    static std::unique_ptr<Mixer> OpenLoopback(int sampleRate);

    using Device = Handle<ALCdevice, alcCloseDevice>;
    using Context = Handle<ALCcontext, alcDestroyContext>;
    Mixer(Device device, Context context);
    ~Mixer();

    void Play(std::string_view path, double volume, double startMs);
    /// For the loopback device only.
    void Render(std::span<float> samples);

private:
    struct Clip {
        ALuint buffer = 0;
        double seconds = 0;
    };

    static std::unique_ptr<Mixer> Open(Device device, const ALCint* attributes);
    const Clip& Load(std::string_view path);
    ALuint TakeVoice();

    Device m_device;
    Context m_context;
    std::array<ALuint, 32> m_voices{}; ///< From the longest unused to the last used.
    std::map<std::string, Clip, std::less<>> m_clips;
};

} // namespace brisq::backend
