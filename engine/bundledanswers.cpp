#include "engine/bundledanswers.h"

#include "engine/bundled.h"

// The checked glossary that glossary_resource.S embeds with .incbin.
extern "C" const char quillora_glossary_begin[];
extern "C" const char quillora_glossary_end[];

namespace quillora {

std::string_view bundledGlossaryText()
{
    return {quillora_glossary_begin,
        static_cast<std::size_t>(quillora_glossary_end - quillora_glossary_begin)};
}

const Glossary &bundledGlossary()
{
    // The build refused a glossary with a bad line, so every line is taken.
    static const Glossary glossary = parseGlossary(bundledGlossaryText()).glossary;
    return glossary;
}

const NameAnswers &bundledNameAnswers()
{
    static const NameAnswers answers(bundledNameTable(), bundledGlossary());
    return answers;
}

} // namespace quillora
