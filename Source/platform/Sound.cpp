#include "platform/Sound.h"

#include "platform/Assert.h"
#include "platform/AssetLibrary.h"
#include "platform/backend/Mixer.h"
#include "platform/backend/Services.h"

namespace brisq {
namespace {

std::unique_ptr<backend::Mixer> mixer;
std::function<void(std::string_view, double)> playObserver;

} // namespace

void backend::OpenSpeakers() {
    mixer = Mixer::OpenSpeakers();
}

void backend::CloseSoundDevice() {
    mixer.reset();
}

void Sound::Play(std::string_view path, double volume, double startMs) {
    if (playObserver)
        playObserver(path, volume);
    // Without a device nothing else would notice a misnamed sound.
    if (AssetLibrary::IsLoaded() && !AssetLibrary::Exists(path))
        return;
    if (mixer)
        mixer->Play(path, volume, startMs);
}

void Sound::SetObserver(std::function<void(std::string_view, double)> observer) {
    playObserver = std::move(observer);
}

Sound::Loopback::Loopback() {
    backend::CloseSoundDevice();
    mixer = backend::Mixer::OpenLoopback(SAMPLE_RATE);
    BRISQ_ASSERT(mixer);
}

Sound::Loopback::~Loopback() {
    backend::CloseSoundDevice();
}

std::vector<float> Sound::Loopback::Listen(int milliseconds) {
    BRISQ_ASSERT(mixer);
    std::vector<float> samples(static_cast<size_t>(milliseconds) * SAMPLE_RATE / 1000);
    mixer->Render(samples);
    return samples;
}

} // namespace brisq
