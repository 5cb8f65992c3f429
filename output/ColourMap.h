// Colour maps: the network map with every internal polygon filled in the
// colour of the class of one value, and the legend of the classes under it.
// The output maps colour one quantity of a season's selection; the input
// maps the surface level or the aquifer conductivity of the data set.
#pragma once

#include "data/UDataMod.h"
#include "output/ClassLimits.h"

#include <filesystem>

namespace varnelux {

// The network of the input file beside an output file (same name, ".inp"),
// read with the checked reader and its neighbours put in clockwise order for
// drawing; InputFileName becomes the output file's name. Throws TFileError:
// "The input file … could not be found. Output data cannot be retrieved."
// when it is missing, or the reader's or the network check's message.
TDataMod MapNetwork(const std::filesystem::path& outputFile);

// Quantity k of a per-season selection on the network.
TNetworkPicture OutputColourMap(const TDataMod& network, const TOutputValues& values, int k,
                                const TClassLimits& limits, bool showNodeNumbers);

// One value per internal polygon of the network (list order) with its title.
TNetworkPicture InputColourMap(const TDataMod& network, const std::vector<double>& values,
                               const std::string& title, const TClassLimits& limits, bool showNodeNumbers);

} // namespace varnelux
