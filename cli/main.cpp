// quillora-lookup: the name search of the desktop application, for scripts and batch work.

#include "cli/input.h"
#include "cli/listfile.h"
#include "cli/namelist.h"
#include "cli/options.h"
#include "cli/output.h"
#include "cli/resultprinter.h"
#include "cli/sayword.h"
#include "engine/bundled.h"
#include "engine/lookup.h"
#include "engine/normalize.h"
#include "engine/stringutils.h"
#include "engine/transliterate.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace quillora;

constexpr int kExitSuccess = 0;
constexpr int kExitInputError = 1;
constexpr int kExitUsage = 2;

void printError(const std::string &message)
{
    std::fprintf(stderr, "quillora-lookup: %s\n", message.c_str());
}

/// Calls `handle(name, input)` for each operand, expanding "-" into the lines of standard input;
/// `input` is the reader a line came from, or null. Output goes out in large blocks; when a
/// person is typing or reading (a terminal at either end), after every name. False when
/// standard input failed, with the message printed.
template <typename Handle>
bool forEachName(const std::vector<std::string> &operands, cli::Output &out, Handle handle)
{
    const bool interactive = ::isatty(STDIN_FILENO) != 0 || ::isatty(STDOUT_FILENO) != 0;
    cli::LineReader input(STDIN_FILENO);
    for (const std::string &operand : operands) {
        if (operand != "-") {
            if (!handle(std::string_view(operand), static_cast<cli::LineReader *>(nullptr)))
                return false;
            continue;
        }
        while (const auto line = input.next()) {
            if (!handle(*line, &input))
                return false;
            if (interactive)
                out.flush();
        }
        if (!input.error().empty()) {
            printError(input.error());
            return false;
        }
    }
    return true;
}

bool readsStandardInput(const cli::Options &options)
{
    return std::find(options.operands.begin(), options.operands.end(), "-")
        != options.operands.end();
}

/// The table a search runs on: the bundled one (built with the program), or the list of
/// --names, whose index is built when it fits the list's memory and pays: at once for a list
/// of at most kSmallList rows, whose index takes milliseconds; for a larger one, after the
/// first kScansBeforeIndex names, each searched by scanning the list (building the index costs
/// about as much as 35 scans). Otherwise every search scans: the same rows, slower.
class SearchTable
{
public:
    static constexpr std::size_t kSmallList = 100'000;
    static constexpr std::size_t kScansBeforeIndex = 32;

    /// False when the list was refused, with the reason printed.
    bool load(const cli::Options &options)
    {
        if (!options.namesFile) {
            m_table = bundledNameTable();
            return true;
        }
        cli::LoadedList list = cli::loadNameList(*options.namesFile);
        if (!list.table) {
            printError(list.error);
            return false;
        }
        for (const std::string &note : list.notes)
            printError("note: " + note);
        m_table = std::move(*list.table);
        m_indexBudget = list.indexBudget;
        m_mayIndex = true;
        if (m_table.size() <= kSmallList)
            index();
        return true;
    }

    const NameTable &table() const { return m_table; }

    /// Called after each search.
    void searched()
    {
        if (m_mayIndex && ++m_scans >= kScansBeforeIndex)
            index();
    }

private:
    void index()
    {
        m_mayIndex = false;
        if (auto indexed = m_table.withIndexWithin(m_indexBudget))
            m_table = std::move(*indexed);
    }

    NameTable m_table;
    std::size_t m_indexBudget = 0;
    std::size_t m_scans = 0;
    bool m_mayIndex = false;
};

int runSearch(const cli::Options &options, cli::Output &out)
{
    SearchTable search;
    if (!search.load(options))
        return kExitInputError;
    // The printer reads the table in its place, which takes the index once it is built.
    cli::ResultPrinter printer(
        out, search.table(), options.details ? cli::Columns::Details : cli::Columns::Basic);
    LookupResult result;
    bool first = true;
    const bool ok
        = forEachName(options.operands, out, [&](std::string_view name, cli::LineReader *input) {
              const NameTable &table = search.table();
              // A line of megabytes is given over to the result rather than copied into it, when it
              // is the name as searched (in NFC) and so also the query to print.
              constexpr std::size_t kLongLine = std::size_t{1} << 20;
              if (input != nullptr && name.size() > kLongLine && !text::mayChangeUnderNfc(name)) {
                  lookupOwnedName(table, input->takeLine(), result);
                  name = result.typedName();
              } else {
                  lookupName(table, name, result);
              }
              if (options.tsv) {
                  printer.printTsv(name, result);
              } else {
                  if (!first)
                      out.put('\n');
                  printer.printTable(result);
              }
              first = false;
              search.searched();
              return true;
          });
    return ok ? kExitSuccess : kExitInputError;
}

template <typename Measure>
int runPerName(const cli::Options &options, cli::Output &out, Measure measure)
{
    const bool ok = forEachName(options.operands, out, [&](std::string_view name, auto) {
        cli::writeRecord(out, {measure(name)});
        return true;
    });
    return ok ? kExitSuccess : kExitInputError;
}

int runDistance(const cli::Options &options, cli::Output &out)
{
    if (options.operands.size() == 2) {
        const auto &operands = options.operands;
        out.write(std::to_string(StringUtils::EditDistance(operands[0], operands[1])));
        out.put('\n');
        return kExitSuccess;
    }
    std::size_t lineNumber = 0;
    const bool ok = forEachName(options.operands, out, [&](std::string_view line, auto) {
        ++lineNumber;
        // An empty line is two empty names, as it is one empty name to the other modes.
        const std::size_t tab = line.find('\t');
        const char *fault = nullptr;
        if (tab == std::string_view::npos && !line.empty())
            fault = " has no tab between A and B";
        else if (tab != std::string_view::npos
            && line.find('\t', tab + 1) != std::string_view::npos)
            fault = " has more than one tab: give A<TAB>B";
        if (fault != nullptr) {
            out.flush(); // the lines before it were answered
            printError("standard input line " + std::to_string(lineNumber) + fault);
            return false;
        }
        const std::string_view a = line.substr(0, tab);
        const std::string_view b
            = tab == std::string_view::npos ? std::string_view() : line.substr(tab + 1);
        out.write(std::to_string(StringUtils::EditDistance(a, b)));
        out.put('\n');
        return true;
    });
    return ok ? kExitSuccess : kExitInputError;
}

int runSay(const cli::Options &options, cli::Output &out)
{
    const speech::Status status = cli::writeSpokenWord(*options.sayWord, *options.wavFile, out);
    if (!status.ok()) {
        printError(status.message);
        return kExitInputError;
    }
    return kExitSuccess;
}

int run(const cli::Options &options, cli::Output &out)
{
    switch (options.mode) {
    case cli::Mode::Help:
        out.write(cli::usageText());
        return kExitSuccess;
    case cli::Mode::Version:
        out.write("quillora-lookup (Quillora) " QUILLORA_VERSION "\n");
        return kExitSuccess;
    case cli::Mode::Search:
        return runSearch(options, out);
    case cli::Mode::Key:
        return runPerName(
            options, out, [](std::string_view name) { return StringUtils::Soundex(name, true); });
    case cli::Mode::Translate:
        return runPerName(options, out, [](std::string_view name) { return Translate(name); });
    case cli::Mode::Distance:
        return runDistance(options, out);
    case cli::Mode::Say:
        return runSay(options, out);
    }
    return kExitSuccess;
}

} // namespace

int main(int argc, char *argv[])
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const cli::ParseResult parsed = cli::parseArguments(arguments);
    if (!parsed.options) {
        printError(parsed.error);
        std::fputs(cli::tryHelpText().c_str(), stderr);
        return kExitUsage;
    }
    const cli::Options &options = *parsed.options;
    // A list and the names both from standard input would split one input between them.
    if (options.mode == cli::Mode::Search && options.namesFile && readsStandardInput(options)
        && cli::isStandardInput(*options.namesFile)) {
        printError(
            "--names " + *options.namesFile + " and a NAME of - cannot both read standard input");
        std::fputs(cli::tryHelpText().c_str(), stderr);
        return kExitUsage;
    }
    const bool namesAreNames = options.mode == cli::Mode::Search || options.mode == cli::Mode::Key
        || options.mode == cli::Mode::Translate;
    for (const std::string &operand : options.operands) {
        if (!namesAreNames)
            break;
        if (const auto note = cli::fileOperandNote(arguments, operand))
            printError("note: " + *note);
    }
    cli::Output out(STDOUT_FILENO);
    try {
        const int status = run(options, out);
        out.flush();
        return status;
    } catch (const cli::WriteError &error) {
        printError(std::string("cannot write standard output: ") + error.what());
        return kExitInputError;
    }
}
