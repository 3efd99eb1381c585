// The names of bench/query_mix.h, for the throughput script; and the same searches run in a
// loop, for instruction counts under callgrind.
//
//   quillora_query_mix names [COUNT]          print COUNT names of the mix (10,000), one a line
//   quillora_query_mix search WHICH [ROUNDS]  search the mix ROUNDS times (1) with WHICH:
//                                             engine (the bundled table), list (its lines parsed
//                                             at run time) or minimal (the peer)
#include "bench/query_mix.h"

#include "bench/minimal_lookup.h"
#include "engine/bundled.h"
#include "engine/lookup.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

using namespace quillora;

namespace {

int usage()
{
    std::fputs(
        "usage: quillora_query_mix names [COUNT] | search engine|list|minimal [ROUNDS]\n", stderr);
    return 2;
}

std::size_t count(int argc, char *argv[], int at, std::size_t fallback)
{
    return argc > at ? static_cast<std::size_t>(std::strtoull(argv[at], nullptr, 10)) : fallback;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2)
        return usage();
    const std::string_view command = argv[1];
    if (command == "names") {
        for (const std::string &name :
            bench::queryMix(bundledNameTable(), count(argc, argv, 2, bench::kQueryMixSize)))
            std::printf("%s\n", name.c_str());
        return 0;
    }
    if (command != "search" || argc < 3)
        return usage();
    const std::string_view which = argv[2];
    const std::size_t rounds = count(argc, argv, 3, 1);
    const std::vector<std::string> names = bench::queryMix(bundledNameTable());
    std::size_t rows = 0;
    if (which == "engine" || which == "list") {
        const NameTable table = which == "engine"
            ? bundledNameTable()
            : parseNameList(std::string(bundledNameTable().text()));
        LookupResult result;
        for (std::size_t round = 0; round < rounds; ++round) {
            for (const std::string &name : names) {
                lookupName(table, name, result);
                for (const ResultRow row : result)
                    rows += row.english.size() + row.hawaiian.size();
            }
        }
    } else if (which == "minimal") {
        const std::string text(bundledNameTable().text());
        const bench::MinimalLookup minimal(text);
        std::vector<bench::MinimalLookup::Row> found;
        std::string typedName;
        std::string letterByLetter;
        for (std::size_t round = 0; round < rounds; ++round) {
            for (const std::string &name : names) {
                minimal.lookup(name, found, typedName, letterByLetter);
                for (const bench::MinimalLookup::Row &row : found)
                    rows += row.english.size() + row.hawaiian.size();
                rows += typedName.size() + letterByLetter.size();
            }
        }
    } else {
        return usage();
    }
    std::printf("%zu\n", rows);
    return 0;
}
