// A fixed table of design cases whose result texts must read the same on every processor and
// operating system the engine is built for.
#pragma once

#include <string>
#include <vector>

namespace quarn::testing {

// One text the engineer would see, named by its case and the field or sheet that shows it.
struct AgreementRecord
{
    std::string key;
    std::string text;
};

// Every case of the table computed through the engine, in a fixed order, each key once.
std::vector<AgreementRecord> ComputeAgreementTable();

} // namespace quarn::testing
