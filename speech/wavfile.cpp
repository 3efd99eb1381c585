/*
 * Encodes mono 16-bit samples as a WAV byte image and hands it to replaceFile for an
 * all-or-nothing write. wavBytes builds the header field by field through put16, put32 and putTag,
 * which append little-endian whatever the host's byte order. writeWav turns an empty result into
 * InvalidAudio and a nonzero errno from replaceFile into CannotWriteFile.
 */
#include "speech/wavfile.h"

#include "speech/replacefile.h"

#include <cstring>
#include <limits>
#include <string_view>

namespace quillora::speech {

namespace {

constexpr std::uint32_t kHeaderBytes = 44;
constexpr std::uint16_t kChannels = 1;
constexpr std::uint16_t kBitsPerSample = 16;
// One channel of 16 bits makes 2 bytes per frame, so each sample takes two bytes.
constexpr std::uint16_t kBytesPerFrame = kChannels * kBitsPerSample / 8;
constexpr std::uint16_t kFormatPcm = 1;

void put16(std::vector<std::uint8_t> &out, std::uint16_t value)
{
    out.push_back(static_cast<std::uint8_t>(value & 0xFFU));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void put32(std::vector<std::uint8_t> &out, std::uint32_t value)
{
    // Low half first, so 0x12345678 goes out as 78 56 34 12.
    put16(out, static_cast<std::uint16_t>(value & 0xFFFFU));
    put16(out, static_cast<std::uint16_t>(value >> 16));
}

void putTag(std::vector<std::uint8_t> &out, std::string_view tag)
{
    out.insert(out.end(), tag.begin(), tag.end());
}

} // namespace

std::vector<std::uint8_t> wavBytes(const Audio &audio)
{
    // Keeps every size written into the header, the RIFF size of 36 plus the data included, within
    // 32 bits.
    constexpr std::uint64_t kMaxDataBytes
        = std::numeric_limits<std::uint32_t>::max() - kHeaderBytes;
    const std::uint64_t dataBytes = std::uint64_t{audio.samples.size()} * kBytesPerFrame;
    if (audio.sampleRate <= 0 || dataBytes > kMaxDataBytes)
        return {};
    const auto rate = static_cast<std::uint32_t>(audio.sampleRate);

    std::vector<std::uint8_t> out;
    out.reserve(kHeaderBytes + dataBytes);
    putTag(out, "RIFF");
    // Counts everything after the first 8 bytes: with 100 samples, 36 + 200 = 236.
    put32(out, static_cast<std::uint32_t>(kHeaderBytes - 8 + dataBytes));
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16); // the size of the PCM format block
    put16(out, kFormatPcm);
    put16(out, kChannels);
    put32(out, rate);
    put32(out, rate * kBytesPerFrame); // bytes per second
    put16(out, kBytesPerFrame);
    put16(out, kBitsPerSample);
    putTag(out, "data");
    put32(out, static_cast<std::uint32_t>(dataBytes));
    for (const std::int16_t sample : audio.samples)
        put16(out, static_cast<std::uint16_t>(sample)); // two's complement, low byte first
    return out;
}

Status writeWav(const std::string &path, const Audio &audio)
{
    try {
        const std::vector<std::uint8_t> bytes = wavBytes(audio);
        // A sample rate of zero or less, or oversized data, arrives here as an empty vector.
        if (bytes.empty())
            return {Error::InvalidAudio, "There is no audio to write."};
        if (const int error = replaceFile(path, bytes.data(), bytes.size()); error != 0) {
            return {
                Error::CannotWriteFile, "Cannot write " + path + ": " + std::strerror(error) + "."};
        }
        return {};
    } catch (const std::exception &error) {
        return {Error::CannotWriteFile, "Cannot write " + path + ": " + error.what() + "."};
    }
}

} // namespace quillora::speech
