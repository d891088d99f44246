// The agreement table computed here must read, text for text, as the reference computed on
// x86-64 Linux. The same source runs natively, on aarch64 Linux and on Windows: a compiler that
// fuses a multiply and an add, or a C++ library that parses or writes a number differently, shows
// up as a differing text under the name of its case.
//
// To write a new reference after a deliberate change of results, on x86-64 Linux:
//   QUARN_AGREEMENT_WRITE=1 build/tests/commands/commands_agreement_test
// and review the difference of tests/data/agreement_expected.txt before committing it.
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string_view>

#include <gtest/gtest.h>

#include "calculation_sheet/calculation_sheet.h"
#include "tests/commands/agreement_table.h"

namespace quarn::testing {
namespace {

const std::string kReferenceFile = std::string(QUARN_TEST_DATA) + "/agreement_expected.txt";

#if defined(__x86_64__) && defined(__linux__)
constexpr bool kOnReferencePlatform = true;
#else
constexpr bool kOnReferencePlatform = false;
#endif

// One record a line: key, tab, text. The sheet's CRLF, and any tab or backslash, are escaped so
// that the file stays one record a line and keeps no carriage return of its own.
std::string Escape(std::string_view text)
{
    std::string out;
    for (const char ch : text) {
        switch (ch) {
        case '\\':
            out += "\\\\";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\n':
            out += "\\n";
            break;
        default:
            out += ch;
        }
    }
    return out;
}

std::string Unescape(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        switch (text[++i]) {
        case 't':
            out += '\t';
            break;
        case 'r':
            out += '\r';
            break;
        case 'n':
            out += '\n';
            break;
        default:
            out += text[i];
        }
    }
    return out;
}

void WriteReference(const std::vector<AgreementRecord> &records)
{
    std::ofstream file(kReferenceFile, std::ios::binary | std::ios::trunc);
    file
        << "# Result texts of the agreement table (tests/commands/agreement_table.cpp), computed on"
           " x86-64 Linux.\n"
           "# One record a line: key, a tab, the text; \\\\ \\t \\r \\n stand for a backslash,"
           " tab, CR and LF.\n"
           "# Written by QUARN_AGREEMENT_WRITE=1 commands_agreement_test; never edit by hand.\n";
    for (const AgreementRecord &record : records)
        file << record.key << '\t' << Escape(record.text) << '\n';
}

std::vector<AgreementRecord> ReadReference()
{
    std::ifstream file(kReferenceFile, std::ios::binary);
    std::vector<AgreementRecord> records;
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line.front() == '#')
            continue;
        const std::size_t tab = line.find('\t');
        if (tab == std::string::npos) {
            ADD_FAILURE() << "reference line without a tab: " << line;
            continue;
        }
        records.push_back({ line.substr(0, tab), Unescape(line.substr(tab + 1)) });
    }
    return records;
}

// For a sheet, the first line that differs says more than two texts of 39 lines each.
std::string FirstDifferentLine(const std::string &actual, const std::string &expected)
{
    std::size_t line = 1;
    std::size_t a = 0;
    std::size_t e = 0;
    while (true) {
        const std::size_t aEnd = std::min(actual.find(kCrlf, a), actual.size());
        const std::size_t eEnd = std::min(expected.find(kCrlf, e), expected.size());
        const std::string_view aLine = std::string_view(actual).substr(a, aEnd - a);
        const std::string_view eLine = std::string_view(expected).substr(e, eEnd - e);
        if (aLine != eLine || aEnd == actual.size() || eEnd == expected.size()) {
            std::ostringstream out;
            out << "line " << line << ": \"" << Escape(aLine) << "\", reference \"" << Escape(eLine)
                << "\"";
            return out.str();
        }
        a = aEnd + kCrlf.size();
        e = eEnd + kCrlf.size();
        ++line;
    }
}

TEST(Agreement, EveryTextReadsAsOnTheReferencePlatform)
{
    const std::vector<AgreementRecord> records = ComputeAgreementTable();
    std::set<std::string> keys;
    for (const AgreementRecord &record : records)
        ASSERT_TRUE(keys.insert(record.key).second) << "two cases share the key " << record.key;

    if (std::getenv("QUARN_AGREEMENT_WRITE")) {
        ASSERT_TRUE(kOnReferencePlatform) << "the reference texts are computed on x86-64 Linux";
        WriteReference(records);
        GTEST_SKIP() << "wrote " << records.size() << " records to " << kReferenceFile;
    }

    const std::vector<AgreementRecord> reference = ReadReference();
    ASSERT_FALSE(reference.empty()) << "no reference texts in " << kReferenceFile;
    std::map<std::string, std::string> expected;
    for (const AgreementRecord &record : reference)
        expected.emplace(record.key, record.text);

    for (const AgreementRecord &record : records) {
        const auto found = expected.find(record.key);
        if (found == expected.end()) {
            ADD_FAILURE() << record.key << " is not in the reference";
            continue;
        }
        if (record.text == found->second)
            continue;
        if (record.text.find(kCrlf) != std::string::npos)
            ADD_FAILURE() << record.key << " differs at "
                          << FirstDifferentLine(record.text, found->second);
        else
            ADD_FAILURE() << record.key << " reads \"" << Escape(record.text) << "\", reference \""
                          << Escape(found->second) << "\"";
    }
    for (const AgreementRecord &record : reference)
        EXPECT_TRUE(keys.count(record.key))
            << record.key << " of the reference is no longer computed";
}

} // namespace
} // namespace quarn::testing
