#pragma once

#include "speech/audio.h"
#include "speech/status.h"

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

/// Speech through espeak-ng's Hawaiian voice.
///
/// espeak-ng keeps its state in globals and is not thread-safe, so every call here takes one
/// process-wide lock and calls from several threads run one after the other. Each call blocks
/// for as long as synthesis (and, for say(), playback) takes: a program with a user interface
/// must call these from a worker thread, never from its user-interface thread. No exception
/// leaves these functions; every failure comes back as a Status. The first call starts
/// espeak-ng, which sets the process's LC_CTYPE locale; the program's own is put back at once.
namespace quillora::speech {

/// The longest text accepted, in bytes: far more than any name, and short enough that no call
/// runs for long.
inline constexpr std::size_t maxTextBytes = 1000;

/// Where espeak-ng's data comes from and which voice speaks.
struct Options
{
    /// The espeak-ng-data folder (the one that holds phontab and lang/); empty for espeak-ng's
    /// own default (ESPEAK_DATA_PATH, else the folder it was built with). espeak-ng cannot be
    /// started twice in one process, so the folder of the first successful start stays in use:
    /// a later call that names another folder fails with Error::DataFolderInUse.
    std::string dataFolder;
    /// The voice's name or language; "haw" is espeak-ng's Hawaiian voice.
    std::string voice = "haw";
};

/// The outcome of synthesize(): the audio when status.ok(), no samples otherwise.
struct Synthesis
{
    Audio audio;
    Status status;
};

/// Speaks `text` (UTF-8) to memory: 16-bit mono samples at espeak-ng's sample rate. A form with
/// ʻokina and kahakō (Kāwika) is said more faithfully than one in plain letters.
///
/// Errors: EmptyText (no letter or digit, as in punctuation, emoji or a zero-width space alone, or
/// no sound came of it; the message quotes the text), TextTooLong (over maxTextBytes),
/// InvalidText (invalid UTF-8 or a NUL), DataMissing, DataFolderInUse, VoiceMissing,
/// SynthesisFailed.
Synthesis synthesize(std::string_view text, const Options &options = {});

/// Speaks `text` on the default audio device through espeak-ng's own audio output, and returns
/// when it has been played. With no audio device it fails with NoAudioDevice at once, and
/// espeak-ng is left ready for the next call; the audio libraries (PulseAudio, ALSA) may print
/// their own complaints on standard error. The other errors are those of synthesize().
Status say(std::string_view text, const Options &options = {});

/// Waits until no call of synthesize() or say() runs in the process, for at most `limit`; true
/// when none runs. A program that quits while a form is said waits with this, and ends without
/// the call when it returns false: a sound server that accepts the connection and never answers
/// holds say() for half a minute, and espeak-ng cannot be stopped in the middle of a call.
bool waitUntilIdle(std::chrono::milliseconds limit);

/// How long a program waits at its end for a form being said (see waitUntilIdle()): longer than
/// the longest form the window says (50 characters, about 4 s of speech) takes, so that a working
/// sound device says it to the end.
inline constexpr std::chrono::milliseconds quitWaitLimit{6000};

/// Speech to a file alone (synthesize()) needs no sound device, but espeak-ng opens the sound
/// system when it starts (it connects to PulseAudio, or opens ALSA's device, and a server that
/// never answers stalls it for half a minute). A program that never plays sound links the
/// quillora::speech_no_sound object library besides quillora::speech: then espeak-ng finds no
/// sound system and leaves it alone, and say() fails with NoAudioDevice.

} // namespace quillora::speech
