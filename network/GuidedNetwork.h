// A regular network built on a rectangular grid of nodes from a few numbers:
// rows and columns, nodes per row, the Y of every row, the X of every column
// and the X of the first node of every row. Grid nodes that lie strictly
// inside their row and have grid nodes on all four sides become internal
// polygons; their four grid neighbours become external ones. Every internal
// polygon has four sides: left, above, right, below.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace varnelux {

class TDataMod;

inline constexpr int MinGridLines = 3;
inline constexpr int MaxGridLines = 59;

// The values of the five panels; index 0 is row (column) 1, the lowest row
// and the leftmost column.
struct TGuidedInput {
    int Rows = 0;
    int Columns = 0;
    std::vector<int> NodesPerRow;
    std::vector<double> RowY;
    std::vector<double> ColumnX;
    std::vector<double> FirstX;
};

// The steps of the panels. Each reads the panel's cell texts into `input`
// and gives the message of the first rule broken, or "" when the panel is
// accepted. Reals are read with `separator` as decimal separator.
std::string ReadGridLines(const std::string& rowsText, const std::string& columnsText, TGuidedInput& input);
std::string ReadNodesPerRow(const std::vector<std::string>& cells, TGuidedInput& input);
std::string ReadRowY(const std::vector<std::string>& cells, char separator, TGuidedInput& input);
std::string ReadColumnX(const std::vector<std::string>& cells, char separator, TGuidedInput& input);
// Also refuses a row whose nodes would run past the last column.
std::string ReadFirstX(const std::vector<std::string>& cells, char separator, TGuidedInput& input);

// The nodes a row is taken to have: rows between the first and the last have
// at least 3.
int EffectiveNodes(const TGuidedInput& input, int row);

// The network found: internal polygons first, numbered column by column from
// the left and in a column from the bottom up; then the external ones in the
// same order. The node number of a polygon is its position + 1.
struct TGuidedNetwork {
    int NrOfIntPoly = 0;
    int NrOfExtPoly = 0;
    std::vector<double> X, Y;                       // per polygon, cm on the map
    std::vector<std::array<int, 4>> Neighbours;     // per internal polygon: left, above, right, below
    int Total() const { return NrOfIntPoly + NrOfExtPoly; }
};

// From accepted panel values (all five steps passed).
TGuidedNetwork IdentifyNetwork(const TGuidedInput& input);

// "Varnelux has identified … internal polygons and … external polygons."
std::string IdentificationMessage(const TGuidedNetwork& network);
inline constexpr const char* NoInternalPolygonsMessage =
    "Varnelux could not identify internal polygons. The polygonal network could not be made. Please try again.";

// The working files of the network: Name01 (node numbers, coordinates,
// bottom levels 0, Ki/e) and Name03 (neighbours with Kaq and Ktop 0, then
// the Dtop and Kvert lines).
std::string GuidedOverallText(const TGuidedNetwork& network);
std::string GuidedRelationsText(const TGuidedNetwork& network);

// Puts the network into the data set in memory: numbers of polygons, nodes,
// coordinates, bottom levels 0, Ki/e, four sides with their neighbours; empty
// titles get the texts of a guided network; NrAdded becomes 0. Returns
// whether a title was filled in.
bool LoadGuidedNetwork(TDataMod& data, const TGuidedNetwork& network);

// The accepted network into the working files: the general data, Name01 and
// Name03 as above, read back into the data set, and every other group blank
// (−1 for every polygon). Any failure is reported and leaves the data set and
// every working file as they were before.
bool WriteGuidedNetwork(TDataMod& data, const TGuidedNetwork& network);

} // namespace varnelux
