/*
 * Calls the writers of the output block, the frequency file and the flow file, always in that
 * order, for banners and for season records alike.
 */
#include "model/results/ResultRecords.h"

#include "model/results/FlowFile.h"
#include "model/results/FrequencyFile.h"
#include "model/results/OutputBlock.h"

namespace varnelux {

void WriteResultBanners(TResultFiles& files)
{
    WriteOutputBanner(files);
    WriteFrequencyBanner(files);
    WriteFlowBanner(files);
}

void WriteSeasonRecords(TResultFiles& files, const TModelState& state, int p, int s, int year)
{
    WriteOutputBlock(files, state, p, s, year);
    WriteFrequencyRecord(files, state, p, s, year);
    WriteFlowRecord(files, state, p, s, year);
}

} // namespace varnelux
