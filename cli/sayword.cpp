/*
 * Synthesizes speech for the word. For "-" it builds the WAV bytes in memory and writes them
 * through Output; for any other path it writes a WAV file there. A failed synthesis returns its
 * status, with the message replaced by the one meant for the user.
 */
#include "cli/sayword.h"

#include "speech/synthesizer.h"
#include "speech/wavfile.h"

#include <cstdint>
#include <vector>

namespace quillora::cli {

speech::Status writeSpokenWord(std::string_view word, const std::string &path, Output &out)
{
    speech::Synthesis said = speech::synthesize(word);
    if (!said.status.ok()) {
        said.status.message = speech::messageForUser(said.status);
        return said.status;
    }
    if (path != "-")
        return speech::writeWav(path, said.audio);
    const std::vector<std::uint8_t> bytes = speech::wavBytes(said.audio);
    // An empty result from wavBytes() becomes InvalidAudio instead of a zero-length write.
    if (bytes.empty())
        return {speech::Error::InvalidAudio, "There is no audio to write."};
    out.write(std::string_view(reinterpret_cast<const char *>(bytes.data()), bytes.size()));
    return {};
}

} // namespace quillora::cli
