/*
 * Passes the result banners and each season's records straight on to the output-block writers.
 */
#include "model/ResultRecords.h"

#include "model/OutputBlock.h"

namespace varnelux {

void WriteResultBanners(TResultFiles& files)
{
    WriteOutputBanner(files);
}

void WriteSeasonRecords(TResultFiles& files, const TModelState& state, int p, int s, int year)
{
    WriteOutputBlock(files, state, p, s, year);
}

} // namespace varnelux
