// The data set and its working group files as they stood at one moment, so
// that a workflow that rewrites several files can be undone as a whole when
// one of its writes fails or the user takes the result back.
#pragma once

#include "data/UDataMod.h"

#include <optional>
#include <string>
#include <vector>

namespace varnelux {

class TWorkingSnapshot {
public:
    // Copies the data set and reads Name0 … Name20 of its data folder.
    explicit TWorkingSnapshot(const TDataMod& data);

    // Puts the data set back and every working file as it was (a file that
    // did not exist is removed). False after telling the front end which
    // file could not be put back.
    bool Restore(TDataMod& data) const;

private:
    TDataMod data_;
    std::vector<std::optional<std::string>> files_; // by file number 0 … 20
};

} // namespace varnelux
