#include "data/UDataMod.h"

namespace varnelux {

TDataMod::TDataMod() = default;

std::string TDataMod::GroupFileName(int number)
{
    if (number == 0)
        return "Name0";
    return std::string("Name") + (number < 10 ? "0" : "") + std::to_string(number);
}

void TDataMod::CountPolygons()
{
    NrOfIntPoly = 0;
    NrOfExtPoly = 0;
    for (int k : Kie) {
        if (k == 1)
            ++NrOfIntPoly;
        else if (k == 2)
            ++NrOfExtPoly;
    }
}

} // namespace varnelux
