// Speed of the answer: building its indexes of the bundled list on the first question, and
// answering a name, a name without a line, and a Hawaiian form read back to English.
#include "engine/answer.h"
#include "engine/bundled.h"
#include "engine/bundledanswers.h"
#include "engine/glossary.h"

#include <benchmark/benchmark.h>

namespace {

using namespace quillora;

// A fresh object each time, asked one name: the first question builds both indexes.
void BM_AnswerFirstQuestion(benchmark::State &state)
{
    for (auto _ : state) {
        const NameAnswers answers(bundledNameTable(), bundledGlossary());
        benchmark::DoNotOptimize(answers.hasName("Katherine"));
    }
    state.counters["rows"] = static_cast<double>(bundledNameTable().size());
}
BENCHMARK(BM_AnswerFirstQuestion)->Unit(benchmark::kMillisecond);

void BM_GlossaryParse(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(parseGlossary(bundledGlossaryText()));
    state.counters["lines"] = static_cast<double>(bundledGlossary().size());
}
BENCHMARK(BM_GlossaryParse)->Unit(benchmark::kMicrosecond);

// The answers once the indexes are built, as every search after the first has them.
void answerText(benchmark::State &state, std::string_view text)
{
    const NameAnswers &answers = bundledNameAnswers();
    answers.hasName(text);
    for (auto _ : state)
        benchmark::DoNotOptimize(answers.answerText(text));
}
BENCHMARK_CAPTURE(answerText, name_with_forms, std::string_view("William"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(answerText, name_without_line, std::string_view("Cora"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(answerText, hawaiian_form, std::string_view("Kāwika"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(answerText, two_names, std::string_view("Mary Ann"))
    ->Unit(benchmark::kMicrosecond);

} // namespace
