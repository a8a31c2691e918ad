/*
 * Opens an OpenAL device, creates its context and loads the filter functions, either for real
 * output or for rendering into memory. Both open functions wrap the raw device in an OpenALDevice
 * before the later steps that can fail, so an early return lets the destructor close it.
 * CreateContext makes the context current before LoadFilters, because the filter functions are
 * looked up through the current context.
 */
#include "engine/audio/OpenALDevice.h"

namespace skyrun {

OpenALDevice::OpenALDevice(ALCdevice* device, std::string name)
    : device_(device), name_(std::move(name)) {}

OpenALDevice::~OpenALDevice() {
    if (context_) {
        // A current context cannot be destroyed, so it is unset first, but only if it is this one;
        // another device's context stays current.
        if (alcGetCurrentContext() == context_) alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
    }
    // Closed last, because a device that still has a context refuses to close.
    if (device_) alcCloseDevice(device_);
}

std::unique_ptr<OpenALDevice> OpenALDevice::OpenDefault(std::string& error) {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        error = "no output device could be opened";
        return nullptr;
    }
    const ALCchar* name = alcGetString(device, ALC_DEVICE_SPECIFIER);
    std::unique_ptr<OpenALDevice> opened(new OpenALDevice(device, name ? name : "default"));
    if (!opened->CreateContext(nullptr, error)) return nullptr;
    return opened;
}

std::unique_ptr<OpenALDevice> OpenALDevice::OpenLoopback(int sampleRate, std::string& error) {
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto supported = reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(
        alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
    auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(
        alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    // A missing entry point leaves the device null, so it takes the same error path as a failed
    // open.
    ALCdevice* device = open && supported && render ? open(nullptr) : nullptr;
    if (!device) {
        error = "OpenAL has no loopback device";
        return nullptr;
    }
    std::unique_ptr<OpenALDevice> opened(new OpenALDevice(device, "loopback"));
    if (!supported(device, sampleRate, ALC_STEREO_SOFT, ALC_SHORT_SOFT)) {
        error = "the loopback device cannot render 16-bit stereo at " + std::to_string(sampleRate);
        return nullptr;
    }
    // Pairs of attribute and value, ended by a single 0.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_SHORT_SOFT,
                                 ALC_FREQUENCY,
                                 sampleRate,
                                 0};
    if (!opened->CreateContext(attributes, error)) return nullptr;
    // Set only here, so Render returns nothing on a default output.
    opened->render_ = render;
    return opened;
}

bool OpenALDevice::CreateContext(const ALCint* attributes, std::string& error) {
    context_ = alcCreateContext(device_, attributes);
    if (!context_) {
        error = "the device '" + name_ + "' gave no context";
        return false;
    }
    MakeCurrent();
    LoadFilters();
    return true;
}

void OpenALDevice::LoadFilters() {
    if (!alcIsExtensionPresent(device_, "ALC_EXT_EFX")) return;
    genFilters = reinterpret_cast<LPALGENFILTERS>(alGetProcAddress("alGenFilters"));
    deleteFilters = reinterpret_cast<LPALDELETEFILTERS>(alGetProcAddress("alDeleteFilters"));
    filteri = reinterpret_cast<LPALFILTERI>(alGetProcAddress("alFilteri"));
    filterf = reinterpret_cast<LPALFILTERF>(alGetProcAddress("alFilterf"));
    // hasFilters looks at genFilters alone, so clearing it turns filtering off when any of the
    // four is missing.
    if (!genFilters || !deleteFilters || !filteri || !filterf) genFilters = nullptr;
}

void OpenALDevice::MakeCurrent() const {
    if (alcGetCurrentContext() != context_) alcMakeContextCurrent(context_);
}

bool OpenALDevice::connected() const {
    // Without this extension a loss cannot be detected, so the device counts as connected.
    if (!alcIsExtensionPresent(device_, "ALC_EXT_disconnect")) return true;
    ALCint connected = ALC_TRUE;
    alcGetIntegerv(device_, ALC_CONNECTED, 1, &connected);
    return connected == ALC_TRUE;
}

std::vector<std::int16_t> OpenALDevice::Render(int frames) const {
    if (!render_ || frames <= 0) return {};
    MakeCurrent();
    // Two samples per stereo frame: 512 frames need 1024 values.
    std::vector<std::int16_t> samples(static_cast<std::size_t>(frames) * 2);
    render_(device_, samples.data(), frames);
    return samples;
}

}  // namespace skyrun
