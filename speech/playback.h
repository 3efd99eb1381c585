#pragma once

/// Whether this process may play sound: only the no-sound object library (see synthesizer.h)
/// turns it off.
namespace quillora::speech::detail {

/// From now on say() fails with NoAudioDevice without asking espeak-ng.
void disablePlayback();

/// False once disablePlayback() ran.
bool playbackEnabled();

} // namespace quillora::speech::detail
