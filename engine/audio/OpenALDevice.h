#pragma once
// An OpenAL Soft device with its context and the EFX low-pass entry points: either the default
// output device or a loopback device that mixes into memory when asked (no hardware needed).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

namespace skyrun {

class OpenALDevice {
public:
    // The default output; nullptr with the reason in `error` when none opens.
    static std::unique_ptr<OpenALDevice> OpenDefault(std::string& error);
    // A stereo 16-bit loopback device at `sampleRate`; nullptr with the reason in `error`.
    static std::unique_ptr<OpenALDevice> OpenLoopback(int sampleRate, std::string& error);
    ~OpenALDevice();
    OpenALDevice(const OpenALDevice&) = delete;
    OpenALDevice& operator=(const OpenALDevice&) = delete;

    // Makes this device's context the current one (several devices may live in one process).
    void MakeCurrent() const;
    const std::string& deviceName() const { return name_; }
    // False when the device went away (unplugged, server gone).
    bool connected() const;

    // Loopback only: mixes the next `frames` stereo frames (empty on a real device).
    std::vector<std::int16_t> Render(int frames) const;

    // EFX filters; all null when the device has no EFX.
    bool hasFilters() const { return genFilters != nullptr; }
    LPALGENFILTERS genFilters = nullptr;
    LPALDELETEFILTERS deleteFilters = nullptr;
    LPALFILTERI filteri = nullptr;
    LPALFILTERF filterf = nullptr;

private:
    OpenALDevice(ALCdevice* device, std::string name);
    bool CreateContext(const ALCint* attributes, std::string& error);
    void LoadFilters();

    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
    std::string name_;
    LPALCRENDERSAMPLESSOFT render_ = nullptr;
};

}  // namespace skyrun
