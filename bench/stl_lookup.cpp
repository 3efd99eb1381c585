// The command line's search written the plain way, the peer that bench/lookup_throughput.sh
// measures quillora-lookup against: the list read with std::ifstream, the search of
// minimal_lookup.h, names read with std::getline, rows written through std::cout. Its output is
// that of `quillora-lookup --tsv --names LIST -` for the same list and names.
//
//   stl_lookup LIST < NAMES > ROWS
#include "bench/minimal_lookup.h"
#include "engine/utf8.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The escaping of every output of quillora-lookup: \\ \t \n \r, and \xHH for any other control
// character and any byte outside well-formed UTF-8.
std::string escaped(std::string_view field)
{
    std::string out;
    for (std::size_t i = 0; i < field.size();) {
        const auto byte = static_cast<unsigned char>(field[i]);
        const char *letter = byte == '\\' ? "\\\\"
            : byte == '\t'                ? "\\t"
            : byte == '\n'                ? "\\n"
            : byte == '\r'                ? "\\r"
                                          : nullptr;
        if (letter != nullptr) {
            out += letter;
            ++i;
            continue;
        }
        const quillora::utf8::Decoded decoded = quillora::utf8::decodeFirst(field.substr(i));
        const bool control
            = decoded.codePoint < 0x20 || (decoded.codePoint >= 0x7F && decoded.codePoint <= 0x9F);
        if (!control && !quillora::utf8::isRawByte(decoded.codePoint)) {
            out += field.substr(i, decoded.size);
            i += decoded.size;
            continue;
        }
        const std::size_t size = quillora::utf8::isRawByte(decoded.codePoint) ? 1 : decoded.size;
        for (std::size_t b = 0; b < size; ++b) {
            static const char kDigits[] = "0123456789ABCDEF";
            const auto value = static_cast<unsigned char>(field[i + b]);
            out += "\\x";
            out += kDigits[value >> 4U];
            out += kDigits[value & 0xFU];
        }
        i += size;
    }
    return out;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::cerr << "usage: stl_lookup LIST < NAMES > ROWS\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::string list(std::istreambuf_iterator<char>(in), {});
    const quillora::bench::MinimalLookup search(list);

    std::ios::sync_with_stdio(false);
    std::vector<quillora::bench::MinimalLookup::Row> rows;
    std::string typedName;
    std::string letterByLetter;
    for (std::string name; std::getline(std::cin, name);) {
        if (!name.empty() && name.back() == '\r')
            name.pop_back();
        search.lookup(name, rows, typedName, letterByLetter);
        const std::string query = escaped(name);
        for (const auto &row : rows) {
            const char *mark = row.kind == quillora::MatchKind::Exact ? "+" : "";
            std::cout << query << '\t' << mark << '\t' << escaped(row.english) << '\t'
                      << escaped(row.hawaiian) << '\n';
        }
        std::cout << query << "\t-\t" << escaped(typedName) << '\t' << escaped(letterByLetter)
                  << '\n';
    }
    return std::cout.flush() ? 0 : 1;
}
