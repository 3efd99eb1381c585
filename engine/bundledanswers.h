#pragma once

#include "engine/answer.h"
#include "engine/glossary.h"

#include <string_view>

namespace quillora {

/// The bundled glossary of Hawaiian words (resources/glossary.tsv, checked when the program is
/// built), parsed on the first call; every call returns the same glossary.
const Glossary &bundledGlossary();

/// The glossary text as embedded.
std::string_view bundledGlossaryText();

/// The answers of the bundled name table and glossary. The first call makes the object in
/// constant time; its indexes are built on its first question. Every call returns the same
/// object.
const NameAnswers &bundledNameAnswers();

} // namespace quillora
