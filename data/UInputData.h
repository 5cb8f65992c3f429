// The input file (.inp): the lasting form of a data set, plain text of
// blank-separated numbers. Opening one splits it into the working group files
// of the data folder; saving joins those files into one again; every save
// also writes the input record listing, a readable table of every group.
#pragma once

#include "data/UDataMod.h"

#include <filesystem>
#include <string>

namespace varnelux {

// Reads the input file named by data.InputFileName (in a running annual
// series from year 2 on, the year file of data.CurrentYear) into the data set
// and the working group files of data.DataFolder (the input file's folder
// when none is set). Every count is checked before it is used. On success
// the front end hears "The file … is opened."; on any problem it hears one
// message naming the file and the problem, and the data set and the working
// files stay exactly as they were. `settingUpNetwork` is the front end's flag
// that a nodal network is being set up, passed on to WriteRelationsFile.
bool ReadInputFile(TDataMod& data, bool settingUpNetwork);

// The general data and the nodal network of an input file (node numbers,
// map coordinates, Ki/e, numbers of sides, neighbours and conductivities),
// read and checked as ReadInputFile does, in a data set of their own; no
// working file is touched. Throws TFileError naming the file, line and rule.
TDataMod ReadInputNetwork(const std::filesystem::path& inputFile);

// Joins the working group files of data.DataFolder and the network of the
// data set into data.SaveFileName. A failure is reported and leaves a
// previous file of that name as it was.
bool WriteInputFile(TDataMod& data);

// Writes the input record listing of data.SaveFileName from the working group
// files of data.DataFolder (see InputRecordFileName). A failure is reported
// and leaves a previous listing as it was.
bool WriteInputRecord(TDataMod& data);

// The listing's name: the input file's name without extension + "Input.txt"
// (run.inp gives runInput.txt), in the same folder.
std::filesystem::path InputRecordFileName(const std::filesystem::path& inputFile);

// ---- Year files of a series with annual input changes ----------------------
// The file of year y of a series whose first file is `seriesFile`: its name
// without extension, the year number, ".inp" (plot.inp, 3 gives plot3.inp).
std::filesystem::path YearFileName(const std::filesystem::path& seriesFile, int year);

// The series' own first file: RunInputFile; without it, AnnualBaseName (the
// file of year − 1) with its year suffix y − 1 removed where it carries one;
// without that either, InputFileName.
std::filesystem::path SeriesFileName(const TDataMod& data, int year);

// Where the input of year y (> 1) of a series is saved.
std::filesystem::path AnnualSaveFileName(const TDataMod& data, int year);

// Which file is read for year y of a series: the year file when it exists;
// otherwise the file of the year before (AnnualBaseName), when it exists;
// otherwise the series' first file.
std::filesystem::path AnnualReadFileName(const TDataMod& data, int year);

} // namespace varnelux
