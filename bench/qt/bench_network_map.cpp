// Drawing the network map of the largest network the data set allows (300
// polygons, 14 × 17 internal ones): the network check, the picture (axes,
// corners of every polygon) and the painting on the map's image, also as a
// colour map with every polygon filled. Offscreen; best and mean of 20
// rounds, in milliseconds.
#include "bench/BenchReport.h"
#include "data/GridDataset.h"
#include "data/UInputData.h"
#include "network/NetworkCheck.h"
#include "network/qt/NetworkDrawing.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

int main(int argc, char** argv)
{
    namespace fs = std::filesystem;
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication application(argc, argv);
    const fs::path folder = fs::temp_directory_path() / "varnelux-bench-network-map";
    fs::create_directories(folder);
    const fs::path input = folder / "grid300.inp";
    varnelux::WriteGridDataset(input, {14, 17, 2, 1});
    varnelux::TDataMod data;
    data.DataFolder = data.StartFolder = folder;
    data.InputFileName = input.string();
    if (!varnelux::ReadInputFile(data, false)) {
        std::fprintf(stderr, "the generated data set could not be read\n");
        return 1;
    }
    std::printf("%d polygons, %d internal\n", data.TotNrOfPoly, data.NrOfIntPoly);

    std::vector<double> network, colour;
    for (int round = 0; round < 20; ++round) {
        QElapsedTimer timer;
        timer.start();
        if (!varnelux::CheckNetwork(data, false))
            return 1;
        varnelux::TNetworkPicture picture = varnelux::NetworkPicture(data, true);
        QImage image = varnelux::NetworkImage(picture);
        network.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);

        timer.start();
        picture.ColourMap = true;
        for (size_t p = 0; p < picture.Polygons.size(); ++p)
            picture.Polygons[p].Fill = varnelux::TMapColour{static_cast<int>(p % 256), 200, 100};
        picture.Legend = varnelux::TMapLegend{"Classes", {{" <= 1.00  ", {90, 146, 228}}, {" > 1.00  ", {255, 255, 0}}}, ""};
        image = varnelux::NetworkImage(picture);
        colour.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    Report("check, picture and drawing of the map", network);
    Report("colour map drawing (every polygon filled)", colour);
    fs::remove_all(folder);
    return 0;
}
