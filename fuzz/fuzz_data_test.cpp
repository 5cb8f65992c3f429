// The input file as a calculation run reads it: the data test with every
// check and the polygon geometry, for a first year and again, on the state it
// left, as a later year of a series that carries the initial state over.
#include "fuzz/FuzzSupport.h"
#include "model/datatest/DataTest.h"

#include <cmath>
#include <cstdlib>

using namespace varnelux;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text = fuzz::AsText(data, size);
    TModelState state;
    for (bool laterYear : {false, true}) {
        TTextReader reader("fuzz.inp", text);
        std::vector<std::string> lines;
        try {
            if (!TDataTest(reader, state, laterYear, lines).Run())
                return 0;
        } catch (const TFileError&) {
            return 0;
        }
        // Input that passes every check gives areas that are numbers.
        if (lines.empty())
            for (int p = 1; p <= state.NrOfIntPoly; ++p)
                if (!std::isfinite(state.Area[p]))
                    std::abort();
    }
    return 0;
}
