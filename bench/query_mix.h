#pragma once

// The names the search benchmarks type: English names of a list, one in five with one random
// edit (a letter inserted, dropped or replaced), drawn from a fixed seed so that every machine
// and every run types the same ones.

#include "engine/nametable.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace quillora::bench {

/// splitmix64: a small generator of our own, the same everywhere (no library distributions).
class Random
{
public:
    explicit Random(std::uint64_t seed)
        : m_state(seed)
    { }

    std::uint64_t next()
    {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27U)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31U);
    }
    std::size_t below(std::size_t bound) { return static_cast<std::size_t>(next() % bound); }

private:
    std::uint64_t m_state;
};

inline constexpr std::uint64_t kQueryMixSeed = 20261211;
inline constexpr std::size_t kQueryMixSize = 10'000;

/// `count` names: each the English name of a random row of `table`; one in five, when it is
/// plain ASCII, with a random lower-case letter inserted, one letter dropped or one replaced.
inline std::vector<std::string> queryMix(const NameTable &table, std::size_t count = kQueryMixSize)
{
    Random random(kQueryMixSeed);
    std::vector<std::string> names;
    names.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t row = random.below(table.size());
        std::string name(table.english(row));
        if (random.below(5) == 0 && table.englishIsAscii(row) && !name.empty()) {
            const char letter = static_cast<char>('a' + random.below(26));
            switch (random.below(3)) {
            case 0:
                name.insert(
                    name.begin() + static_cast<std::ptrdiff_t>(random.below(name.size() + 1)),
                    letter);
                break;
            case 1:
                name.erase(random.below(name.size()), 1);
                break;
            default:
                name[random.below(name.size())] = letter;
                break;
            }
        }
        names.push_back(std::move(name));
    }
    return names;
}

} // namespace quillora::bench
