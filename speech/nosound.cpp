// Linked into a program that never plays sound (the command-line tool, which writes speech to
// files): espeak-ng then never touches the sound system.
//
// When espeak-ng sets up its output, for a file as for the speakers, it asks libpcaudio for the
// sound device, and libpcaudio opens a connection to PulseAudio (reading and creating the user's
// ~/.config/pulse) or else ALSA's device to see whether it works. A server that accepts the
// connection and never answers holds that for half a minute. A function of this name in the
// program comes before libpcaudio's in the dynamic linker's search, so espeak-ng's call lands
// here, finds no sound device, and espeak-ng goes on without one.

#include "speech/playback.h"

namespace {

// Runs when the program starts, before main(): say() is refused from then on, since espeak-ng
// would play through the sound device it does not have.
[[maybe_unused]] const bool kPlaybackDisabled = (quillora::speech::detail::disablePlayback(), true);

} // namespace

extern "C" {

struct audio_object;

// libpcaudio's own: the sound device for espeak-ng's output; null for none.
__attribute__((visibility("default"))) audio_object *create_audio_device_object(
    const char * /*device*/, const char * /*applicationName*/, const char * /*description*/)
{
    return nullptr;
}

} // extern "C"
