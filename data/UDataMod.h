// The one input data set of the program: general data, nodal network and its
// relations, the index arrays other groups' rules depend on, the work area of
// the group being edited, and the working state shared by the other parts.
// The other data groups live in the working group files Name0 … Name20 of
// `DataFolder`; every operation on them works in that folder by full path and
// never changes the process's current folder.
#pragma once

#include "data/FrontEnd.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace varnelux {

inline constexpr int MaxYears = 99;
inline constexpr int MaxSeasons = 4;
inline constexpr int MaxSides = 6;
inline constexpr int NeighbourSlots = 8;
inline constexpr int MaxPolygons = 300;
inline constexpr int MinPolygons = 4;
inline constexpr double NotApplicable = -1.0;

// Which way ReadRelationsFile treats the not-applicable rule: "Starting" loads
// the relations as stored; "Started" also sets Ktop, Dtop and Kvert to −1 for
// every phreatic polygon (aquifer type below 1).
enum class TRelationsMode { Starting, Started };

class TDataMod {
public:
    TDataMod();

    // ---- General data -------------------------------------------------------
    std::string Title1 = "New data file";
    std::string Title2 = "Titles are yet to be given. Please do so.";
    int NrOfYears = 10;
    int NrOfSeasons = 2;
    int Ky = 0;                                   // 1 = year by year with input changes
    std::array<double, MaxSeasons> Duration{6, 6, 0, 0}; // months, seasons 1 … 4 at 0 … 3
    int TotNrOfPoly = 5;
    int NrOfIntPoly = 0;
    int NrOfExtPoly = 0;
    int NrAdded = 0;
    int NrRemoved = 0;
    int Scale = 10000;                            // 1 cm on the map = Scale cm in the field
    int TimeStep = 1;                             // years between written results
    int Accuracy = 1;                             // 1 … 3

    // ---- Network, one entry per polygon, internal polygons first (0-based) --
    std::vector<int> Node;
    std::vector<double> X, Y;                     // cm on the map
    std::vector<double> BL;                       // m, aquifer bottom level
    std::vector<int> Kie;                         // 1 internal, 2 external, −1 to be removed

    // ---- Network relations, one entry per internal polygon -------------------
    std::vector<int> NrOfSides;                   // 3 … 6
    std::vector<std::array<int, NeighbourSlots>> Neighbour; // node numbers at sides 1 … 6 (slots 0 … 5), 0 = none
    std::vector<std::array<double, MaxSides>> Kaq;  // m/day
    std::vector<std::array<double, MaxSides>> Ktop; // m/day, −1 where phreatic
    std::vector<double> Kvert;                    // m/day, −1 where phreatic
    std::vector<double> Dtop;                     // m, −1 where phreatic

    // ---- Index arrays and saved copies ---------------------------------------
    std::vector<int> AquiferType;                 // per internal polygon
    std::vector<int> KdIndex, KfIndex, KrIndex, KrfIndex;
    std::array<std::vector<double>, MaxSeasons> SavedA, SavedB, SavedGw, IrrigationTotal;
    std::vector<double> SavedQinf;
    std::vector<int> MapLevel;                    // SL × 1.001 rounded, for the maps

    // ---- Group work area -------------------------------------------------------
    // Row r of a polygonal group is PolyWork[r − 1]; quantity q of season s of a
    // seasonal group is SeasonWork[q − 1][s − 1]; row r of "Extsal"/"Exthead"
    // is ExtWork[r − 1].
    std::array<std::vector<double>, 5> PolyWork;
    std::array<std::array<std::vector<double>, MaxSeasons>, 4> SeasonWork;
    std::vector<std::vector<double>> ExtWork;

    // ---- Working state ---------------------------------------------------------
    int PrevNrOfSeasons = 2;
    int SeasonChange = 0;
    int FileNrOfIntPoly = 0;
    int FileNrOfExtPoly = 0;
    int NrBeforeRemoval = 0;
    int GroupColumns = 0;
    int CurrentYear = 0;
    bool AnnualMode = false;
    bool SeasonalStorEff = true;
    bool KrfPresent = true;
    bool RemovalMode = false;
    bool RemovalMismatch = false;
    std::string InputFileName;   // full path of the input file last opened
    std::string SaveFileName;    // full path of the input file to be written
    std::string AnnualBaseName;  // input file used for the previous year of a series
    std::string RunInputFile;    // input file of a series' first year; else the file last saved

    // Folders: where the program started ("error.lst" and "Storage.dat" live
    // there) and where the working group files are kept.
    std::filesystem::path StartFolder;
    std::filesystem::path DataFolder;
    // Where a run puts its result files: beside the input file, or in this
    // folder when one is set (varnelux-calc --output-dir).
    std::filesystem::path ResultFolder;
    // The input file's name in the folder of the result files, to which each
    // result file gives its own extension.
    std::filesystem::path ResultFileBase() const
    {
        const std::filesystem::path input = SaveFileName;
        return ResultFolder.empty() ? input : ResultFolder / input.filename();
    }

    // Decimal separator of what the user types and of the result files.
    char DecimalSeparator = '.';

    TFrontEnd FrontEnd;

    // Full path of a working group file ("Name0", "Name07" …) in DataFolder.
    std::filesystem::path GroupFile(const std::string& name) const { return DataFolder / name; }
    // "Name0", "Name01" … "Name20" by number 0 … 20.
    static std::string GroupFileName(int number);

    // Counts NrOfIntPoly and NrOfExtPoly from Ki/e (−1 counts for neither).
    void CountPolygons();

    // The first rule that the general data break before they can be stored
    // (years, added and removed polygons, Ky, time step, accuracy, seasons),
    // or empty when they can.
    std::string GeneralDataProblem() const;

    // ---- Working group files -----------------------------------------------------
    // Each operation returns false after telling the front end what failed;
    // what it would have changed then stays as it was.
    bool ReadGeneralFile();
    bool WriteGeneralFile();
    bool ReadOverallFile(bool withGeneral);
    bool WriteOverallFile();
    bool ReadRelationsFile(TRelationsMode mode);
    bool WriteRelationsFile(bool newNetwork);
    bool LoadPolyGroup(int fileNumber, int rows);
    bool StorePolyGroup(int fileNumber, int rows);
    bool LoadExtGroup();
    bool StoreExtGroup();
    bool LoadSeasonGroup(int fileNumber, int rows);
    bool StoreSeasonGroup(int fileNumber, int rows);
    bool CreateBlankGroupFiles();
    // After polygons were added (NrOfIntPoly, NrOfExtPoly already counted)
    // or removed (in RemovalMode, Ki/e of the old list marking what stays):
    // every group file gets the new numbers of polygons, the polygons that
    // stay keep their values, new ones get −1. Afterwards FileNrOfIntPoly and
    // FileNrOfExtPoly are the new numbers and the index arrays follow the files.
    bool ExtendGroupFiles();
    bool CompactGroupFiles();
    void DeleteGroupFiles() const;   // in DataFolder
    static void DeleteGroupFilesIn(const std::filesystem::path& folder);
    static bool MoveGroupFiles(const std::filesystem::path& from, const std::filesystem::path& to);

    // Sizes the relation arrays to `count` internal polygons; polygons new to
    // them get 6 sides, no neighbours and −1 for Kaq, Ktop, Dtop and Kvert.
    void SizeRelations(int count);
    // Ktop, Dtop and Kvert become −1 for the first `count` internal polygons
    // whose aquifer type is below 1 (phreatic).
    void ClearPhreaticRelations(int count);
    // Aquifer types of all internal polygons from row 4 of Name02; a polygon
    // the file does not cover counts as phreatic (0).
    void LoadAquiferTypes();

    // Kd, Kf, Kr and Krf from the work area of "Agricult" (rounded); without
    // Krf values in the data set, Krf = 1 for every polygon.
    void RefreshAgriculturalIndices();
    // The not-applicable rules of seasonal group file `fileNumber`, applied to
    // the work area with the saved areas and the index arrays.
    void ApplySeasonalNotApplicable(int fileNumber);
    // Tells that a group file is not there and returns false.
    bool ReportMissingGroupFile(int fileNumber) const;
    // Puts `text` in place as group file `fileNumber`; false after a message.
    bool WriteGroupText(int fileNumber, const std::string& text) const;

    // The text of Name03 for the first nodes.size() internal polygons of the
    // relation arrays, the line of polygon i naming nodes[i].
    std::string RelationsText(const std::vector<int>& nodes) const;
    // Rewrites group file `fileNumber` (2, 4 … 20) to new numbers of polygons:
    // value k of an internal row is old internal value internalMap[k], of an
    // external row old external value externalMap[k]; −1 in a map is a
    // polygon new to its kind, which gets −1.
    bool RewriteRowFile(int fileNumber, const std::vector<int>& internalMap,
                        const std::vector<int>& externalMap);
    // Writes a file of the blank set or of a rewrite; on failure tells that
    // Varnelux cannot proceed and returns false.
    bool WriteGroupFileOrFail(int fileNumber, const std::string& text) const;
    // Index arrays and saved copies from the working files after a rewrite.
    bool ReloadIndexArrays();

    // Shows `message` through the front end and returns false.
    bool ReportFailure(const std::string& message) const
    {
        FrontEnd.Message(message);
        return false;
    }

    // The one Yes/No confirmation of the program, through the front end.
    bool AskYesNo(const std::string& question) const { return FrontEnd.Ask(question); }
};

} // namespace varnelux
