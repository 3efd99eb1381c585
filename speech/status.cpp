/*
 * Appends a hint about where the Hawaiian voice's data comes from to messages for missing data or
 * voice.
 */
#include "speech/status.h"

namespace quillora::speech {

std::string messageForUser(const Status &status)
{
    if (status.error == Error::DataMissing || status.error == Error::VoiceMissing)
        return status.message
            + " The Hawaiian voice comes with Debian's espeak-ng-data package; ESPEAK_DATA_PATH "
              "may name another data folder.";
    return status.message;
}

} // namespace quillora::speech
