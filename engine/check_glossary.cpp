// Build step: checks the bundled glossary with the parser the program reads it with, and copies
// it where the program embeds it from, so that a bad line stops the build, named, and the
// program never embeds a glossary that was not checked.
//
//   quillora_check_glossary GLOSSARY CHECKED_COPY

#include "engine/glossary.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::cerr << "usage: quillora_check_glossary GLOSSARY CHECKED_COPY\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::string text(std::istreambuf_iterator<char>(in), {});
    if (!in && !in.eof()) {
        std::cerr << "cannot read " << argv[1] << '\n';
        return 1;
    }
    const quillora::ParsedGlossary parsed = quillora::parseGlossary(text);
    if (!parsed.problems.empty()) {
        for (const quillora::GlossaryProblem &problem : parsed.problems)
            std::cerr << argv[1] << ':' << problem.line << ": " << problem.message << '\n';
        std::remove(argv[2]);
        return 1;
    }
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.close();
    if (!out) {
        std::cerr << "cannot write " << argv[2] << '\n';
        std::remove(argv[2]);
        return 1;
    }
    return 0;
}
