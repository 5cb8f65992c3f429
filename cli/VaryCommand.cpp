/*
 * Parses the arguments of the vary command, turns each variant text into a TVariant with
 * ParseVariant, and has WriteVariants write the variant input files of one input into a folder.
 * The first two plain arguments are the input file and the folder; every later plain argument, and
 * every line of a --from list, is a variant text. The command line and the variants are all
 * checked before anything is written. Each outcome is reported beside the variant with the same
 * index, so the outcomes must come back in the order of the variants.
 */
#include "cli/VaryCommand.h"

#include "cli/ExitCodes.h"
#include "data/TextFile.h"
#include "model/runs/Variants.h"

#include <fstream>
#include <ostream>

namespace varnelux::cli {

namespace fs = std::filesystem;

namespace {

// The variants of a list file: one a line; blank lines and lines starting
// with "#" are skipped.
bool ReadVariantList(const fs::path& file, std::vector<std::string>& texts)
{
    std::ifstream in(file);
    if (!in)
        return false;
    for (std::string line; std::getline(in, line);) {
        const size_t start = line.find_first_not_of(" \t\r");
        if (start == std::string::npos || line[start] == '#')
            continue;
        // Trims blanks, tabs and carriage returns at both ends, so a list with CRLF line ends
        // gives the same texts: "  X \r" becomes "X".
        texts.push_back(line.substr(start, line.find_last_not_of(" \t\r") + 1 - start));
    }
    return true;
}

} // namespace

int VaryCommand(const std::vector<std::string>& arguments, const fs::path& startFolder, std::ostream& out,
                std::ostream& err)
{
    std::vector<std::string> positional, texts;
    for (size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "--from") {
            if (i + 1 == arguments.size()) {
                err << "varnelux-calc: vary --from needs a file of variants (see varnelux-calc --help)\n";
                return ExitUsage;
            }
            // The list path is relative to the start folder; --from may be given more than once,
            // and its texts are added in the order they are met, among those on the line.
            const fs::path list = startFolder / arguments[++i];
            if (!ReadVariantList(list, texts)) {
                err << "varnelux-calc: the list of variants " << arguments[i] << " cannot be read.\n";
                return ExitUsage;
            }
        } else if (arguments[i].size() > 1 && arguments[i].front() == '-' && positional.size() < 2) {
            err << "varnelux-calc: unknown option " << arguments[i] << " of vary (see varnelux-calc --help)\n";
            return ExitUsage;
        } else if (positional.size() < 2) {
            positional.push_back(arguments[i]);
        } else {
            texts.push_back(arguments[i]);
        }
    }
    // A --from list alone may supply all the variants, but an empty list with no variants on the
    // line fails here.
    if (positional.size() < 2 || texts.empty()) {
        err << "varnelux-calc: vary needs an input file, a folder and at least one variant"
               " (see varnelux-calc --help)\n";
        return ExitUsage;
    }
    std::vector<TVariant> variants;
    for (const std::string& text : texts) {
        std::string problem;
        // The first variant that fails to parse stops the command, before the input file is even
        // checked.
        auto variant = ParseVariant(text, problem);
        if (!variant) {
            err << "varnelux-calc: variant " << text << ": " << problem << " (see varnelux-calc --help)\n";
            return ExitUsage;
        }
        variants.push_back(*variant);
    }
    const fs::path input = fs::absolute(startFolder / positional[0]).lexically_normal();
    if (!fs::is_regular_file(input)) {
        err << "varnelux-calc: the input file " << positional[0] << " cannot be read.\n";
        return ExitUsage;
    }
    const fs::path folder = fs::absolute(startFolder / positional[1]).lexically_normal();
    std::vector<TVariantOutcome> outcomes;
    // When writing throws, nothing is reported per variant and the command exits with ExitUsage.
    try {
        outcomes = WriteVariants(input, folder, variants);
    } catch (const TFileError& error) {
        err << "varnelux-calc: " << error.what() << "\n";
        return ExitUsage;
    }
    int status = ExitSuccess;
    for (size_t i = 0; i < outcomes.size(); ++i) {
        const TVariantOutcome& outcome = outcomes[i];
        if (outcome.Written) {
            out << outcome.File.string() << ": " << variants[i].Text << "\n";
            continue;
        }
        // One refused variant sets ExitInputErrors, but the loop goes on so that every variant is
        // still reported.
        status = ExitInputErrors;
        out << outcome.Name << ": refused (" << variants[i].Text << ")\n";
        for (const std::string& problem : outcome.Problems)
            out << "  " << problem << "\n";
    }
    // Printed in every case that gets this far, whether or not any variant was refused.
    out << "Table of the variants: " << (folder / "variants.csv").string() << "\n";
    return status;
}

} // namespace varnelux::cli
